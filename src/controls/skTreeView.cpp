/*
 * Fills a tree from a content file and keeps a record for each node that has a key, found again
 * through an index stored in the node. Selection changes arrive in selectionMoved, which extends
 * the history unless Recording is off and then refreshes the step buttons. Clicks, released keys,
 * steps and history moves end in Clicked, sent after the selection is settled.
 */
#include "controls/skTreeView.h"

#include <QKeyEvent>
#include <QMouseEvent>

TSkTree::TSkTree(QWidget* parent) : TTreeViewBase(parent), TSavedPosition(static_cast<QWidget&>(*this)) {
  setAllColumnsShowFocus(true);
  SelectedBackground = palette().color(QPalette::Active, QPalette::Highlight);
  SelectedText = Qt::white;
  // The double click is the tree's own: one level open or closed.
  setExpandsOnDoubleClick(false);
  // The selection, not the current item, which the focus alone may set.
  connect(this, &QTreeWidget::itemSelectionChanged, this, &TSkTree::selectionMoved);
}

void TSkTree::LoadContent(const QString& fileName) {
  FileName = fileName;
  // History entries keep their captions, but their nodes go.
  for (QTreeWidgetItem*& node : History) node = nullptr;
  NodeData.clear();
  const std::vector<TTreeLine> lines = ReadTreeContent(fileName);
  setUpdatesEnabled(false);
  BuildItems(lines, [this](QTreeWidgetItem& node, const TTreeLine& line) {
    if (line.Data.isEmpty()) return;
    NodeData.push_back({line.Data, line.Number, &node});
    // The index is stored, not the record's address, because a growing vector may move its
    // records. The first record gets 0; a node without a key gets no index.
    node.setData(0, Qt::UserRole, static_cast<int>(NodeData.size() - 1));
  });
  if (OpenBlock) expandAll();
  setUpdatesEnabled(true);
}

// Case is ignored, and of several nodes with the same key the first loaded wins.
QTreeWidgetItem* TSkTree::FindNode(const QString& key) const {
  for (const TNodeData& record : NodeData)
    if (record.Key.compare(key, Qt::CaseInsensitive) == 0) return record.Node;
  return nullptr;
}

// Null for a node without a key. The pointer holds only until NodeData changes.
const TNodeData* TSkTree::RecordOf(const QTreeWidgetItem& node) const {
  const QVariant index = node.data(0, Qt::UserRole);
  return index.isValid() ? &NodeData[static_cast<size_t>(index.toInt())] : nullptr;
}

QString TSkTree::DataOf(const QTreeWidgetItem& node) const {
  const TNodeData* record = RecordOf(node);
  return record ? record->Key : QString();
}

QString TSkTree::SelectedData() const {
  const QTreeWidgetItem* node = SelectedItem();
  return node ? DataOf(*node) : QString();
}

int TSkTree::SelectedNumber() const {
  const QTreeWidgetItem* node = SelectedItem();
  const TNodeData* record = node ? RecordOf(*node) : nullptr;
  return record ? record->Number : 0;
}

void TSkTree::SelectData(const QString& key) {
  SetSelectedItem(FindNode(key));
}

void TSkTree::step(QTreeWidgetItem* (QTreeWidget::*neighbour)(const QTreeWidgetItem*) const) {
  QTreeWidgetItem* node = SelectedItem();
  QTreeWidgetItem* next = node ? (this->*neighbour)(node) : nullptr;
  // At either end of the tree nothing is selected and no Clicked goes out.
  if (!next) return;
  SetSelectedItem(next);
  emit Clicked();
}

void TSkTree::GoNext() {
  step(&QTreeWidget::itemBelow);
}

void TSkTree::GoPrev() {
  step(&QTreeWidget::itemAbove);
}

QTreeWidgetItem* TSkTree::HistoryNode(int i) const {
  if (i < 0 || i >= History.size()) return nullptr;
  // Counts back from the newest: with three entries, 0 gives History[2] and 2 gives History[0].
  return History[History.size() - 1 - i];
}

// Moving through the history adds nothing to it.
void TSkTree::GoHistory(int i) {
  if (topLevelItemCount() == 0 || i < 0 || i >= History.size()) return;
  // While this is off, selectionMoved neither appends the node nor sets Position back to 0. It
  // stays off through Clicked, so selections made by its handlers go unrecorded too.
  Recording = false;
  Position = i;
  if (QTreeWidgetItem* node = HistoryNode(i)) {
    SetSelectedItem(node);
    emit Clicked();
  }
  Recording = true;
}

void TSkTree::selectionMoved() {
  if (Recording) {
    Position = 0;
    if (QTreeWidgetItem* node = SelectedItem()) {
      History.append(node);
      // Captions run opposite to History, so Captions[i] belongs to HistoryNode(i). Trimming
      // therefore takes the oldest entry from the front of one and the back of the other.
      Captions.prepend(node->text(0));
    }
    while (History.size() > MaxHistory) {
      History.removeFirst();
      Captions.removeLast();
    }
  }
  UpdateButtons();
}

void TSkTree::UpdateButtons() {
  QTreeWidgetItem* node = SelectedItem();
  // Without a selection the buttons keep their last state.
  if (!node) return;
  if (NextButton) NextButton->setEnabled(itemBelow(node) != nullptr);
  if (PrevButton) PrevButton->setEnabled(itemAbove(node) != nullptr);
}

void TSkTree::SetOpenBlock(bool b) {
  OpenBlock = b;
  if (b) {
    setUpdatesEnabled(false);
    expandAll();
    SetShowButtons(false);
    setUpdatesEnabled(true);
    return;
  }
  // Branches opened by the block stay open; only the buttons return.
  SetShowButtons(true);
}

void TSkTree::SetSelColor(const QColor& colour) {
  SelectedBackground = colour;
  viewport()->update();
}

TFont TSkTree::SelFont() const {
  // Until a font is set, the tree's current font is used.
  return TFont{SelectedFont.value_or(font()), SelectedText};
}

void TSkTree::SetSelFont(const TFont& font) {
  SelectedFont = font.Font;
  SelectedText = font.Color;
  viewport()->update();
}

void TSkTree::mouseReleaseEvent(QMouseEvent* event) {
  TTreeViewBase::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit Clicked();
}

// The keyboard moves the selection; the action follows it.
void TSkTree::keyReleaseEvent(QKeyEvent* event) {
  TTreeViewBase::keyReleaseEvent(event);
  // A held key repeats its release events; only the real release counts, so the action runs once.
  if (!event->isAutoRepeat()) emit Clicked();
}

void TSkTree::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  QTreeWidgetItem* node = SelectedItem();
  if (!node) return;
  setUpdatesEnabled(false);
  node->setExpanded(!node->isExpanded());
  setUpdatesEnabled(true);
}
