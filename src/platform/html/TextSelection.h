#pragma once
// Text selected on a page: a range between two points of its text fragments, found
// from positions on the page, shown as highlighted boxes and copied as plain text.
#include <QRect>
#include <QString>
#include <vector>

#include "platform/html/LayoutWalk.h"

namespace platform::html {

// A place between two characters: before character `offset` of fragment `fragment`.
struct TextPoint {
  int fragment = 0;
  int offset = 0;
  auto operator<=>(const TextPoint&) const = default;
};

class TextSelection {
public:
  // The page's fragments; kept points stay valid because dropped spaces stay listed.
  void setFragments(std::vector<TextFragment> fragments);

  // The text point nearest to a point of the page.
  TextPoint pointAt(QPoint pagePoint) const;
  void start(TextPoint point);
  void extendTo(TextPoint point);
  void selectAll();
  void clear();
  bool isEmpty() const { return anchor_ == focus_; }

  QString text() const;
  // The highlighted boxes that meet `area`.
  std::vector<QRect> highlight(const QRect& area) const;

private:
  TextPoint first() const { return std::min(anchor_, focus_); }
  TextPoint last() const { return std::max(anchor_, focus_); }
  int offsetAt(const TextFragment& fragment, int x) const;
  // The part of fragment `index` inside the selection, as [from, to) character offsets.
  std::pair<int, int> selectedPart(int index) const;

  std::vector<TextFragment> fragments_;
  TextPoint anchor_;
  TextPoint focus_;
};

}  // namespace platform::html
