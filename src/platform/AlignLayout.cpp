/*
 * Arranges a container's child widgets by edge alignment and by anchors. The setters, the event
 * filter on the children and a resize of the container lead to setGeometry(), which hands layOut()
 * the client rectangle; aligned children are placed first, then the anchored ones. A Child record
 * per layout item holds the design bounds that anchoring is computed from and the bounds last
 * given; a child whose geometry differs from the latter was moved from outside. layingOut_ keeps
 * the layout from reacting to the moves it makes itself.
 */
#include "platform/AlignLayout.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>
#include <algorithm>

namespace platform {

struct AlignLayout::Child {
  explicit Child(QLayoutItem* layoutItem) : item(layoutItem) {}
  QWidget* widget() const { return item->widget(); }

  std::unique_ptr<QLayoutItem> item;
  Align align = Align::None;
  Qt::Edges anchors = Qt::LeftEdge | Qt::TopEdge;
  QRect designed;    // the bounds the anchors keep...
  QRect designedIn;  // ...taken in this client area
  QRect placed;      // the bounds the layout gave last, or took as the child's own
};

namespace {

// Top and Bottom come before Left and Right, so they are offered the full width and the sides fit
// between them; Client comes last because it takes the rest.
constexpr Align kAlignOrder[] = {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client};

bool isAligned(Align align) {
  return align != Align::None && align != Align::Custom;
}

bool takesSpace(const QWidget& widget) {
  // Not isVisible(): that is false for the children of a container not yet on screen, and such a
  // container must be laid out too.
  return !widget.isHidden();
}

int boundedWidth(const QWidget& widget, int width) {
  return qBound(widget.minimumWidth(), width, widget.maximumWidth());
}

int boundedHeight(const QWidget& widget, int height) {
  return qBound(widget.minimumHeight(), height, widget.maximumHeight());
}

// What is left of the client area while aligned children take its edges.
class FreeArea {
public:
  explicit FreeArea(const QRect& client)
      : left_(client.x()),
        top_(client.y()),
        right_(client.x() + client.width()),
        bottom_(client.y() + client.height()) {}

  int width() const { return std::max(0, right_ - left_); }
  int height() const { return std::max(0, bottom_ - top_); }

  // The size an aligned child gets: its own height (Top, Bottom) or width (Left,
  // Right), the free area's in the other direction; within its constraints.
  QSize sizeFor(const QWidget& widget, Align align) const {
    const bool ownWidth = align == Align::Left || align == Align::Right;
    const bool ownHeight = align == Align::Top || align == Align::Bottom;
    return QSize(boundedWidth(widget, ownWidth ? widget.width() : width()),
                 boundedHeight(widget, ownHeight ? widget.height() : height()));
  }

