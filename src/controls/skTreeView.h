#pragma once
// The contents tree with a history of its own (description type `tree`). Its nodes
// come from a content file of indented "caption;key" lines; each node made from a line
// with a key has a record with that key and the line's number. A click, or any key
// released in the tree, raises the click (the engine performs the action with the
// selected node's key); every move of the selection goes into a history of 20 nodes
// that the control can step back and forth through.
//
//   TSkTree tree(parent);
//   tree.LoadContent("content\\tree.txt");
//   tree.SetSelectedItem(tree.FindNode("content\\lesson2.htm"));  // recorded
//   tree.GoHistory(1);  // back to the node selected before, and its action
#include <QPointer>
#include <QStringList>
#include <vector>

#include "controls/ActionHolder.h"
#include "controls/TreeViewBase.h"
#include "controls/VisibilityToggle.h"
#include "controls/skSpButton.h"
#include "resources/StringUtils.h"

struct TNodeData {
  QString Key;
  int Number = 0;
  QTreeWidgetItem* Node = nullptr;
};

class TSkTree : public TTreeViewBase, public TSkActionHolder, public TSavedPosition {
  Q_OBJECT
public:
  explicit TSkTree(QWidget* parent);

  static constexpr int MaxHistory = 20;

  QString FileName;
  std::vector<TNodeData> NodeData;
  // Oldest first; an entry whose node was removed since stays, as none.
  QList<QTreeWidgetItem*> History;
  QStringList Captions;  // the history's captions, newest first
  int Position = 0;      // the history position of the node shown; 0 is the newest
  bool Recording = true;
  QPointer<TSkSpeedButton> NextButton;
  QPointer<TSkSpeedButton> PrevButton;
  bool OpenBlock = false;

  void LoadContent(const QString& fileName);
  QTreeWidgetItem* FindNode(const QString& key) const;
  QString SelectedData() const override;
  int SelectedNumber() const;
  const TNodeData* RecordOf(const QTreeWidgetItem& node) const;
  QString DataOf(const QTreeWidgetItem& node) const override;
  void GoNext();
  void GoPrev();
  void GoHistory(int i);
  QTreeWidgetItem* HistoryNode(int i) const;
  void SetOpenBlock(bool b);
  void UpdateButtons();
  // The node of `key` becomes selected, as the pupil's choice would; none clears it.
  void SelectData(const QString& key) override;

  // The colour and font of the selected node (default: the highlight colour, white).
  QColor SelColor() const { return SelectedBackground; }
  void SetSelColor(const QColor& colour);
  TFont SelFont() const;
  void SetSelFont(const TFont& font);

signals:
  void Clicked();

protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  void selectionMoved();
  void step(QTreeWidgetItem* (QTreeWidget::*neighbour)(const QTreeWidgetItem*) const);
};
