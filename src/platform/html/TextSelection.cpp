/*
 * Flattens a laid-out litehtml tree into a list of text fragments and keeps a selection as two
 * points into that list. The walk gathers pending line breaks and tabs and hands them to the next
 * text fragment, so the list alone is enough to rebuild the text. Mouse positions become points
 * through the fragment boxes, and copying and highlighting both read the fragments between the two
 * points. Anchor and focus may stand in either order; readers go through first() and last().
 */
#include "platform/html/TextSelection.h"

#include <litehtml/el_text.h>

#include <algorithm>
#include <limits>

#include "platform/html/FormElement.h"
#include "platform/html/HtmlContainer.h"
#include "platform/html/LayoutWalk.h"
#include "platform/html/LiteText.h"

namespace platform::html {

namespace {

// Table rows and cells are missing here because TextSeparators gives them rules of their own.
bool isBlock(litehtml::style_display display) {
  switch (display) {
    case litehtml::display_block:
    case litehtml::display_list_item:
    case litehtml::display_table:
    case litehtml::display_inline_table:
    case litehtml::display_table_caption:
    case litehtml::display_table_row_group:
    case litehtml::display_table_header_group:
    case litehtml::display_table_footer_group:
      return true;
    default:
      return false;
  }
}

// Collects, as the page is walked, the separators that copied text needs before the
// next fragment. A cell's text stays on its row's line whatever blocks it holds.
class TextSeparators {
public:
  // Called on the way into an element, before its text. For a row holding "a" and a paragraph "b"
  // in two cells, the second cell adds one tab and the paragraph's line is held back, which gives
  // "a", a tab, "b".
  void enter(const litehtml::element& el) {
    const auto display = el.get_display();
    if (display == litehtml::display_table_row) {
      line();
      firstCell_ = true;
      rowHasText_ = false;
      tabs_ = 0;
    } else if (display == litehtml::display_table_cell) {
      // Empty cells count too: "a", an empty cell and "b" come out with two tabs between them, so
      // columns keep their places.
      if (!firstCell_) ++tabs_;
      // While the row has no text, the pending line is the one that parts it from the row above,
      // so it must stay.
      if (rowHasText_) {  // what ends the previous cell does not break the row
        line_ = false;
        breaks_ = 0;
      }
      firstCell_ = false;
      cellStart_ = true;
    } else if (isBlock(display)) {
      line();
    }
  }
  void leave(const litehtml::element& el) {
    const auto display = el.get_display();
    // An empty cell never reaches putBefore(), so the flag falls here; otherwise the line that
    // ends the row would be swallowed.
    if (display == litehtml::display_table_cell) cellStart_ = false;
    // Tabs left by empty cells at the row's end would otherwise land before the text after the
    // table.
    if (display == litehtml::display_table_row) tabs_ = 0;
    if (display == litehtml::display_table_row || isBlock(display)) line();
  }
  void lineBreak() { ++breaks_; }
  // Hands over all that is pending and resets it, so each separator belongs to exactly one
  // fragment.
  void putBefore(TextFragment& fragment) {
    fragment.lineBefore = line_;
    fragment.breaksBefore = breaks_;
    fragment.tabsBefore = tabs_;
    line_ = false;
    breaks_ = 0;
    tabs_ = 0;
    cellStart_ = false;
    rowHasText_ = true;
  }

private:
  // A flag and not a count: one block closing and the next opening make a single line break
  // between them.
  void line() {
    if (!cellStart_) line_ = true;
  }

