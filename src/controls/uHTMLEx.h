#pragma once
// The bare HTML view: the platform's viewer with two skinned scroll bars in place of
// bars of its own, page and text loading, positions, and the authors' Alt+E that
// opens the page shown in an editor.
//
//   THtmlEx view(parent);
//   view.LoadPage("content\\lesson1.htm");   // from the pack, else from disk
//   view.LoadCentered("<b>Готово</b>", "");  // a fragment centred in the view
//   view.Viewer()->formControls();           // the page's form elements
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/html/HtmlViewer.h"

class THtmlEx : public QWidget {
  Q_OBJECT

public:
  explicit THtmlEx(QWidget* parent = nullptr);
  ~THtmlEx() override;

  platform::HtmlViewer* Viewer() const { return viewer_; }
  QScrollBar* HorzBar() const { return horzBar_; }
  QScrollBar* VertBar() const { return vertBar_; }

  // Loads a page by file name ("lesson.htm#anchor"). A name that no resource has is
  // reported ("Не найден файл (HtmlView): ") and leaves page, history and position as
  // they were; false then.
  bool LoadPage(const QString& fileName);
  // HTML text whose relative references are taken against the program's folder.
  void LoadText(const QString& html);
  // HTML lines, with no base reference.
  void LoadLines(const QStringList& lines);
  // The fragment in a table filling the view, aligned by `alignment` ("center" when empty).
  void LoadCentered(const QString& html, const QString& alignment);

  int GetHorzPos() const;
  void SetHorzPos(int x);
  // The vertical position of the page; 0 is its top.
  void SetPagePos(int y);
  bool ShowHorz() const { return showHorz_; }
  bool ShowVert() const { return showVert_; }
  void SetShowHorz(bool b);
  void SetShowVert(bool b);

  // Each bar is shown when allowed and the page is larger than the view that way,
  // and then follows the viewer's range and position.
  void UpdateScrollBars();
  // Opens the page shown in the authors' editor (registry value "EditHtml"), or with
  // the shell's "edit" verb; nothing when the program runs from a CD-ROM.
  void EditPage();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void syncBar(QScrollBar& bar, bool allowed, bool horizontal);
  void syncPositions();
  void viewerKey(QKeyEvent* event, bool pressed);

  bool showHorz_ = true;
  bool showVert_ = true;
  QScrollBar* vertBar_ = nullptr;
  QScrollBar* horzBar_ = nullptr;
  platform::HtmlViewer* viewer_ = nullptr;
};
