#include "controls/skSplitter.h"

#include <QMouseEvent>

#include "platform/AlignLayout.h"

namespace {

platform::AlignLayout* layoutOf(const QWidget& w) {
  return w.parentWidget() ? qobject_cast<platform::AlignLayout*>(w.parentWidget()->layout()) : nullptr;
}

platform::Align alignOf(const QWidget& w) {
  const platform::AlignLayout* layout = layoutOf(w);
  return layout ? layout->align(&w) : platform::Align::None;
}

}  // namespace

TSkSplitter::TSkSplitter(QWidget* parent) : QFrame(parent), TSavedPosition(static_cast<QWidget&>(*this)) {}

QWidget* TSkSplitter::Neighbour() const {
  const platform::AlignLayout* layout = layoutOf(*this);
  return layout ? layout->alignedNeighbour(this) : nullptr;
}

void TSkSplitter::DragBy(int delta) {
  QWidget* neighbour = Neighbour();
  if (!neighbour) return;
  switch (alignOf(*this)) {
    case platform::Align::Left:
      neighbour->resize(neighbour->width() + delta, neighbour->height());
      break;
    case platform::Align::Right:
      neighbour->resize(neighbour->width() - delta, neighbour->height());
      break;
    case platform::Align::Top:
      neighbour->resize(neighbour->width(), neighbour->height() + delta);
      break;
    case platform::Align::Bottom:
      neighbour->resize(neighbour->width(), neighbour->height() - delta);
      break;
    default:
      return;
  }
}

void TSkSplitter::enterEvent(QEnterEvent* event) {
  QFrame::enterEvent(event);
  setCursor(horizontal() ? Qt::SplitVCursor : Qt::SplitHCursor);
}

void TSkSplitter::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
  dragged_ = Neighbour();
  grabOffset_ = event->position().toPoint();
}

// The splitter follows the mouse as far as the neighbour's constraints let it.
void TSkSplitter::mouseMoveEvent(QMouseEvent* event) {
  if (!dragged_) return QFrame::mouseMoveEvent(event);
  const QPoint moved = event->position().toPoint() - grabOffset_;
  DragBy(horizontal() ? moved.y() : moved.x());
}

void TSkSplitter::mouseReleaseEvent(QMouseEvent* event) {
  dragged_ = nullptr;
  QFrame::mouseReleaseEvent(event);
}

bool TSkSplitter::horizontal() const {
  const platform::Align align = alignOf(*this);
  return align == platform::Align::Top || align == platform::Align::Bottom;
}
