#pragma once
// The enlarged-picture window "Увеличенное изображение": a picture that a lesson page
// links to, alone in the HTML view "html" of struct_viewpic.txt, the window as large
// as the picture, or over the whole screen without a frame when the picture is larger.
// The description's commands "save_as" and "wallpaper" save the picture and make it
// the desktop's wallpaper.
//
//   OpenPictureWindow("content\\lesson5.htm", "img\\mill.jpg");  // modal; returns when closed
#include <QString>
#include <memory>

#include "controls/skForm.h"
#include "resources/RHelpAction.h"

class TSkHtml;
class TSkStract;

class TfrmViewPic : public TSkForm {
  Q_OBJECT
public:
  explicit TfrmViewPic(QWidget* owner);
  ~TfrmViewPic() override;

  TSkHtml* Html = nullptr;  // none without the description
  QString BaseFile;
  QString PictureName;      // as the page names it
  QString ResolvedPicture;  // against the page's folder

  TSkStract* Engine() const { return engine_.get(); }
  // Shows `picture`, named against the folder of `base` (the program's folder when
  // empty), captioned by its ".cap" file, and sizes the window to it.
  void ShowEnlarged(const QString& base, const QString& picture);
  void ViewPicCommand(RHelpAction& action);

private:
  void fitToPicture();
  void savePictureAs();

  std::unique_ptr<TSkStract> engine_;
};

// The window on `picture`, shown modally and freed when it closes; one at a time.
void OpenPictureWindow(const QString& base, const QString& picture);
