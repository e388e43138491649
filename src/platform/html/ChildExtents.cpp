#include "platform/html/ChildExtents.h"

#include <climits>

namespace platform::html {

void ChildExtents::assign(std::vector<QRect> extents) {
  extents_ = std::move(extents);
  const size_t count = extents_.size();
  lowestBottom_.resize(count);
  highestTop_.resize(count);
  int bottom = INT_MIN;
  for (size_t i = 0; i < count; ++i) {
    if (!extents_[i].isEmpty()) bottom = std::max(bottom, extents_[i].bottom());
    lowestBottom_[i] = bottom;
  }
  int top = INT_MAX;
  for (size_t i = count; i-- > 0;) {
    if (!extents_[i].isEmpty()) top = std::min(top, extents_[i].top());
    highestTop_[i] = top;
  }
}

void measureChildExtents(litehtml::element& root, int overhang) {
  // Children are measured before their parent, without recursion on deep pages; each
  // extent is relative to the content box of the element's parent.
  struct Pending {
    litehtml::element* el;
    size_t next = 0;  // the next child to measure
    std::vector<QRect> children;
  };
  std::vector<Pending> pending{{&root, 0, {}}};
  while (!pending.empty()) {
    Pending& top = pending.back();
    if (top.next < top.el->get_children_count()) {
      litehtml::element* child = top.el->get_child(int(top.next++)).get();
      // What layout skipped (the spaces between blocks) is never drawn, and has no place.
      if (child->skip()) {
        top.children.emplace_back();
      } else {
        pending.push_back({child, 0, {}});
      }
      continue;
    }
    litehtml::element* el = top.el;
    const litehtml::position& content = el->get_position();
    QRect extent(el->left(), el->top(), el->width(), el->height());
    for (const QRect& child : top.children) extent |= child.translated(content.x, content.y);
    extent.adjust(-overhang, -overhang, overhang, overhang);
    if (auto* drawn = dynamic_cast<DrawsByExtent*>(el)) drawn->childExtents().assign(std::move(top.children));
    pending.pop_back();
    if (!pending.empty()) pending.back().children.push_back(extent);
  }
}

}  // namespace platform::html
