#pragma once
// Where the children of an element reach, each with everything inside it, as the last
// layout put them: drawing goes only into the children that meet the area drawn, found
// by binary search, where litehtml would walk every child of every element whatever
// the clip (on a long page that walk costs more than drawing what is seen).
#include <litehtml/litehtml.h>

#include <QRect>
#include <algorithm>
#include <vector>

namespace platform::html {

class ChildExtents {
public:
  // The children's extents in page order, relative to the element's content box.
  void assign(std::vector<QRect> extents);
  size_t size() const { return extents_.size(); }
  // Calls visit(index) for each child whose extent meets `area`, in page order.
  template <class Visit>
  void within(const QRect& area, Visit&& visit) const;

private:
  std::vector<QRect> extents_;
  // Children mostly follow each other down the page, but floats and positioned boxes
  // need not: the lowest bottom of the children up to each one, and the highest top
  // of those from it on, are in order whatever the children's, and bound the search.
  std::vector<int> lowestBottom_;
  std::vector<int> highestTop_;
};

// An element that draws only the children that meet the area drawn.
class DrawsByExtent {
public:
  virtual ChildExtents& childExtents() = 0;

protected:
  ~DrawsByExtent() = default;
};

// Measures the extents of every element below `root` after a layout and hands them to
// the elements that draw by them. An extent takes in the element's margin box, its
// children's extents and a margin of `overhang` pixels around them; what the layout
// skipped has none.
void measureChildExtents(litehtml::element& root, int overhang);

template <class Visit>
void ChildExtents::within(const QRect& area, Visit&& visit) const {
  const auto first = std::lower_bound(lowestBottom_.begin(), lowestBottom_.end(), area.top());
  const auto end = std::upper_bound(highestTop_.begin(), highestTop_.end(), area.bottom());
  for (auto i = size_t(first - lowestBottom_.begin()), last = size_t(end - highestTop_.begin()); i < last;
       ++i) {
    if (extents_[i].intersects(area)) visit(i);
  }
}

}  // namespace platform::html