  // Gives a child of `size` its edge; Client takes the area and leaves it as it is.
  QRect take(Align align, const QSize& size) {
    // In a 200x100 client at 0,0 a Top child 30 high gets y 0 and top_ becomes 30; a Bottom child
    // 20 high gets y 80; a Left child 50 wide then gets 50x50 at 0,30, and Client gets 150x50 at
    // 50,30.
    switch (align) {
      case Align::Top:
        top_ += size.height();
        return QRect(QPoint(left_, top_ - size.height()), size);
      case Align::Bottom:
        bottom_ -= size.height();
        return QRect(QPoint(left_, bottom_), size);
      case Align::Left:
        left_ += size.width();
        return QRect(QPoint(left_ - size.width(), top_), size);
      case Align::Right:
        right_ -= size.width();
        return QRect(QPoint(right_, top_), size);
      default:
        // Nothing is subtracted, so several Client children lie on top of each other.
        return QRect(QPoint(left_, top_), size);
    }
  }

private:
  int left_, top_, right_, bottom_;
};

// One direction of an unaligned child: a start and a length.
struct Span {
  int start;
  int length;
};

// Where an anchored child goes in one direction: `designed` was its span inside
// `before`; `now` is the client area's span today. With both edges anchored the child
// stretches, with one it keeps that distance, with none its centre keeps its place
// relative to the area's length.
Span anchoredSpan(Span designed, Span before, Span now, bool nearAnchor, bool farAnchor, int minLength,
                  int maxLength) {
  // Example: before 0..200, now 0..300, designed start 20 and length 60, so the gaps are 20 and
  // 120. Both anchors give start 20 and length 160, near alone 20 and 60, far alone 120 and 60;
  // with neither, the centre goes from 50 to 75 and the start to 45.
  const int nearGap = designed.start - before.start;
  const int farGap = before.start + before.length - (designed.start + designed.length);
  if (nearAnchor && farAnchor)
    return {now.start + nearGap, qBound(minLength, now.length - nearGap - farGap, maxLength)};
  const int length = qBound(minLength, designed.length, maxLength);
  if (nearAnchor) return {now.start + nearGap, length};
  if (farAnchor) return {now.start + now.length - farGap - length, length};
  if (before.length <= 0) return {now.start + nearGap, length};
  const double centre = (nearGap + designed.length / 2.0) * now.length / before.length;
  return {now.start + qRound(centre - length / 2.0), length};
}

}  // namespace

SizeConstraints sizeConstraints(const QWidget& widget) {
  // Qt marks an unlimited maximum with QWIDGETSIZE_MAX; SizeConstraints uses 0 for it, and
  // setSizeConstraints() maps it back.
  const auto noneIfUnbounded = [](int maximum) { return maximum >= QWIDGETSIZE_MAX ? 0 : maximum; };
  return {widget.minimumWidth(), widget.minimumHeight(), noneIfUnbounded(widget.maximumWidth()),
          noneIfUnbounded(widget.maximumHeight())};
}

void setSizeConstraints(QWidget& widget, const SizeConstraints& constraints) {
  const auto unboundedIfNone = [](int maximum) { return maximum > 0 ? maximum : QWIDGETSIZE_MAX; };
  widget.setMinimumSize(std::max(0, constraints.minWidth), std::max(0, constraints.minHeight));
  widget.setMaximumSize(unboundedIfNone(constraints.maxWidth), unboundedIfNone(constraints.maxHeight));
  // Qt holds the resize events of widgets that are not on screen; lay out now anyway.
  QWidget* container = widget.parentWidget();
  if (auto* layout = container ? qobject_cast<AlignLayout*>(container->layout()) : nullptr)
    layout->relayout();
}

QRect clientAreaOf(const QWidget& container) {
  const auto* layout = qobject_cast<const AlignLayout*>(container.layout());
  return layout ? layout->clientRect() : container.contentsRect();
}

QSize shownSizeOf(const QWidget& container) {
  const auto* layout = qobject_cast<const AlignLayout*>(container.layout());
  return layout && layout->hasClientArea() ? layout->clientRect().size() : container.size();
}

AlignLayout::AlignLayout(QWidget* container) : QLayout(container) {
  setContentsMargins(0, 0, 0, 0);
  // Qt's default constraint would let the layout set a top-level container's minimum size.
  setSizeConstraint(QLayout::SetNoConstraint);
}

AlignLayout::~AlignLayout() {
  for (const auto& child : children_)
    if (QWidget* widget = child->widget()) widget->removeEventFilter(this);
}

AlignLayout* AlignLayout::of(QWidget* container) {
  if (!container->layout()) return new AlignLayout(container);
  return qobject_cast<AlignLayout*>(container->layout());
}

// The bounds are retaken when alignment ends, so the relayout that follows starts from where the
// child stands, and its former neighbours can take the space. A new child starts as None, so
// setting None just adds it.
void AlignLayout::setAlign(QWidget* child, Align align) {
  Child& entry = findOrAdd(child);
  if (entry.align == align) return;
  entry.align = align;
  if (!isAligned(align)) takeBounds(entry);
  relayout();
}

Align AlignLayout::align(const QWidget* child) const {
  const Child* entry = find(child);
  return entry ? entry->align : Align::None;
}

void AlignLayout::setAnchors(QWidget* child, Qt::Edges anchors) {
  Child& entry = findOrAdd(child);
  entry.anchors = anchors;
  // No relayout is needed: with the design bounds equal to the current ones, the new anchors give
  // an unaligned child the same place.
  takeBounds(entry);
}

Qt::Edges AlignLayout::anchors(const QWidget* child) const {
  const Child* entry = find(child);
  return entry ? entry->anchors : (Qt::LeftEdge | Qt::TopEdge);
}

QWidget* AlignLayout::alignedNeighbour(const QWidget* child) const {
  const auto at = std::find_if(children_.begin(), children_.end(),
                               [child](const auto& entry) { return entry->widget() == child; });
  if (at == children_.end() || !isAligned((*at)->align) || (*at)->align == Align::Client) return nullptr;
  const Align align = (*at)->align;
  const QRect bounds = child->geometry();
  const auto touches = [align, &bounds](const QRect& other) {
    switch (align) {
      case Align::Top:
        return other.y() + other.height() == bounds.y();
      case Align::Bottom:
        return bounds.y() + bounds.height() == other.y();
      case Align::Left:
        return other.x() + other.width() == bounds.x();
      default:
        return bounds.x() + bounds.width() == other.x();
    }
  };
  // Walks back from the child, since children_ keeps the order of joining. For a Left splitter at
  // x 50, a Left child spanning 0..50 touches it; hidden children and those with a gap are passed
  // over.
  for (auto it = std::make_reverse_iterator(at); it != children_.rend(); ++it) {
    const Child& other = **it;
    if (other.align == align && other.widget() && takesSpace(*other.widget()) &&
        touches(other.widget()->geometry()))
      return other.widget();
  }
  return nullptr;
}

void AlignLayout::relayout() {
  setGeometry(parentWidget()->contentsRect());
}

// Takes ownership of the item. QLayout::addWidget() comes here after making the widget a child of
// the container, so the geometry taken is in the container's coordinates. An item without a widget
// is kept and counted but not placed.
void AlignLayout::addItem(QLayoutItem* item) {
  children_.push_back(std::make_unique<Child>(item));
  QWidget* widget = item->widget();
  if (!widget) return;
  byWidget_.insert(widget, children_.back().get());
  widget->installEventFilter(this);
  takeBounds(*children_.back());
}

QLayoutItem* AlignLayout::itemAt(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return children_[index]->item.get();
}

QLayoutItem* AlignLayout::takeAt(int index) {
  if (index < 0 || index >= count()) return nullptr;
  const bool aligned = isAligned(children_[index]->align);
  // The caller becomes the owner of the item. It is released before erase() destroys the Child,
  // and the map entry goes too, as it would point to freed memory.
  QLayoutItem* item = children_[index]->item.release();
  children_.erase(children_.begin() + index);
  if (QWidget* widget = item->widget()) {
    byWidget_.remove(widget);
    widget->removeEventFilter(this);
  }
  // Only aligned children make room for each other.
  if (aligned) relayout();
  return item;
}

int AlignLayout::count() const {
  return int(children_.size());
}

// No preference of our own: the description fixes the container's size.
QSize AlignLayout::sizeHint() const {
  return QSize();
}

QSize AlignLayout::minimumSize() const {
  return QSize(0, 0);
}

void AlignLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  layOut(clientRect());
}

