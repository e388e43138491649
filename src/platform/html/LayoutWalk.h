#pragma once
// What a laid-out page holds where: the elements that are shown, in page order, with
// their boxes in page coordinates (litehtml keeps each box relative to its parent).
#include <litehtml/litehtml.h>

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace platform::html {

// Calls visit(element, box) for every element shown, in page order; visit returns
// whether to go into the element's children.
template <class Visit>
void walkLaidOut(const litehtml::element::ptr& root, Visit&& visit);

struct Span {
  int top;
  int bottom;
};
// What a page break must not cut: lines of text, pictures, form controls.
std::vector<Span> unbreakableSpans(const litehtml::element::ptr& root);

// The top of the element named `name` (by its name or id attribute, letter case
// ignored); an empty anchor takes the place of what follows it.
std::optional<int> anchorTop(const litehtml::element::ptr& root, const QString& name);

template <class Visit>
void walkLaidOut(const litehtml::element::ptr& root, Visit&& visit) {
  if (!root) return;
  struct Pending {
    litehtml::element* element;
    QPoint origin;  // where the element's parent's content box starts
  };
  std::vector<Pending> pending{{root.get(), QPoint()}};
  while (!pending.empty()) {
    const Pending next = pending.back();
    pending.pop_back();
    litehtml::element* el = next.element;
    if (el->get_display() == litehtml::display_none) continue;
    const litehtml::position& pos = el->get_position();
    const QRect box(next.origin.x() + pos.x, next.origin.y() + pos.y, pos.width, pos.height);
    if (!visit(*el, box)) continue;
    for (size_t i = el->get_children_count(); i-- > 0;)
      pending.push_back({el->get_child(int(i)).get(), box.topLeft()});
  }
}

}  // namespace platform::html