  bool line_ = false;
  int breaks_ = 0;
  int tabs_ = 0;
  bool firstCell_ = true;
  bool cellStart_ = false;
  bool rowHasText_ = false;
};

bool keepsWhiteSpace(const litehtml::element& el) {
  const auto ws = el.get_white_space();
  return ws == litehtml::white_space_pre || ws == litehtml::white_space_pre_wrap;
}

TextFragment fragmentOf(litehtml::element& el, const QRect& box) {
  litehtml::tstring lite;
  el.get_text(lite);
  QString text = fromLite(lite);
  const bool white = text.trimmed().isEmpty();
  // White space reads as one blank, except where the page keeps its spaces.
  if (white && keepsWhiteSpace(el)) text.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
  const bool blank = white && !keepsWhiteSpace(el);
  if (blank) text = QStringLiteral(" ");
  // Text takes its visibility from the element it stands in.
  const litehtml::element* styled = el.parent() ? el.parent().get() : &el;
  const bool visible = styled->get_visibility() == litehtml::visibility_visible;
  // The fragment only points at the font, so the font has to outlive the fragment list.
  TextFragment fragment{box, text, &HtmlContainer::font(el.get_font())};
  // A blank dropped where a line wraps is not shown, yet not hidden either: it gets no highlight
  // but still parts two words in copied text.
  fragment.shown = !el.skip() && visible;
  fragment.hidden = !visible;
  fragment.blank = blank;
  return fragment;
}

// How far a value lies outside [low, high).
int distanceOutside(int value, int low, int high) {
  if (value < low) return low - value;
  // `high` itself is already outside, hence the one: for [10, 20), 19 gives 0, 20 gives 1 and 8
  // gives 2.
  if (value >= high) return value - high + 1;
  return 0;
}

void dropTrailingSpaces(QString& text) {
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
}

// Empty text counts as ending in white space, which keeps a copy from starting with a blank.
bool endsWithWhiteSpace(const QString& text) {
  return text.isEmpty() || text.back() == QLatin1Char(' ') || text.back() == QLatin1Char('\n') ||
         text.back() == QLatin1Char('\t');
}

void appendSeparators(QString& out, const TextFragment& f) {
  // The larger of the two, not the sum: a <br> at the end of a paragraph gives one new line, two
  // of them give two.
  const int lines = std::max(f.breaksBefore, f.lineBefore ? 1 : 0);
  if (lines == 0 && f.tabsBefore == 0) return;
  dropTrailingSpaces(out);
  out += QString(lines, QLatin1Char('\n'));
  out += QString(f.tabsBefore, QLatin1Char('\t'));
}

}  // namespace

std::vector<TextFragment> textFragments(const litehtml::element::ptr& root) {
  std::vector<TextFragment> fragments;
  TextSeparators separators;
  std::vector<const litehtml::element*> open;  // the walk's way down to where it is
  walkLaidOut(root, [&](litehtml::element& el, const QRect& box) {
    // The walk reports elements only on the way in. Whatever is on the stack above the new
    // element's parent has been left, and its separators must be noted before the new element adds
    // its own.
    while (!open.empty() && open.back() != el.parent().get()) {
      separators.leave(*open.back());
      open.pop_back();
    }
    open.push_back(&el);
    separators.enter(el);
    if (dynamic_cast<FormElement*>(&el)) return false;
    if (el.is_break()) {
      separators.lineBreak();
      return false;
    }
    if (!dynamic_cast<litehtml::el_text*>(&el)) return true;
    fragments.push_back(fragmentOf(el, box));
    separators.putBefore(fragments.back());
    return false;
  });
  return fragments;
}

// Points are kept by index, not by content: offset 7 in a fragment that now has 4 characters
// becomes 4, and a point whose fragment is gone returns to the start. With the fragments of a
// different page, old points would mark unrelated text unless clear() is called.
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
    // Pairs compare their first member first, so height on the page decides before sideways
    // distance: a fragment at (3, 40) beats one at (5, 0). Among equals the earlier fragment
    // stays.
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
  // Every place before `low` lies left of x; `high` is at or past x, or is the end of the text.
  int low = 0, high = length;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (advance(middle) < x) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  // Takes the nearer of the two edges around x, the left one on a tie: with edges at 20 and 30, x
  // = 25 goes left and x = 26 goes right.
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

// `index` must lie between the first and last selected fragments; nothing here checks it. From (2,
// 3) to (4, 1), fragment 2 gives its text from 3 on, fragment 3 all of it, fragment 4 only [0, 1).
std::pair<int, int> TextSelection::selectedPart(int index) const {
  const int from = index == first().fragment ? first().offset : 0;
  const int to = index == last().fragment ? last().offset : int(fragments_[index].text.size());
  return {from, to};
}

QString TextSelection::text() const {
  QString out;
  // Without isEmpty() in the condition, an empty list would still be read at fragment 0.
  for (int i = first().fragment; !isEmpty() && i <= last().fragment; ++i) {
    const TextFragment& f = fragments_[i];
    const auto [from, to] = selectedPart(i);
    if (f.hidden || from >= to) continue;
    // Separators come only between pieces of text, never in front of the first.
    if (!out.isEmpty()) appendSeparators(out, f);
    if (!f.blank) {
      out += f.text.mid(from, to - from);
    } else if (!endsWithWhiteSpace(out)) {
      out += QLatin1Char(' ');
    }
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
    // A wholly selected fragment uses its laid-out box and needs no measuring; only the cut ones
    // at the ends do.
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
