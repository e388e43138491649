#include "platform/html/HtmlTag.h"

#include <litehtml/el_body.h>
#include <litehtml/el_image.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>

#include <QFontMetrics>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/html/HtmlContainer.h"

namespace platform::html {

using litehtml::tchar_t;
using litehtml::tstring;

HtmlContainer& containerOf(const litehtml::element& el) {
  return static_cast<HtmlContainer&>(*el.get_document()->container());
}

double nearestWhole(double value) {
  return std::floor(value + 0.5);
}

namespace {

// The font sizes of the keywords xx-small … xx-large for a medium size, as browsers
// size them in old pages: a table for the usual medium sizes, factors beyond it.
int keywordFontSize(int medium, int keyword) {
  static const int table[8][7] = {
      {9, 9, 9, 9, 11, 14, 18},    {9, 9, 9, 10, 12, 15, 20},   {9, 9, 9, 11, 13, 17, 22},
      {9, 9, 10, 12, 14, 18, 24},  {9, 9, 10, 13, 16, 20, 26},  {9, 9, 11, 14, 17, 21, 28},
      {9, 10, 12, 15, 17, 23, 30}, {9, 10, 13, 16, 18, 24, 32},
  };
  if (medium >= 9 && medium <= 16) return table[medium - 9][keyword];
  static const double factors[7] = {3.0 / 5, 3.0 / 4, 8.0 / 9, 1, 6.0 / 5, 3.0 / 2, 2};
  return int(std::lround(medium * factors[keyword]));
}

// The keyword (0 for xx-small … 6 for xx-large) that sizes an element's font, looking
// through the elements that take their size from their parent; none when a length or a
// percentage sizes it.
std::optional<int> fontSizeKeyword(const litehtml::element* el) {
  static const tstring keywords = _t("xx-small;x-small;small;medium;large;x-large;xx-large");
  for (; el; el = el->parent().get()) {
    const tchar_t* size = el->get_style_property(_t("font-size"), false, nullptr);
    if (!size || !litehtml::t_strcasecmp(size, _t("inherit"))) continue;
    const int keyword = litehtml::value_index(size, keywords);
    if (keyword < 0) return std::nullopt;
    return keyword;
  }
  return 3;
}

// A line ends a paragraph where the block ends, where a block follows it or where a
// forced break begins the next line.
bool endsParagraph(const litehtml::box::vector& boxes, size_t line) {
  if (line + 1 >= boxes.size() || boxes[line + 1]->get_type() != litehtml::box_line) return true;
  litehtml::elements_vector next;
  boxes[line + 1]->get_elements(next);
  return !next.empty() && next.front()->is_break();
}

// Spreads what a line lacks of `right` over its spaces, as browsers justify text.
void justifyLine(litehtml::box& line, int right) {
  litehtml::elements_vector items;
  line.get_elements(items);
  std::vector<litehtml::element*> shown;
  for (const auto& item : items)
    if (!item->skip()) shown.push_back(item.get());
  if (shown.size() < 2) return;
  const int spare = right - shown.back()->right();
  const auto gaps = std::count_if(shown.begin() + 1, shown.end() - 1,
                                  [](litehtml::element* item) { return item->is_white_space(); });
  if (spare <= 0 || gaps == 0) return;
  int gap = 0, shift = 0;
  for (size_t i = 1; i < shown.size(); ++i) {
    litehtml::position& pos = shown[i]->get_position();
    pos.x += shift;
    if (i + 1 == shown.size() || !shown[i]->is_white_space()) continue;
    const int widened = int(std::lround(double(spare) * ++gap / gaps));
    pos.width += widened - shift;
    shift = widened;
  }
}

// The top and bottom of a line's text and pictures with only their own line heights;
// none when text of `block` itself stands in it or it holds no text.
std::optional<std::pair<int, int>> extentWithoutStrut(const litehtml::elements_vector& items,
                                                      const litehtml::element* block) {
  int top = INT_MAX, bottom = INT_MIN;
  bool text = false;
  for (const auto& item : items) {
    if (item->skip() || item->is_white_space()) continue;
    if (item->get_display() != litehtml::display_inline_text) {
      if (!item->is_inline_box()) continue;
      top = std::min(top, item->top());
      bottom = std::max(bottom, item->bottom());
      continue;
    }
    if (item->parent().get() == block) return std::nullopt;
    litehtml::font_metrics fm;
    item->get_font(&fm);
    const int lineHeight = item->line_height();
    const int above = fm.ascent + (lineHeight - fm.ascent - fm.descent) / 2;
    const int baseline = item->get_position().y + fm.ascent;
    top = std::min(top, baseline - above);
    bottom = std::max(bottom, baseline - above + lineHeight);
    text = true;
  }
  if (!text) return std::nullopt;
  return std::make_pair(top, bottom);
}

// What a line grown by a subscript or superscript at its top or bottom grows further in
// a browser.
double shiftedRemainder(litehtml::box& line) {
  litehtml::elements_vector items;
  line.get_elements(items);
  double top = 0, bottom = 0;
  for (const auto& item : items) {
    const auto* shifted = dynamic_cast<const LaidOutBlock*>(item.get());
    if (!shifted || item->skip()) continue;
    if (item->top() == line.top()) top = std::max(top, shifted->shiftRemainder());
    if (item->bottom() == line.bottom()) bottom = std::max(bottom, shifted->shiftRemainder());
  }
  return top + bottom;
}

// Whether the bottom of a line is where the block's own line height puts it below the
// baseline: nothing inline reaches below that, and no text in the line is set with a
// taller line height.
bool strutAtBottom(litehtml::box& line, int lineHeight) {
  litehtml::elements_vector items;
  line.get_elements(items);
  for (const auto& item : items) {
    if (item->skip()) continue;
    if (item->get_display() == litehtml::display_inline_text) {
      if (item->line_height() > lineHeight) return false;
    } else if (item->is_inline_box() && item->bottom() >= line.bottom()) {
      return false;
    }
  }
  return true;
}

bool holdsOnlyClearingBreak(litehtml::box& line) {
  litehtml::elements_vector items;
  line.get_elements(items);
  bool clearing = false;
  for (const auto& item : items) {
    if (item->is_break()) {
      clearing = clearing || item->get_clear() != litehtml::clear_none;
    } else if (!item->skip() && !item->is_white_space()) {
      return false;
    }
  }
  return clearing;
}

// The baseline of a line: that of its text, or the bottom of the first picture or
// inline block that sits on it.
std::optional<int> lineBaseline(litehtml::box& line) {
  litehtml::elements_vector items;
  line.get_elements(items);
  for (const auto& item : items) {
    if (item->skip() || item->is_white_space()) continue;
    if (item->get_display() == litehtml::display_inline_text) {
      litehtml::font_metrics fm;
      item->get_font(&fm);
      return item->get_position().y + fm.ascent;
    }
  }
  for (const auto& item : items) {
    if (!item->skip() && item->get_vertical_align() == litehtml::va_baseline && item->is_inline_box())
      return item->bottom() - item->get_base_line();
  }
  return std::nullopt;
}

// What litehtml counts as a sibling in the positions of :first-child and :last-child.
bool isNotText(const litehtml::element::ptr& el) {
  return el->get_display() != litehtml::display_inline_text;
}

}  // namespace

template <class Base>
void HtmlTag<Base>::init_font() {
  // litehtml knows neither relative keyword; browsers take a fifth off or add it.
  const tchar_t* size = this->m_style.get_property(_t("font-size"));
  if (size && !litehtml::t_strcasecmp(size, _t("smaller")))
    this->m_style.add_property(_t("font-size"), _t("83.333%"), nullptr, true, this);
  if (size && !litehtml::t_strcasecmp(size, _t("larger")))
    this->m_style.add_property(_t("font-size"), _t("120%"), nullptr, true, this);
  Base::init_font();
  useMonospaceSize();
}

template <class Base>
void HtmlTag<Base>::useMonospaceSize() {
  // Browsers size text in their monospace font from a medium of 13 pixels instead of
  // 16, as long as only keywords size it.
  tstring family = this->get_style_property(_t("font-family"), true, _t(""));
  litehtml::lcase(family);
  litehtml::trim(family);
  if (family != _t("monospace")) return;
  const std::optional<int> keyword = fontSizeKeyword(this);
  if (!keyword) return;
  const int medium = this->get_document()->container()->get_default_font_size();
  const int size = keywordFontSize(int(std::lround(medium * 13.0 / 16)), *keyword);
  if (size == this->m_font_size) return;
  this->m_font_size = size;
  this->m_font = this->get_document()->get_font(
      this->get_style_property(_t("font-family"), true, _t("inherit")), size,
      this->get_style_property(_t("font-weight"), true, _t("normal")),
      this->get_style_property(_t("font-style"), true, _t("normal")),
      this->get_style_property(_t("text-decoration"), true, _t("none")), &this->m_font_metrics);
}

template <class Base>
void HtmlTag<Base>::parse_styles(bool is_reparse) {
  Base::parse_styles(is_reparse);
  roundLineHeight();
  // litehtml inherits vertical-align, which moves everything inside a <sup> again.
  if (!this->m_style.get_property(_t("vertical-align"))) this->m_vertical_align = litehtml::va_baseline;
  const bool shifted =
      this->m_vertical_align == litehtml::va_sub || this->m_vertical_align == litehtml::va_super;
  // litehtml breaks lines by the white-space of the block alone: an inline element
  // that keeps its text on one line (<nobr>) does so as an inline block.
  const auto parent = this->parent();
  const bool unbroken = this->m_white_space == litehtml::white_space_nowrap && parent &&
                        parent->get_white_space() != litehtml::white_space_nowrap;
  if ((shifted || unbroken) && this->m_display == litehtml::display_inline)
    this->m_display = litehtml::display_inline_block;
}

// litehtml cuts a line height given as a factor or a percentage down to whole pixels,
// so that a long page ends up short by a pixel every few lines; rounding keeps it close.
// The exact height is kept for the fractions browsers add up.
template <class Base>
void HtmlTag<Base>::roundLineHeight() {
  litehtml::css_length height;
  height.fromString(this->get_style_property(_t("line-height"), true, _t("normal")), _t("normal"));
  exactLineHeight_ = exactLength(height);
  if (height.is_predefined()) return;
  if (height.units() == litehtml::css_units_none)
    this->m_line_height = int(std::lround(height.val() * this->m_font_size));
  if (height.units() == litehtml::css_units_percentage)
    this->m_line_height = int(std::lround(height.val() * this->m_font_size / 100));
}

template <class Base>
void HtmlTag<Base>::calc_outlines(int parent_width) {
  Base::calc_outlines(parent_width);
  // litehtml takes the top margin of a block's first child into the block's own only
  // while it lays the block out, after the block's parent has set it below its
  // predecessor: the gap between them would count that margin twice.
  const auto display = this->m_display;
  if ((display != litehtml::display_block && display != litehtml::display_list_item) ||
      !this->collapse_top_margin())
    return;
  for (const auto& child : this->m_children) {
    if (child->is_white_space() || child->is_comment() || child->get_display() == litehtml::display_none ||
        !child->in_normal_flow() || child->get_float() != litehtml::float_none)
      continue;
    const auto kind = child->get_display();
    if (kind != litehtml::display_block && kind != litehtml::display_list_item &&
        kind != litehtml::display_table)
      return;
    child->calc_outlines(parent_width);
    this->m_margins.top = std::max(this->m_margins.top, child->margin_top());
    return;
  }
}

template <class Base>
int HtmlTag<Base>::get_base_line() {
  const int base = Base::get_base_line();
  const bool sub = this->m_vertical_align == litehtml::va_sub;
  if (this->m_display != litehtml::display_inline_block ||
      (!sub && this->m_vertical_align != litehtml::va_super))
    return base;
  // Browsers lower by a fifth of the parent's font and a pixel, raise by a third and one.
  const auto parent = this->parent();
  const double parentSize = parent ? parent->get_font_size() : this->m_font_size;
  const double shift = sub ? parentSize / 5 + 1 : parentSize / 3 + 1;
  const int whole = int(std::lround(shift));
  shiftRemainder_ = shift - whole;
  return sub ? base + whole : base - whole;
}

template <class Base>
int HtmlTag<Base>::render(int x, int y, int max_width, bool second_pass) {
  startFraction_ = fractionAtTop();
  summed_ = {0, startFraction_, nullptr};
  lineExcess_ = exactLineHeight_ ? *exactLineHeight_ - this->m_line_height : 0;
  const int width = Base::render(x, y, max_width, second_pass);
  splitLeadingAsBrowsers();
  dropStruts();
  addLineHeightFractions();
  clearAfterLoneBreaks();
  collapseMarginsAfterFrames();
  if (this->m_text_align == litehtml::text_align_justify &&
      this->m_white_space == litehtml::white_space_normal)
    justifyLines();
  return width;
}

// A line height as browsers keep it, in 64ths of a pixel; none for `normal`.
template <class Base>
std::optional<double> HtmlTag<Base>::exactLength(const litehtml::css_length& height) const {
  if (height.is_predefined()) return std::nullopt;
  switch (height.units()) {
    case litehtml::css_units_none:
    case litehtml::css_units_em:
      return nearestWhole(height.val() * this->m_font_size * 64) / 64;
    case litehtml::css_units_percentage:
      return nearestWhole(height.val() * this->m_font_size * 64 / 100) / 64;
    case litehtml::css_units_px:
      return nearestWhole(height.val() * 64) / 64;
    default:
      return std::nullopt;
  }
}

template <class Base>
double HtmlTag<Base>::fractionAtTop() {
  auto* around = dynamic_cast<LaidOutBlock*>(this->parent().get());
  return around ? around->fractionAbove(*this).value_or(0) : 0;
}

// What a box of the block has more in a browser than its whole pixels.
template <class Base>
double HtmlTag<Base>::boxRemainder(litehtml::box& box) const {
  if (box.get_type() == litehtml::box_line) {
    if (box.height() == this->m_line_height) return lineExcess_;
    return (strutAtBottom(box, this->m_line_height) ? lineExcess_ : 0) + shiftedRemainder(box);
  }
  litehtml::elements_vector blocks;
  box.get_elements(blocks);
  const auto* block = blocks.empty() ? nullptr : dynamic_cast<const LaidOutBlock*>(blocks.front().get());
  return block ? block->heightRemainder() : 0;
}

template <class Base>
std::optional<double> HtmlTag<Base>::fractionAbove(const litehtml::element& child) {
  // litehtml makes the block box of a child before it lays the child out, and puts the
  // child into it after: the boxes above it are final.
  const auto& boxes = this->m_boxes;
  if (boxes.empty() || boxes.back()->get_type() != litehtml::box_block) return std::nullopt;
  litehtml::elements_vector held;
  boxes.back()->get_elements(held);
  if (!held.empty() && held.front() && held.front().get() != &child) return std::nullopt;
  const size_t above = boxes.size() - 1;
  if (summed_.count > above || (summed_.count && boxes[summed_.count - 1].get() != summed_.last))
    summed_ = {0, startFraction_, nullptr};
  for (; summed_.count < above; ++summed_.count) summed_.carried += boxRemainder(*boxes[summed_.count]);
  summed_.last = summed_.count ? boxes[summed_.count - 1].get() : nullptr;
  return summed_.carried - nearestWhole(summed_.carried);
}

// Browsers set lines of a line height like 1.45 at fractions of a pixel, each line a
// little lower than litehtml's whole pixels set it, and draw each where its exact place
// rounds to; the lines and what follows them move down by the fractions added up from
// where a browser has the block's top, rounded.
template <class Base>
void HtmlTag<Base>::addLineHeightFractions() {
  double carried = startFraction_;
  int shift = 0;
  for (const auto& box : this->m_boxes) {
    if (shift) box->y_shift(shift);
    carried += boxRemainder(*box);
    shift = int(nearestWhole(carried));
  }
  heightRemainder_ = carried - startFraction_ - shift;
  liftFollowing(-shift);
}

// Of the room a line height leaves around the text, browsers put the smaller half above
// it; litehtml puts the larger half there, and counts the font's line gap in.
template <class Base>
void HtmlTag<Base>::splitLeadingAsBrowsers() {
  if (!this->m_font) return;
  const QFontMetrics& metrics = HtmlContainer::font(this->m_font).metrics;
  const int room = this->m_line_height - metrics.lineSpacing();
  const double exactRoom = exactLineHeight_.value_or(this->m_line_height) - metrics.lineSpacing();
  const int down = int(std::floor((exactRoom + metrics.leading()) / 2)) - (room - room / 2);
  if (!down) return;
  for (const auto& box : this->m_boxes) {
    if (box->get_type() != litehtml::box_line || box->height() != this->m_line_height) continue;
    litehtml::elements_vector items;
    box->get_elements(items);
    const bool ownFont = std::all_of(items.begin(), items.end(), [this](const litehtml::element::ptr& item) {
      return item->get_display() != litehtml::display_inline_text || item->get_font() == this->m_font;
    });
    if (!ownFont) continue;
    for (const auto& item : items) item->get_position().y += down;
  }
}

// Grows or shrinks the block by what its boxes were moved up (negative: down).
template <class Base>
void HtmlTag<Base>::liftFollowing(int lifted) {
  int fixed = 0;
  if (lifted && !this->get_predefined_height(fixed)) this->m_pos.height -= lifted;
}

// In old pages the block's own line height does not count for a line that holds no
// text of the block itself: a line of small print in a <span> is only as tall as the
// span's text.
template <class Base>
void HtmlTag<Base>::dropStruts() {
  if (containerOf(*this).documentMode() == DocumentMode::Standards) return;
  int lifted = 0;
  for (const auto& box : this->m_boxes) {
    if (lifted) box->y_shift(-lifted);
    if (box->get_type() != litehtml::box_line) continue;
    litehtml::elements_vector items;
    box->get_elements(items);
    const std::optional<std::pair<int, int>> extent = extentWithoutStrut(items, this);
    if (!extent || extent->second - extent->first >= box->height()) continue;
    const int up = extent->first - box->top();
    for (const auto& item : items) item->get_position().y -= up;
    lifted += box->height() - (extent->second - extent->first);
  }
  liftFollowing(lifted);
}

// A line that holds nothing but a clearing <br> stays where it is in browsers, and only
// what follows it goes below the floats; litehtml moves the line itself below them.
template <class Base>
void HtmlTag<Base>::clearAfterLoneBreaks() {
  int lifted = 0;
  for (size_t i = 0; i < this->m_boxes.size(); ++i) {
    litehtml::box& line = *this->m_boxes[i];
    if (lifted) line.y_shift(-lifted);
    if (line.get_type() != litehtml::box_line || !holdsOnlyClearingBreak(line)) continue;
    const int natural = i ? this->m_boxes[i - 1]->bottom() : 0;
    const int cleared = line.top();
    if (cleared <= natural) continue;
    const bool last = i + 1 == this->m_boxes.size();
    const int height = last ? this->line_height() : line.height();
    line.y_shift(natural - cleared);
    // What follows starts below the floats or below the line, whichever is lower.
    const int lift = (cleared + line.height()) - std::max(natural + height, cleared);
    if (last) {
      this->m_pos.height += std::max(0, natural + height - cleared);
      return;
    }
    lifted += lift;
  }
  int fixed = 0;
  if (lifted && !this->get_predefined_height(fixed)) this->m_pos.height -= lifted;
}

// litehtml collapses the bottom margin of a block with the top margin of the next one
// only when the first has no bottom border or padding; browsers always do.
template <class Base>
void HtmlTag<Base>::collapseMarginsAfterFrames() {
  int lifted = 0;
  for (size_t i = 1; i < this->m_boxes.size(); ++i) {
    litehtml::box& prev = *this->m_boxes[i - 1];
    litehtml::box& next = *this->m_boxes[i];
    if (prev.get_type() == litehtml::box_block && next.get_type() == litehtml::box_block) {
      litehtml::elements_vector above, below;
      prev.get_elements(above);
      next.get_elements(below);
      if (!above.empty() && !below.empty() && !above.front()->collapse_bottom_margin())
        lifted += std::max(0, std::min(above.front()->margin_bottom(), below.front()->margin_top()));
    }
    if (lifted) next.y_shift(-lifted);
  }
  int fixed = 0;
  if (lifted && !this->get_predefined_height(fixed)) this->m_pos.height -= lifted;
}

template <class Base>
void HtmlTag<Base>::justifyLines() {
  for (size_t i = 0; i < this->m_boxes.size(); ++i) {
    litehtml::box& line = *this->m_boxes[i];
    if (line.get_type() != litehtml::box_line || endsParagraph(this->m_boxes, i)) continue;
    int left = 0, right = this->m_pos.width;
    this->get_line_left_right(line.top(), this->m_pos.width, left, right);
    justifyLine(line, right);
  }
}

// litehtml tells :first-child and :last-child by counting the siblings up to the element,
// so that styling the body of a long page takes the square of its length; the element
// is the first (or last) child that is not text, which is found at once.
template <class Base>
bool HtmlTag<Base>::is_nth_child(const litehtml::element::ptr& el, int num, int off, bool of_type) const {
  if (num != 0 || off != 1 || of_type) return Base::is_nth_child(el, num, off, of_type);
  const auto& children = this->m_children;
  const auto first = std::find_if(children.begin(), children.end(), isNotText);
  return first != children.end() && *first == el;
}

template <class Base>
bool HtmlTag<Base>::is_nth_last_child(const litehtml::element::ptr& el, int num, int off,
                                      bool of_type) const {
  if (num != 0 || off != 1 || of_type) return Base::is_nth_last_child(el, num, off, of_type);
  const auto& children = this->m_children;
  const auto last = std::find_if(children.rbegin(), children.rend(), isNotText);
  return last != children.rend() && *last == el;
}

template <class Base>
void HtmlTag<Base>::draw_children(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip,
                                  litehtml::draw_flag flag, int zindex) {
  litehtml::elements_vector& children = this->m_children;
  // A table draws its cells from its grid; extents from another tree are not these.
  const bool table =
      this->m_display == litehtml::display_table || this->m_display == litehtml::display_inline_table;
  if (!clip || table || childExtents_.size() != children.size()) {
    Base::draw_children(hdc, x, y, clip, flag, zindex);
    return;
  }
  const QRect area(clip->x - x - this->m_pos.x, clip->y - y - this->m_pos.y, clip->width, clip->height);
  litehtml::elements_vector shown;
  childExtents_.within(area, [&](size_t i) { shown.push_back(children[i]); });
  // litehtml's walk draws whatever children the element has while it walks.
  children.swap(shown);
  Base::draw_children(hdc, x, y, clip, flag, zindex);
  children.swap(shown);
}

template <class Base>
std::optional<int> HtmlTag<Base>::firstBaseline() {
  for (const auto& box : this->m_boxes) {
    if (box->get_type() == litehtml::box_line) {
      if (const std::optional<int> baseline = lineBaseline(*box)) return baseline;
      continue;
    }
    litehtml::elements_vector blocks;
    box->get_elements(blocks);
    auto* block = blocks.empty() ? nullptr : dynamic_cast<LaidOutBlock*>(blocks.front().get());
    if (!block) continue;
    if (const std::optional<int> baseline = block->firstBaseline())
      return blocks.front()->get_position().y + *baseline;
  }
  return std::nullopt;
}

template class HtmlTag<litehtml::html_tag>;
template class HtmlTag<litehtml::el_body>;
template class HtmlTag<litehtml::el_table>;
template class HtmlTag<litehtml::el_td>;
template class HtmlTag<litehtml::el_image>;

}  // namespace platform::html
