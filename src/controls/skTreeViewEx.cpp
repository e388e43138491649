#include "controls/skTreeViewEx.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/VisibilityToggle.h"

namespace {

void collapseWithDescendants(QTreeWidgetItem& item) {
  for (int i = 0; i < item.childCount(); ++i) collapseWithDescendants(*item.child(i));
  item.setExpanded(false);
}

}  // namespace

TSkTreeEx::TSkTreeEx(QWidget* parent) : TTreeViewBase(parent) {
  SetShowButtons(false);
  // Items open as they are selected, never by the mouse on the indentation.
  setItemsExpandable(false);
  setExpandsOnDoubleClick(false);
  // The selection, not the current item: the first item is current as soon as the
  // tree has the focus, before anything is chosen.
  connect(this, &QTreeWidget::itemSelectionChanged, this, &TSkTreeEx::selectionMoved);
  connect(this, &QTreeWidget::itemExpanded, this, &TSkTreeEx::closeOtherBranches);
  connect(this, &QTreeWidget::itemDoubleClicked, this, &TSkTreeEx::ToggleChecked);
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
    if (TData* record = RecordOf(*item); record && HasCheckBox(*item))
      record->Checked = item->checkState(0) == Qt::Checked;
  });
}

void TSkTreeEx::LoadContent(const QString& fileName) {
  const std::vector<TTreeLine> lines = ReadTreeContent(fileName);
  const bool wasQuiet = std::exchange(quiet_, true);
  Items.clear();
  BuildItems(lines, [this](QTreeWidgetItem& item, const TTreeLine& line) {
    if (ShowCheckBoxes) item.setCheckState(0, Qt::Unchecked);
    if (line.Data.isEmpty()) return;
    // The record first: setting the item's data tells itemChanged, which looks it up.
    Items.push_back({line.Data, &item, false});
    item.setData(0, Qt::UserRole, static_cast<int>(Items.size() - 1));
  });
  quiet_ = wasQuiet;
}

QTreeWidgetItem* TSkTreeEx::FindByData(const QString& key) const {
  for (const TData& record : Items)
    if (record.Data.compare(key, Qt::CaseInsensitive) == 0) return record.Item;
  return nullptr;
}

TSkTreeEx::TData* TSkTreeEx::RecordOf(const QTreeWidgetItem& item) {
  const QVariant index = item.data(0, Qt::UserRole);
  return index.isValid() ? &Items[static_cast<size_t>(index.toInt())] : nullptr;
}

QString TSkTreeEx::DataOf(const QTreeWidgetItem& item) const {
  const QVariant index = item.data(0, Qt::UserRole);
  return index.isValid() ? Items[static_cast<size_t>(index.toInt())].Data : QString();
}

QString TSkTreeEx::SelectedData() const {
  const QTreeWidgetItem* item = currentItem();
  return item && !selectedItems().isEmpty() ? DataOf(*item) : QString();
}

void TSkTreeEx::ChooseItem(QTreeWidgetItem* item) {
  if (item) BringIntoView(*item);
  SetSelectedItem(item);
}

void TSkTreeEx::SelectData(const QString& data) {
  const bool wasQuiet = std::exchange(quiet_, true);
  ChooseItem(FindByData(data));
  quiet_ = wasQuiet;
}

void TSkTreeEx::selectionMoved() {
  QTreeWidgetItem* current = SelectedItem();
  if (!current) return;
  if (AutoExpand) {
    BringIntoView(*current);
    if (current->childCount() > 0) current->setExpanded(true);
  }
  if (!quiet_) emit Chosen();
}

// At most one top-level branch is open, and it opens with its own branches closed.
void TSkTreeEx::closeOtherBranches(QTreeWidgetItem* expanded) {
  if (expanded->parent()) return;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem* top = topLevelItem(i);
    if (top != expanded) collapseWithDescendants(*top);
  }
  for (int i = 0; i < expanded->childCount(); ++i) collapseWithDescendants(*expanded->child(i));
}

void TSkTreeEx::step(QTreeWidgetItem* (QTreeWidget::*neighbour)(const QTreeWidgetItem*) const) {
  QTreeWidgetItem* item = currentItem();
  QTreeWidgetItem* next = item ? (this->*neighbour)(item) : nullptr;
  if (!next) return;
  AutoExpand = false;
  ChooseItem(next);
  AutoExpand = true;
}

void TSkTreeEx::GoNext() {
  step(&QTreeWidget::itemBelow);
}

void TSkTreeEx::GoPrev() {
  step(&QTreeWidget::itemAbove);
}

void TSkTreeEx::ToggleVisible() {
  ToggleShown(*this);
}

bool TSkTreeEx::HasCheckBox(const QTreeWidgetItem& item) {
  return item.data(0, Qt::CheckStateRole).isValid();
}

void TSkTreeEx::setCheck(QTreeWidgetItem& item, bool checked) {
  // The record follows through itemChanged.
  item.setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void TSkTreeEx::SetChecked(bool b) {
  QTreeWidgetItem* item = currentItem();
  if (item && HasCheckBox(*item)) setCheck(*item, b);
}

void TSkTreeEx::ToggleChecked() {
  QTreeWidgetItem* item = currentItem();
  if (item && HasCheckBox(*item)) setCheck(*item, item->checkState(0) != Qt::Checked);
}

void TSkTreeEx::CheckAll() {
  for (QTreeWidgetItem* item : AllItems())
    if (HasCheckBox(*item)) setCheck(*item, true);
}

void TSkTreeEx::UncheckAll() {
  for (QTreeWidgetItem* item : AllItems())
    if (HasCheckBox(*item)) setCheck(*item, false);
}

// Space is the engine's: it toggles the focused item's check box itself.
void TSkTreeEx::keyPressEvent(QKeyEvent* event) {
  emit KeyDown(event->key());
  if (event->key() == Qt::Key_Space) return event->accept();
  TTreeViewBase::keyPressEvent(event);
}

// A click on the item already selected chooses it again; one that selects an item
// has chosen it by selecting it.
void TSkTreeEx::mousePressEvent(QMouseEvent* event) {
  QTreeWidgetItem* under = itemAt(event->position().toPoint());
  pressedOn_ = under && under == currentItem() && under->isSelected() ? under : nullptr;
  TTreeViewBase::mousePressEvent(event);
}

void TSkTreeEx::mouseReleaseEvent(QMouseEvent* event) {
  TTreeViewBase::mouseReleaseEvent(event);
  QTreeWidgetItem* pressed = std::exchange(pressedOn_, nullptr);
  if (event->button() == Qt::LeftButton && pressed && itemAt(event->position().toPoint()) == pressed)
    emit Chosen();
}