bool AlignLayout::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
      // Our own setGeometry() calls come through here as well; reacting to them would lay out
      // again from within the pass.
      if (Child* entry = layingOut_ ? nullptr : find(static_cast<QWidget*>(watched))) childMoved(*entry);
      break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      if (const Child* entry = layingOut_ ? nullptr : find(static_cast<QWidget*>(watched)))
        if (isAligned(entry->align)) relayout();
      break;
    default:
      break;
  }
  return QLayout::eventFilter(watched, event);
}

AlignLayout::Child* AlignLayout::find(const QWidget* widget) const {
  return byWidget_.value(widget, nullptr);
}

AlignLayout::Child& AlignLayout::findOrAdd(QWidget* widget) {
  if (Child* child = find(widget)) return *child;
  addWidget(widget);
  return *children_.back();
}

void AlignLayout::setClientArea(std::function<QRect()> area) {
  clientArea_ = std::move(area);
  relayout();
}

QRect AlignLayout::clientRect() const {
  // Asked anew on each call, so the function given may follow a changing area; an empty function
  // means the contents rectangle.
  const QRect area = clientArea_ ? clientArea_() : parentWidget()->contentsRect();
  return area.marginsRemoved(contentsMargins());
}

void AlignLayout::takeBounds(Child& child) {
  // Setting placed as well keeps layOutUnaligned() from taking the child as moved by code.
  child.designed = child.placed = child.widget()->geometry();
  child.designedIn = clientRect();
}

