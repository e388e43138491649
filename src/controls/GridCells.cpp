/*
 * Paints the cells of a string grid through one function, PaintGridCell, so that data cells, fixed
 * cells and the corner share one look. The delegate calls it for data cells, the two headers for
 * row 0 and column 0, and an event filter on the corner button for cell (0, 0). It chooses the
 * banded or the plain style and then adds the focus frame. Model and header indexes are used as
 * grid coordinates without any shift.
 */
#include "controls/GridCells.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "controls/skGrid.h"

namespace {

// Takes no notice of the current cell: in a banded grid only the focus frame marks it. BandColor
// takes the row first, but Cell takes the column first.
void paintBanded(QPainter& painter, const QRect& rect, const TSkGrid& grid, int row, int column, bool fixed) {
  const QColor set = grid.BandColor(row, column);
  // A band whose colour was never given keeps the colours a plain grid has.
  painter.fillRect(rect,
                   set.isValid() ? set : grid.palette().color(fixed ? QPalette::Button : QPalette::Base));
  const TFont& font = fixed ? grid.FixFont() : grid.CellFont();
  painter.setFont(font.Font);
  painter.setPen(font.Color);
  painter.drawText(rect.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   grid.Cell(column, row));
}

// The darker lines are drawn last, so they own the bottom left and top right corner pixels, where
// they meet the light ones.
void paintBevel(QPainter& painter, const QRect& rect, const QPalette& palette) {
  painter.setPen(palette.color(QPalette::Light));
  painter.drawLine(rect.topLeft(), rect.topRight());
  painter.drawLine(rect.topLeft(), rect.bottomLeft());
  painter.setPen(palette.color(QPalette::Mid));
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.drawLine(rect.topRight(), rect.bottomRight());
}

void paintPlain(QPainter& painter, const QRect& rect, const TSkGrid& grid, int row, int column, bool fixed,
                bool current) {
  const QPalette& palette = grid.palette();
  // A fixed cell keeps its button look even when it is passed as the current one.
  const bool highlighted = current && !fixed;
  painter.fillRect(rect, palette.color(fixed         ? QPalette::Button
                                       : highlighted ? QPalette::Highlight
                                                     : QPalette::Base));
  if (fixed) paintBevel(painter, rect, palette);
  painter.setFont(grid.font());
  painter.setPen(palette.color(fixed         ? QPalette::ButtonText
                               : highlighted ? QPalette::HighlightedText
                                             : QPalette::Text));
  painter.drawText(rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   grid.Cell(column, row));
}

// The corner between the headers is a button of the view's own; it shows cell (0, 0).
class TCornerPainter : public QObject {
public:
  // The corner button is the parent, so the filter lives exactly as long as the button it paints.
  TCornerPainter(TSkGrid& grid, QAbstractButton& corner) : QObject(&corner), grid_(grid), corner_(corner) {
    corner.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only painting is taken over; returning true below keeps the button from drawing itself on
    // top. Other events reach it as usual.
    if (event->type() != QEvent::Paint) return QObject::eventFilter(watched, event);
    QPainter painter(&corner_);
    PaintGridCell(painter, corner_.rect(), grid_, 0, 0, false, false);
    return true;
  }

private:
  TSkGrid& grid_;
  QAbstractButton& corner_;
};

}  // namespace

void PaintGridCell(QPainter& painter, const QRect& rect, const TSkGrid& grid, int row, int column,
                   bool current, bool focused) {
  const bool fixed = grid.IsFixedCell(row, column);
  // The view hands the delegate one painter for many cells, so the font, pen and brush set here
  // must not leak into the next.
  painter.save();
  if (grid.Banding())
    paintBanded(painter, rect, grid, row, column, fixed);
  else
    paintPlain(painter, rect, grid, row, column, fixed, current);
  // The current cell of a focused grid gets the focus frame over what was painted.
  if (current && focused && !fixed) {
    painter.setPen(QPen(grid.palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height. For a cell
    // 100 wide, the rectangle of 99 gives a frame of exactly 100.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
  }
  painter.restore();
}

TGridCellDelegate::TGridCellDelegate(TSkGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  // The view's selected state stands for the current cell. The base class is not called, so its
  // own highlight is not drawn.
  PaintGridCell(*painter, option.rect, grid_, index.row(), index.column(),
                option.state & QStyle::State_Selected, option.state & QStyle::State_HasFocus);
}

TFixedCellsHeader::TFixedCellsHeader(Qt::Orientation orientation, TSkGrid& grid)
    : QHeaderView(orientation, &grid), grid_(grid) {
  setSectionResizeMode(QHeaderView::Interactive);
  // Lets a column or row shrink down to nothing, below the minimum the style would set.
  setMinimumSectionSize(0);
  setSectionsClickable(false);
  setHighlightSections(false);
}

void TFixedCellsHeader::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.fillRect(event->rect(), grid_.palette().color(QPalette::Base));
  const bool horizontal = orientation() == Qt::Horizontal;
  const QRect area = event->rect();
  // visualIndexAt gives -1 beyond the last section. If the area starts there, only background is
  // needed; if it merely ends there, painting runs to the last section. With three columns of 50
  // and an area from 0 to 199, first is 0 and last becomes 2.
  const int first = visualIndexAt(horizontal ? area.left() : area.top());
  int last = visualIndexAt(horizontal ? area.right() : area.bottom());
  if (first < 0) return;
  if (last < 0) last = count() - 1;
  for (int visual = first; visual <= last; ++visual) {
    // The loop goes by position on screen, but cells are looked up by logical index; the two
    // differ once sections have been moved.
    const int logical = logicalIndex(visual);
    if (isSectionHidden(logical)) continue;
    const int at = sectionViewportPosition(logical);
    const QRect rect = horizontal ? QRect(at, 0, sectionSize(logical), height())
                                  : QRect(0, at, width(), sectionSize(logical));
    paintSection(&painter, rect, logical);
  }
}

void TFixedCellsHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  // The horizontal header is the fixed row: its section 3 shows row 0, column 3, while section 3
  // of the vertical one shows row 3, column 0.
  const bool row = orientation() == Qt::Horizontal;
  PaintGridCell(*painter, rect, grid_, row ? 0 : logicalIndex, row ? logicalIndex : 0, false, false);
}

void PaintCornerCell(TSkGrid& grid) {
  // The corner is found as a button that is a direct child of the grid; without one nothing is
  // done. The new object is owned by the corner, so no pointer is kept.
  if (auto* corner = grid.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
    new TCornerPainter(grid, *corner);
}
