#pragma once
// The picture control (description type `image`): one picture of the textbook,
// shrunk or enlarged to fit its parent within a smallest and a largest scale, kept
// in the middle of its parent; it prints, saves as JPEG or becomes the wallpaper.
//
//   TSkImage* image = engine.Get<TSkImage>("image_map");
//   image->SetFit(true);
//   image->LoadImage("content\\img\\map.jpg");   // a ".bmp" is a bitmap, others JPEG
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "controls/ActionHolder.h"

class TSkHtml;

// The destination, which has its size already, becomes the source resampled to that
// size, bilinearly.
void ResampleBitmap(const QImage& source, QImage& destination);

// What the fit rule makes of a picture in a parent: the size, and the factor applied
// last (0 when nothing fits, 1 when the picture keeps its size).
struct TFitSize {
  QSize Size;
  double Factor = 1;
};
TFitSize FitSize(QSize picture, QSize parent, double minScale, double maxScale);

class TSkImage : public QWidget, public TSkActionHolder {
  Q_OBJECT
public:
  explicit TSkImage(QWidget* parent);

  bool SavedFit = false;
  bool Fit = false;
  bool Suspended = false;
  QString FileName;
  int PictureWidth = 0;
  int PictureHeight = 0;
  double MinScale = 0;  // 0: no limit
  double MaxScale = 0;
  bool Center = false;
  QPointer<QMenu> PopupMenu;

  const QImage& Bitmap() const { return bitmap_; }

  // The name shown already loads nothing, even when its file changed since.
  void LoadImage(const QString& fileName);
  // Fitting on fits the picture shown now.
  void SetFit(bool b);
  // The fit rule on `bitmap` for the parent's size; the control takes the new size.
  // True when the bitmap's size changed.
  bool FitBitmap(QImage& bitmap);
  void SuspendFit();
  void ResumeFit();
  // Shows the picture alone in a hidden view on the parent and hands that to `print`.
  void PrintImage(const std::function<void(TSkHtml&)>& print);
  // The picture as JPEG (quality 90) in a file the pupil chooses.
  void SaveImageAs();
  void ImageToWallpaper();

signals:
  void Clicked();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // Centres the control in its parent and fits the picture again when the parent no
  // longer holds it whole.
  void parentResized();
  void centre();

  QImage bitmap_;
  bool busy_ = false;
};
