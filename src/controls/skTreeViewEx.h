#pragma once
// The extended contents tree (description type `tree_ex`): items from a content file
// of indented "caption;data" lines, optional two-state check boxes, one top-level
// branch open at a time, and items that open as they are selected. Choosing an item
// (selecting it, or clicking it again) raises Chosen, for which the engine performs
// the action with the item's data; a linked HTML view selects the item of the page
// shown without that.
//
//   TSkTreeEx tree(parent);
//   tree.ShowCheckBoxes = true;         // before the content is loaded
//   tree.LoadContent("content\\tree.txt");
//   tree.SelectData("content\\lesson2.htm");  // marks the page shown; raises nothing
#include <QString>
#include <vector>

#include "controls/ActionHolder.h"
#include "controls/TreeViewBase.h"

class TSkTreeEx : public TTreeViewBase, public TSkActionHolder {
  Q_OBJECT
public:
  // The record of an item whose content line has data.
  struct TData {
    QString Data;
    QTreeWidgetItem* Item = nullptr;
    bool Checked = false;
  };

  explicit TSkTreeEx(QWidget* parent);

  std::vector<TData> Items;
  // Items loaded from now on get a check box.
  bool ShowCheckBoxes = false;
  bool AutoExpand = true;

  void LoadContent(const QString& fileName);
  QTreeWidgetItem* FindByData(const QString& key) const;
  QString SelectedData() const override;
  TData* RecordOf(const QTreeWidgetItem& item);
  QString DataOf(const QTreeWidgetItem& item) const override;
  void GoNext();
  void GoPrev();
  void ToggleVisible();
  static bool HasCheckBox(const QTreeWidgetItem& item);
  void SetChecked(bool b);
  void ToggleChecked();
  void CheckAll();
  void UncheckAll();
  // Selects `item` and brings it into view: the pupil's choice (Chosen follows).
  void ChooseItem(QTreeWidgetItem* item);
  // Selects the item of `data` and brings it into view without raising Chosen; none
  // clears the selection.
  void SelectData(const QString& data) override;

signals:
  // The pupil chose the focused item.
  void Chosen();
  void KeyDown(int key);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void selectionMoved();
  void closeOtherBranches(QTreeWidgetItem* expanded);
  void setCheck(QTreeWidgetItem& item, bool checked);
  void step(QTreeWidgetItem* (QTreeWidget::*neighbour)(const QTreeWidgetItem*) const);

  bool quiet_ = false;                    // the selection is moved for the view, not chosen
  QTreeWidgetItem* pressedOn_ = nullptr;  // the selected item a press fell on
};
