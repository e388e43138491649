#pragma once
// The HTML view of the interface engine (description type `html`): links that raise
// commands, a history whose title a label shows, a contents tree that follows the
// page, drag-to-scroll, and pictures shown as a page of their own.
//
//   TSkHtml* view = engine.Get<TSkHtml>("html");
//   connect(view, &TSkHtml::ActionRaised, ...);  // the engine connects its dispatcher
//   view->LoadPage("content\\lesson1.htm");
//   for (const auto& control : view->Viewer()->formControls()) ...
#include <QMouseEvent>
#include <QPointer>
#include <QString>

#include "controls/skLabel.h"
#include "controls/uHTMLEx.h"
#include "resources/RHelpAction.h"

// What the view asks of a contents tree linked to it: the tree selects the item that
// stands for the page shown.
class THtmlTreeLink {
public:
  virtual ~THtmlTreeLink() = default;
  // The data of the selected item; empty when nothing is selected.
  virtual QString SelectedData() const = 0;
  // Selects the item whose data is `data` and brings it into view.
  virtual void SelectData(const QString& data) = 0;
};

class TSkHtml : public THtmlEx {
  Q_OBJECT

public:
  explicit TSkHtml(QWidget* parent = nullptr);

  // Put in front of the commands that links raise (key `action`).
  QString ActionPrefix;
  // A click on a picture link asks for the enlarged-picture window instead of
  // raising a command.
  bool OpenPicturesInWindow = true;
  THtmlTreeLink* LinkTreeEx = nullptr;  // followed before LinkTree
  THtmlTreeLink* LinkTree = nullptr;
  QPointer<TSkLabel> TitleLabel;
  // A press in the viewer may start the drag-scroll; false when presses drag the
  // window instead (the key `move`).
  bool PressStartsDragScroll = true;

  bool DragScrollMode() const { return dragScrollMode_; }
  bool Dragging() const { return dragging_; }
  // Drag-scroll mode; the viewer selects no text while it is on.
  void SetMoveCursor(bool b);
  // The linked tree selects the item for `fileName` unless it stands there already;
  // it does so by itself for every page the view shows by name or from its history.
  void SyncTree(const QString& fileName);
  // Shows the picture `picture`, taken against the folder of `baseFile`, as the whole
  // page; gives the resolved name back.
  QString ShowPicture(const QString& baseFile, const QString& picture);
  // The names the two kinds of tree stand for: relative to the program's folder.
  QString TreeExFileOf(const QString& fileName) const;
  QString TreeFileOf(const QString& fileName) const;

signals:
  // A link raised a command string.
  void ActionRaised(const RHelpAction& action);
  // A picture link was clicked with OpenPicturesInWindow set.
  void PictureWindowRequested(const QString& currentFile, const QString& picture);

private:
  bool hotSpotClick(const QString& href);
  // With `anyPlaceOnPage`, an item of the page at an anchor counts as standing there.
  void syncTree(const QString& fileName, bool anyPlaceOnPage);
  // `name` taken against the folder of the page shown.
  QString resolveBesidePage(const QString& name) const;
  QString linkedFile(const QString& file) const;
  QString prefixed(const QString& text) const;
  void raiseCommand(const QString& command);
  void showHistoryTitle();
  void startDrag(QMouseEvent& event);
  void dragTo(QMouseEvent& event);

  int dragStartX_ = 0;
  int dragStartY_ = 0;
  bool dragging_ = false;
  bool dragScrollMode_ = false;
};
