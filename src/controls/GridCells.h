#pragma once
// How a string grid shows its cells. The data cells are the view's own; the fixed row
// and column are its two headers and the corner between them, so that they stay in
// place while the data scrolls, and their lines size the columns and rows.
#include <QHeaderView>
#include <QRect>
#include <QStyledItemDelegate>

class QPainter;
class TSkGrid;

// Paints one cell of the grid: banded while its painter is on, else in the plain look
// (fixed cells as buttons, the current cell highlighted). `current` and `focused` say
// whether it is the grid's current cell and the grid has the focus.
void PaintGridCell(QPainter& painter, const QRect& rect, const TSkGrid& grid, int row, int column,
                   bool current, bool focused);

// The data cells.
class TGridCellDelegate : public QStyledItemDelegate {
public:
  explicit TGridCellDelegate(TSkGrid& grid);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
  TSkGrid& grid_;
};

// The fixed row (horizontal) or the fixed column (vertical): each section shows the
// cell of row 0, or of column 0, at that section's column or row.
class TFixedCellsHeader : public QHeaderView {
public:
  TFixedCellsHeader(Qt::Orientation orientation, TSkGrid& grid);

protected:
  // The sections only: beyond them the grid's background shows, as beyond its cells.
  void paintEvent(QPaintEvent* event) override;
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
  TSkGrid& grid_;
};

// Paints cell (0, 0) on the view's corner between the two headers.
void PaintCornerCell(TSkGrid& grid);