void AlignLayout::layOut(const QRect& client) {
  const QScopedValueRollback<bool> guard(layingOut_, true);
  layOutAligned(client);
  layOutUnaligned(client);
}

void AlignLayout::layOutAligned(const QRect& client) {
  FreeArea area(client);
  for (const Align align : kAlignOrder) {
    for (const auto& child : children_) {
      QWidget* widget = child->widget();
      if (child->align != align || !widget || !takesSpace(*widget)) continue;
      place(*child, area.take(align, area.sizeFor(*widget, align)));
    }
  }
}

void AlignLayout::layOutUnaligned(const QRect& client) {
  for (const auto& child : children_) {
    const QWidget* widget = child->widget();
    if (child->align != Align::None || !widget) continue;
    // Moved by code while Qt held its events (it was not on screen).
    if (widget->geometry() != child->placed) takeBounds(*child);
    // Computed from the design bounds, not from the last placing, so rounding and size limits do
    // not add up: a container made narrow and wide again gets its old arrangement back.
    const QRect& was = child->designed;
    const QRect& in = child->designedIn;
    const Span x = anchoredSpan({was.x(), was.width()}, {in.x(), in.width()}, {client.x(), client.width()},
                                child->anchors & Qt::LeftEdge, child->anchors & Qt::RightEdge,
                                widget->minimumWidth(), widget->maximumWidth());
    const Span y = anchoredSpan({was.y(), was.height()}, {in.y(), in.height()}, {client.y(), client.height()},
                                child->anchors & Qt::TopEdge, child->anchors & Qt::BottomEdge,
                                widget->minimumHeight(), widget->maximumHeight());
    place(*child, QRect(x.start, y.start, x.length, y.length));
  }
}

void AlignLayout::place(Child& child, const QRect& bounds) {
  QWidget* widget = child.widget();
  const bool moved = widget->geometry() != bounds;
  if (moved) widget->setGeometry(bounds);
  // Read back rather than copied: the widget's size limits may have changed what was asked, and a
  // stored difference would look like a move by code.
  child.placed = widget->geometry();
  if (!moved) return;
  // Qt holds the resize events of widgets that are not on screen, so a nested
  // container would keep its old arrangement until shown.
  if (widget->isVisible()) return;
  if (auto* nested = qobject_cast<AlignLayout*>(widget->layout())) nested->relayout();
}

void AlignLayout::childMoved(Child& child) {
  // Events that Qt held back can arrive after the pass that caused them; equal bounds show that
  // nothing is new.
  if (child.widget()->geometry() == child.placed) return;
  // A resized aligned child keeps its own thickness, so a Top child made 40 high instead of 30
  // pushes the Top children after it down by 10; a mere move is undone.
  if (isAligned(child.align)) {
    relayout();
    return;
  }
  takeBounds(child);
}

}  // namespace platform
