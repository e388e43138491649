/*
 * Lets the user size a grid's rows and columns by dragging the lines between its fixed cells. The
 * event filter sees the viewport's mouse events before the grid does: press finds a line with
 * lineAt and notes the start, move then sets the section's size, and the release forgets the line.
 * While dragged_ holds no section, moves just change the cursor. Returning true keeps an event
 * from the grid.
 */
#include "controls/GridLineDrag.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "controls/skGrid.h"

namespace {

// How near to a line the mouse catches it.
constexpr int kCatch = 3;
constexpr int kSmallestSection = 2;

// The section whose far edge lies within reach of `at`, along one axis: the section
// just before `at` (less the reach) is the only one whose edge can be that near.
int sectionEndingNear(const QHeaderView& header, int at) {
  // For `at` = 100 the section under 97 is taken: ending at 102 it is caught, ending at 110 it is
  // not.
  const int before = header.logicalIndexAt(at - kCatch);
  if (before < 0) return -1;
  const int end = header.sectionViewportPosition(before) + header.sectionSize(before);
  return qAbs(end - at) <= kCatch ? before : -1;
}

}  // namespace

TGridLineDrag::TGridLineDrag(TSkGrid& grid) : QObject(&grid), grid_(grid) {
  grid.viewport()->installEventFilter(this);
  grid.viewport()->setMouseTracking(true);
}

TGridLineDrag::TLine TGridLineDrag::lineAt(QPoint point) const {
  const int row = grid_.rowAt(point.y());
  const int column = grid_.columnAt(point.x());
  if (row >= 0 && row < grid_.FixedRows())
    if (const int c = sectionEndingNear(*grid_.horizontalHeader(), point.x()); c >= 0) return {Qt::Horizontal, c};
  // Where fixed rows and columns cross, a column's line has already won.
  if (column >= 0 && column < grid_.FixedCols())
    if (const int r = sectionEndingNear(*grid_.verticalHeader(), point.y()); r >= 0) return {Qt::Vertical, r};
  return {};
}

bool TGridLineDrag::press(QPoint point) {
  dragged_ = lineAt(point);
  if (dragged_.section < 0) return false;
  const bool columns = dragged_.orientation == Qt::Horizontal;
  start_ = columns ? point.x() : point.y();
  startSize_ = columns ? grid_.columnWidth(dragged_.section) : grid_.rowHeight(dragged_.section);
  return true;
}

bool TGridLineDrag::move(QPoint point) {
  if (dragged_.section < 0) {
    const TLine over = lineAt(point);
    if (over.section < 0)
      grid_.viewport()->unsetCursor();
    else
      grid_.viewport()->setCursor(over.orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
    return false;
  }
  const bool columns = dragged_.orientation == Qt::Horizontal;
  // Reckoned from the press, not from the last move, so being held at the minimum adds no error:
  // width 80 pressed at 200 gives 30 at 150 and 2 at 100.
  const int size = qMax(kSmallestSection, startSize_ + (columns ? point.x() : point.y()) - start_);
  if (columns)
    grid_.setColumnWidth(dragged_.section, size);
  else
    grid_.setRowHeight(dragged_.section, size);
  return true;
}

bool TGridLineDrag::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      return mouse->button() == Qt::LeftButton && press(mouse->position().toPoint());
    }
    case QEvent::MouseMove:
      return move(static_cast<QMouseEvent*>(event)->position().toPoint());
    case QEvent::MouseButtonRelease: {
      // Read before the reset, so that the release that ends a drag is kept from the grid too.
      const bool dragging = dragged_.section >= 0;
      dragged_ = {};
      return dragging;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}
