#include "platform/html/TextSelection.h"

#include <limits>

namespace platform::html {

namespace {

// How far a value lies outside [low, high).
int distanceOutside(int value, int low, int high) {
  if (value < low) return low - value;
  if (value >= high) return value - high + 1;
  return 0;
}

bool startsNewLine(const TextFragment& previous, const TextFragment& next) {
  const bool overlap = next.box.top() <= previous.box.bottom() && next.box.bottom() >= previous.box.top();
  return !overlap || (next.box.left() < previous.box.left() && next.box.top() > previous.box.top());
}

void dropTrailingSpaces(QString& text) {
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
}

}  // namespace

void TextSelection::setFragments(std::vector<TextFragment> fragments) {
  fragments_ = std::move(fragments);
  const int count = int(fragments_.size());
  auto valid = [&](TextPoint p) {
    if (p.fragment >= count) return TextPoint{};
    return TextPoint{p.fragment, std::min<int>(p.offset, fragments_[p.fragment].text.size())};
  };
  anchor_ = valid(anchor_);
  focus_ = valid(focus_);
}

TextPoint TextSelection::pointAt(QPoint p) const {
  int best = -1;
  std::pair<int, int> bestDistance{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
  for (int i = 0; i < int(fragments_.size()); ++i) {
    const TextFragment& f = fragments_[i];
    if (!f.shown) continue;
    const std::pair<int, int> distance{distanceOutside(p.y(), f.box.top(), f.box.top() + f.box.height()),
                                       distanceOutside(p.x(), f.box.left(), f.box.left() + f.box.width())};
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  if (best < 0) return TextPoint{};
  return TextPoint{best, offsetAt(fragments_[best], p.x())};
}

int TextSelection::offsetAt(const TextFragment& f, int x) const {
  const int length = int(f.text.size());
  if (x <= f.box.left()) return 0;
  if (x >= f.box.left() + f.box.width()) return length;
  // The advance grows with the length, so halving finds the first place at or past x
  // without measuring every prefix of a long word.
  const auto advance = [&](int i) {
    return f.box.left() + f.font->metrics.horizontalAdvance(f.text.left(i));
  };
  int low = 0, high = length;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (advance(middle) < x) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low > 0 && x - advance(low - 1) <= advance(low) - x) return low - 1;
  return low;
}

void TextSelection::start(TextPoint point) {
  anchor_ = focus_ = point;
}

void TextSelection::extendTo(TextPoint point) {
  focus_ = point;
}

void TextSelection::selectAll() {
  if (fragments_.empty()) return;
  anchor_ = TextPoint{};
  focus_ = TextPoint{int(fragments_.size()) - 1, int(fragments_.back().text.size())};
}

void TextSelection::clear() {
  anchor_ = focus_ = TextPoint{};
}

std::pair<int, int> TextSelection::selectedPart(int index) const {
  const int from = index == first().fragment ? first().offset : 0;
  const int to = index == last().fragment ? last().offset : int(fragments_[index].text.size());
  return {from, to};
}

QString TextSelection::text() const {
  QString out;
  const TextFragment* previous = nullptr;
  for (int i = first().fragment; !isEmpty() && i <= last().fragment; ++i) {
    const TextFragment& f = fragments_[i];
    const auto [from, to] = selectedPart(i);
    if (!f.shown || from >= to) continue;
    if (previous && startsNewLine(*previous, f)) {
      dropTrailingSpaces(out);
      out += QLatin1Char('\n');
    } else if (previous && previous->cell != f.cell) {
      dropTrailingSpaces(out);
      out += QLatin1Char('\t');
    }
    out += f.text.mid(from, to - from);
    previous = &f;
  }
  dropTrailingSpaces(out);
  return out;
}

std::vector<QRect> TextSelection::highlight(const QRect& area) const {
  std::vector<QRect> boxes;
  for (int i = first().fragment; !isEmpty() && i <= last().fragment; ++i) {
    const TextFragment& f = fragments_[i];
    if (!f.shown || !f.box.intersects(area)) continue;
    const auto [from, to] = selectedPart(i);
    if (from >= to) continue;
    if (from == 0 && to == f.text.size()) {
      boxes.push_back(f.box);
      continue;
    }
    const int left = f.box.left() + f.font->metrics.horizontalAdvance(f.text.left(from));
    const int right = f.box.left() + f.font->metrics.horizontalAdvance(f.text.left(to));
    boxes.emplace_back(left, f.box.top(), right - left, f.box.height());
  }
  return boxes;
}

}  // namespace platform::html
