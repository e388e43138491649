#include "controls/TreeViewBase.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Paints an item in the tree's own colours where it has them.
class TTreeItemDelegate : public QStyledItemDelegate {
public:
  explicit TTreeItemDelegate(TTreeViewBase& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem look(option);
    QPalette& palette = look.palette;
    setColour(palette, QPalette::Highlight, tree_.SelectedBackground);
    setColour(palette, QPalette::HighlightedText, tree_.SelectedText);
    setColour(palette, QPalette::Text, tree_.TextColour);
    if (!(option.state & QStyle::State_Selected) && (option.state & QStyle::State_MouseOver))
      setColour(palette, QPalette::Text, tree_.TrackColour);
    // The selection is shown the same whether the tree has the focus or not.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
      palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    // No focus frame: the selected row is mark enough.
    look.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, look, index);
  }

  // A wrapped caption is as tall as its lines at the width it is painted in.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem room(option);
    int depth = tree_.rootIsDecorated() ? 1 : 0;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) ++depth;
    // The style wraps only within a valid rectangle: any height will do.
    room.rect = QRect(0, 0, std::max(1, tree_.viewport()->width() - depth * tree_.indentation()), 1);
    return QStyledItemDelegate::sizeHint(room, index);
  }

  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if ((option->state & QStyle::State_Selected) && tree_.SelectedFont) option->font = *tree_.SelectedFont;
  }

private:
  static void setColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    if (colour.isValid()) palette.setColor(role, colour);
  }

  TTreeViewBase& tree_;
};

}  // namespace

TTreeViewBase::TTreeViewBase(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(1);
  header()->hide();
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setFrameShape(NoFrame);
  // A long caption goes on in a second line rather than being cut.
  setWordWrap(true);
  setTextElideMode(Qt::ElideNone);
  setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_Hover);
  setItemDelegate(new TTreeItemDelegate(*this));
}

QTreeWidgetItem* TTreeViewBase::SelectedItem() const {
  QTreeWidgetItem* item = currentItem();
  return item && item->isSelected() ? item : nullptr;
}

void TTreeViewBase::SetSelectedItem(QTreeWidgetItem* item) {
  if (!item) {
    clearSelection();
    setCurrentItem(nullptr);
    return;
  }
  setCurrentItem(item);
  item->setSelected(true);
}

std::vector<QTreeWidgetItem*> TTreeViewBase::AllItems() const {
  std::vector<QTreeWidgetItem*> items;
  for (QTreeWidgetItemIterator it(const_cast<TTreeViewBase*>(this)); *it; ++it) items.push_back(*it);
  return items;
}

int TTreeViewBase::LevelOf(const QTreeWidgetItem& item) {
  int level = 0;
  for (const QTreeWidgetItem* up = item.parent(); up; up = up->parent()) ++level;
  return level;
}

void TTreeViewBase::SetShowButtons(bool b) {
  showButtons_ = b;
  setRootIsDecorated(b);
  viewport()->update();
}

void TTreeViewBase::SetBorder(bool b) {
  setFrameShape(b ? Box : NoFrame);
  setFrameShadow(Plain);
  setLineWidth(1);
}

void TTreeViewBase::SetBackground(const QColor& colour) {
  QPalette look = palette();
  look.setColor(QPalette::Base, colour);
  setPalette(look);
}

void TTreeViewBase::SetScrollColour(const QColor& colour) {
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour.darker(125));
    bar->setPalette(palette);
  }
}

void TTreeViewBase::BringIntoView(QTreeWidgetItem& item) {
  std::vector<QTreeWidgetItem*> ancestors;
  for (QTreeWidgetItem* up = item.parent(); up; up = up->parent()) ancestors.insert(ancestors.begin(), up);
  for (QTreeWidgetItem* ancestor : ancestors) ancestor->setExpanded(true);
  scrollToItem(&item);
}

void TTreeViewBase::BuildItems(const std::vector<TTreeLine>& lines,
                               const std::function<void(QTreeWidgetItem&, const TTreeLine&)>& made) {
  clear();
  // The last item made at each level: a line's parent is the one a level above it.
  std::vector<QTreeWidgetItem*> lastAt;
  for (const TTreeLine& line : lines) {
    lastAt.resize(static_cast<size_t>(line.Level));
    auto* item = line.Level == 0 ? new QTreeWidgetItem(this) : new QTreeWidgetItem(lastAt.back());
    item->setText(0, line.Caption);
    lastAt.push_back(item);
    made(*item, line);
  }
}

void TTreeViewBase::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
  // The selected row's colour runs under the indentation too.
  if (selectionModel()->isSelected(index)) {
    painter->fillRect(rect, SelectedBackground.isValid()
                                ? SelectedBackground
                                : palette().color(QPalette::Active, QPalette::Highlight));
  }
  if (showButtons_) QTreeWidget::drawBranches(painter, rect, index);
}
