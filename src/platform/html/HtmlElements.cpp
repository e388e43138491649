#include "platform/html/HtmlElements.h"

#include <litehtml/litehtml.h>

#include <litehtml/el_space.h>

#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/html/HtmlContainer.h"
#include "platform/html/LiteText.h"

namespace platform::html {

using litehtml::tchar_t;
using litehtml::tstring;

namespace {

tstring url(const tchar_t* file) {
  return _t("url('") + tstring(file) + _t("')");
}

tstring pixels(int value) {
  return t_to_string(value) + _t("px");
}

// A bare number of pixels in an attribute ("5") as a CSS length ("5px"); a length
// with a unit or a percentage stays as it is.
tstring length(const tchar_t* value) {
  const tstring text = value;
  if (!text.empty() && (text.back() == _t('%') || !litehtml::t_isdigit(text.back()))) return text;
  return pixels(t_atoi(value));
}

// The number an attribute stands for; a present attribute without a value counts as 1
// (<table border>).
int attributeNumber(const tchar_t* value) {
  return *value ? t_atoi(value) : 1;
}

tstring lowered(const tchar_t* value) {
  tstring text = value;
  litehtml::lcase(text);
  litehtml::trim(text);
  return text;
}

void addStyle(litehtml::html_tag& el, litehtml::style& style, const tchar_t* name, const tstring& value) {
  style.add_property(name, value.c_str(), nullptr, false, &el);
}

litehtml::element::ptr enclosingTable(const litehtml::element& cell) {
  for (auto el = cell.parent(); el; el = el->parent()) {
    if (!t_strcmp(el->get_tagName(), _t("table"))) return el;
  }
  return nullptr;
}

HtmlContainer& containerOf(const litehtml::element& el) {
  return static_cast<HtmlContainer&>(*el.get_document()->container());
}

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
template <class Base>
void HtmlTag<Base>::roundLineHeight() {
  litehtml::css_length height;
  height.fromString(this->get_style_property(_t("line-height"), true, _t("normal")), _t("normal"));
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

template <class Base>
std::optional<double> HtmlTag<Base>::exactLineHeight() const {
  litehtml::css_length height;
  height.fromString(this->get_style_property(_t("line-height"), true, _t("normal")), _t("normal"));
  if (height.is_predefined()) return std::nullopt;
  switch (height.units()) {
    case litehtml::css_units_none:
    case litehtml::css_units_em:
      return height.val() * this->m_font_size;
    case litehtml::css_units_percentage:
      return height.val() * this->m_font_size / 100;
    case litehtml::css_units_px:
      return height.val();
    default:
      return std::nullopt;
  }
}

// Browsers set lines of a line height like 1.45 at fractions of a pixel, each line a
// little lower than litehtml's whole pixels set it; the lines and what follows them
// move down by the fractions added up, rounded.
template <class Base>
void HtmlTag<Base>::addLineHeightFractions() {
  const std::optional<double> exact = exactLineHeight();
  const double excess = exact ? *exact - this->m_line_height : 0;
  double carried = 0;
  int shift = 0;
  for (const auto& box : this->m_boxes) {
    if (shift) box->y_shift(shift);
    if (box->get_type() == litehtml::box_line) {
      carried += box->height() == this->m_line_height ? excess : shiftedRemainder(*box);
    } else {
      litehtml::elements_vector blocks;
      box->get_elements(blocks);
      if (const auto* block =
              blocks.empty() ? nullptr : dynamic_cast<const LaidOutBlock*>(blocks.front().get()))
        carried += block->heightRemainder();
    }
    shift = int(std::lround(carried));
  }
  heightRemainder_ = carried - shift;
  liftFollowing(-shift);
}

// Of the room a line height leaves around the text, browsers put the smaller half above
// it; litehtml puts the larger half there, and counts the font's line gap in.
template <class Base>
void HtmlTag<Base>::splitLeadingAsBrowsers() {
  if (!this->m_font) return;
  const QFontMetrics& metrics = HtmlContainer::font(this->m_font).metrics;
  const int room = this->m_line_height - metrics.lineSpacing();
  const double exactRoom = exactLineHeight().value_or(this->m_line_height) - metrics.lineSpacing();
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

void HtmlAligned::parse_attributes() {
  if (const tchar_t* align = get_attr(_t("align"))) {
    const tstring value = lowered(align);
    addStyle(*this, m_style, _t("text-align"), value == _t("middle") ? tstring(_t("center")) : value);
  }
  HtmlGeneric::parse_attributes();
}

void HtmlBody::parse_attributes() {
  if (const tchar_t* color = get_attr(_t("bgcolor"))) addStyle(*this, m_style, _t("background-color"), color);
  if (const tchar_t* color = get_attr(_t("text"))) addStyle(*this, m_style, _t("color"), color);
  if (const tchar_t* image = get_attr(_t("background")))
    addStyle(*this, m_style, _t("background-image"), url(image));
  // Links are other elements: their colour can only come from a rule, added before the
  // page's own style sheets are parsed so that those still override it.
  if (const tchar_t* color = get_attr(_t("link")))
    get_document()->add_stylesheet((_t("a[href] { color: ") + tstring(color) + _t(" }")).c_str(), nullptr,
                                   nullptr);
  HtmlTag::parse_attributes();
}

void HtmlTable::parse_attributes() {
  HtmlTag::parse_attributes();
  if (const tchar_t* height = get_attr(_t("height"))) addStyle(*this, m_style, _t("height"), length(height));
  if (const tchar_t* image = get_attr(_t("background")))
    addStyle(*this, m_style, _t("background-image"), url(image));
  if (const tchar_t* color = get_attr(_t("bordercolor"))) addStyle(*this, m_style, _t("border-color"), color);
  if (const tchar_t* border = get_attr(_t("border"))) {
    const int width = attributeNumber(border);
    addStyle(*this, m_style, _t("border-width"), pixels(width));
    addStyle(*this, m_style, _t("border-style"), width > 0 ? _t("outset") : _t("none"));
  }
  // A table aligned left or right stands at that side with the text flowing beside it.
  if (const tchar_t* align = get_attr(_t("align"))) {
    const tstring side = lowered(align);
    if (side == _t("left") || side == _t("right")) addStyle(*this, m_style, _t("float"), side);
  }
}

void HtmlTable::parse_styles(bool is_reparse) {
  HtmlTag::parse_styles(is_reparse);
  // As in the browsers these pages were written for, <center> and <div align="center">
  // centre the tables in them, not only the text.
  const auto container = parent();
  if (!container || get_attr(_t("align")) || m_style.get_property(_t("margin-left")) ||
      m_style.get_property(_t("margin-right")))
    return;
  const tchar_t* align = container->get_style_property(_t("text-align"), true, _t("left"));
  if (t_strcmp(align, _t("center"))) return;
  m_css_margins.left.predef(0);  // 0 is "auto" among the predefined margin values
  m_css_margins.right.predef(0);
}

bool HtmlTable::get_predefined_height(int& p_height) const {
  if (HtmlTag::get_predefined_height(p_height)) return true;
  if (m_css_height.is_predefined() || m_css_height.units() != litehtml::css_units_percentage) return false;
  // Pages without a doctype make the body as tall as the view, and a percentage of a
  // block without a height of its own is one of the body's.
  for (auto el = parent(); el; el = el->parent()) {
    if (el->get_display() == litehtml::display_table_cell) return false;
    if (!el->is_body()) continue;
    litehtml::position view;
    get_document()->container()->get_client_rect(view);
    int outside = el->content_margins_height();
    if (const auto root = el->parent()) outside += root->content_margins_height();
    p_height = m_css_height.calc_percent(view.height - outside);
    return true;
  }
  return false;
}

int HtmlTable::render(int x, int y, int max_width, bool second_pass) {
  const int width = HtmlTag::render(x, y, max_width, second_pass);
  // litehtml moves the rows below the captions as well as their cells, which stand in the
  // table's own frame: whatever walks down from a row to its cells (hit tests, the page's
  // extent) would count the captions twice, and more at each layout.
  if (m_grid)
    for (int row = 0; row < m_grid->rows_count(); ++row) m_grid->row(row).el_row->get_position().y = 0;
  moveCaptionsBelow();
  return width;
}

// litehtml puts every caption above the table; those asked to go below go there.
void HtmlTable::moveCaptionsBelow() {
  bottomCaptionsHeight_ = 0;
  if (!m_grid) return;
  int above = -border_top(), below = 0;
  const int rowsHeight = m_pos.height - m_grid->captions_height();
  std::vector<litehtml::element::ptr> bottom;
  for (const auto& caption : m_grid->captions()) {
    if (litehtml::t_strcasecmp(caption->get_style_property(_t("caption-side"), false, _t("top")),
                               _t("bottom"))) {
      caption->get_position().y += above - caption->top();
      above += caption->height();
      continue;
    }
    bottom.push_back(caption);
    below += caption->height();
  }
  if (bottom.empty()) return;
  const int top = above + border_top();
  for (int row = 0; row < m_grid->rows_count(); ++row) {
    for (int col = 0; col < m_grid->cols_count(); ++col)
      if (litehtml::table_cell* cell = m_grid->cell(col, row); cell->el) cell->el->get_position().y -= below;
  }
  int next = top + rowsHeight + border_bottom();
  for (const auto& caption : bottom) {
    caption->get_position().y = next + caption->content_margins_top();
    next += caption->height();
  }
  m_grid->captions_height(top);
  bottomCaptionsHeight_ = below;
}

void HtmlTable::draw_background(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) {
  // The frame and the background go round the rows only, not round the captions below.
  m_pos.height -= bottomCaptionsHeight_;
  HtmlTag::draw_background(hdc, x, y, clip);
  m_pos.height += bottomCaptionsHeight_;
}

void HtmlCaption::parse_attributes() {
  if (const tchar_t* align = get_attr(_t("align"))) {
    const tstring side = lowered(align);
    if (side == _t("top") || side == _t("bottom")) addStyle(*this, m_style, _t("caption-side"), side);
  }
  HtmlGeneric::parse_attributes();
}

void HtmlCell::parse_attributes() {
  HtmlTag::parse_attributes();
  if (const tchar_t* height = get_attr(_t("height"))) addStyle(*this, m_style, _t("height"), length(height));
  if (get_attr(_t("nowrap"))) addStyle(*this, m_style, _t("white-space"), _t("nowrap"));
  const auto table = enclosingTable(*this);
  if (!table) return;
  if (const tchar_t* padding = table->get_attr(_t("cellpadding")))
    addStyle(*this, m_style, _t("padding"), pixels(t_atoi(padding)));
  const tchar_t* border = table->get_attr(_t("border"));
  if (border && attributeNumber(border) > 0) {
    addStyle(*this, m_style, _t("border-width"), _t("1px"));
    addStyle(*this, m_style, _t("border-style"), _t("inset"));
    const tchar_t* color = table->get_attr(_t("bordercolor"));
    addStyle(*this, m_style, _t("border-color"), color ? color : _t("gray"));
  }
}

int HtmlCell::render(int x, int y, int max_width, bool second_pass) {
  const int width = HtmlTag::render(x, y, max_width, second_pass);
  // A cell that its content makes wider than it was laid out at ends up that wide, and
  // litehtml would keep the lines it broke at the narrower width. (A width of 1 asks
  // for the narrowest the content can be, which is always wider.)
  if (width <= max_width || max_width <= 1) return width;
  return HtmlTag::render(x, y, width, second_pass);
}

void HtmlImage::parse_attributes() {
  HtmlTag::parse_attributes();
  if (const tchar_t* align = get_attr(_t("align"))) {
    const tstring value = lowered(align);
    if (value == _t("left") || value == _t("right")) {
      addStyle(*this, m_style, _t("float"), value);
    } else if (value == _t("middle") || value == _t("absmiddle")) {
      addStyle(*this, m_style, _t("vertical-align"), _t("middle"));
    } else if (value == _t("top") || value == _t("texttop")) {
      addStyle(*this, m_style, _t("vertical-align"), _t("top"));
    }
  }
  if (const tchar_t* border = get_attr(_t("border"))) {
    addStyle(*this, m_style, _t("border-width"), pixels(t_atoi(border)));
    addStyle(*this, m_style, _t("border-style"), _t("solid"));
  }
  // Browsers keep the text flowing round a picture 3 pixels away from it.
  const tstring floated = lowered(get_attr(_t("align"), _t("")));
  if (floated == _t("left")) addStyle(*this, m_style, _t("margin-right"), _t("3px"));
  if (floated == _t("right")) addStyle(*this, m_style, _t("margin-left"), _t("3px"));
  if (const tchar_t* space = get_attr(_t("hspace"))) {
    addStyle(*this, m_style, _t("margin-left"), pixels(t_atoi(space)));
    addStyle(*this, m_style, _t("margin-right"), pixels(t_atoi(space)));
  }
  if (const tchar_t* space = get_attr(_t("vspace"))) {
    addStyle(*this, m_style, _t("margin-top"), pixels(t_atoi(space)));
    addStyle(*this, m_style, _t("margin-bottom"), pixels(t_atoi(space)));
  }
}

// In old pages a line that holds pictures and no text is only as tall as its pictures:
// browsers leave out the room the block's font would keep below them.
int HtmlImage::get_base_line() {
  const int base = HtmlTag::get_base_line();
  if (containerOf(*this).documentMode() == DocumentMode::Standards || !m_box || !is_inline_box() ||
      m_vertical_align != litehtml::va_baseline || m_box->get_type() != litehtml::box_line)
    return base;
  litehtml::elements_vector items;
  m_box->get_elements(items);
  const bool text = std::any_of(items.begin(), items.end(), [](const litehtml::element::ptr& item) {
    return !item->skip() && item->get_display() == litehtml::display_inline_text && !item->is_white_space();
  });
  if (text) return base;
  for (auto block = parent(); block; block = block->parent()) {
    if (block->get_display() == litehtml::display_inline) continue;
    litehtml::font_metrics fm;
    block->get_font(&fm);
    return fm.base_line();
  }
  return base;
}

void HtmlImage::draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) {
  HtmlContainer& container = containerOf(*this);
  if (container.hasPicture(get_attr(_t("src"), _t("")))) {
    HtmlTag::draw(hdc, x, y, clip);
    return;
  }
  litehtml::position box = m_pos;
  box.x += x;
  box.y += y;
  if (!box.does_intersect(clip)) return;
  container.drawMissingPicture(hdc, box, fromLite(get_attr(_t("alt"), _t(""))), m_font,
                               get_color(_t("color"), true, litehtml::web_color(0, 0, 0)));
}

void HtmlFontTag::parse_attributes() {
  if (const tchar_t* color = get_attr(_t("color"))) addStyle(*this, m_style, _t("color"), color);
  if (const tchar_t* face = get_attr(_t("face"))) addStyle(*this, m_style, _t("font-family"), face);
  if (const tchar_t* size = get_attr(_t("size"))) {
    const tstring text = lowered(size);
    if (!text.empty() && (text[0] == _t('+') || text[0] == _t('-') || litehtml::t_isdigit(text[0]))) {
      const bool relative = text[0] == _t('+') || text[0] == _t('-');
      const int step = std::clamp((relative ? 3 : 0) + t_atoi(text.c_str()), 1, 7);
      static const tchar_t* const keywords[] = {_t("x-small"), _t("small"),   _t("medium"),
                                                _t("large"),   _t("x-large"), _t("xx-large")};
      // Size 7 is half again as large as 6; CSS 2 has no keyword for it.
      const int medium = get_document()->container()->get_default_font_size();
      addStyle(*this, m_style, _t("font-size"), step < 7 ? tstring(keywords[step - 1]) : pixels(medium * 3));
    }
  }
  HtmlGeneric::parse_attributes();
}

void HtmlBreak::parse_attributes() {
  if (const tchar_t* clear = get_attr(_t("clear"))) {
    const tstring side = lowered(clear);
    if (side == _t("all") || side == _t("both"))
      m_style.add_property(_t("clear"), _t("both"), nullptr, false, this);
    if (side == _t("left") || side == _t("right"))
      m_style.add_property(_t("clear"), side.c_str(), nullptr, false, this);
  }
  el_break::parse_attributes();
}

void HtmlRule::parse_attributes() {
  if (const tchar_t* align = get_attr(_t("align"))) {
    const tstring side = lowered(align);
    addStyle(*this, m_style, _t("margin-left"), side == _t("left") ? _t("0") : _t("auto"));
    addStyle(*this, m_style, _t("margin-right"), side == _t("right") ? _t("0") : _t("auto"));
  }
  if (const tchar_t* width = get_attr(_t("width"))) addStyle(*this, m_style, _t("width"), length(width));
  if (const tchar_t* size = get_attr(_t("size"))) {
    // The size counts the line's two border pixels.
    const int height = t_atoi(size);
    if (height <= 1) addStyle(*this, m_style, _t("border-bottom-width"), _t("0"));
    if (height > 1) addStyle(*this, m_style, _t("height"), pixels(height - 2));
  }
  const tchar_t* color = get_attr(_t("color"));
  if (color || get_attr(_t("noshade"))) {
    addStyle(*this, m_style, _t("border-style"), _t("solid"));
    addStyle(*this, m_style, _t("border-color"), color ? color : _t("darkgray"));
    addStyle(*this, m_style, _t("background-color"), color ? color : _t("darkgray"));
  }
  HtmlGeneric::parse_attributes();
}

namespace {

// The list-style-type a list's or an item's type attribute stands for; letter case
// tells "a" from "A" and "i" from "I".
const tchar_t* listStyleType(const tchar_t* type) {
  const tstring value = type;
  if (value == _t("1")) return _t("decimal");
  if (value == _t("a")) return _t("lower-alpha");
  if (value == _t("A")) return _t("upper-alpha");
  if (value == _t("i")) return _t("lower-roman");
  if (value == _t("I")) return _t("upper-roman");
  const tstring shape = lowered(type);
  if (shape == _t("disc")) return _t("disc");
  if (shape == _t("circle")) return _t("circle");
  if (shape == _t("square")) return _t("square");
  return nullptr;
}

void addListStyleType(litehtml::html_tag& el, litehtml::style& style) {
  const tchar_t* type = el.get_attr(_t("type"));
  if (const tchar_t* kind = type ? listStyleType(type) : nullptr)
    addStyle(el, style, _t("list-style-type"), kind);
}

}  // namespace

void HtmlList::parse_attributes() {
  addListStyleType(*this, m_style);
  HtmlGeneric::parse_attributes();
}

void HtmlListItem::parse_attributes() {
  addListStyleType(*this, m_style);
  HtmlGeneric::parse_attributes();
}

int HtmlListItem::render(int x, int y, int max_width, bool second_pass) {
  if (!numbered_) number();
  return HtmlGeneric::render(x, y, max_width, second_pass);
}

// Items count from the list's start; an item's value sets the count for it and those
// after it.
void HtmlListItem::number() {
  numbered_ = true;
  const auto list = parent();
  if (!list) return;
  const tchar_t* start = list->get_attr(_t("start"));
  int next = start ? t_atoi(start) : 1;
  for (size_t i = 0; i < list->get_children_count(); ++i) {
    const auto child = list->get_child(int(i));
    if (t_strcmp(child->get_tagName(), _t("li"))) continue;
    if (const tchar_t* value = child->get_attr(_t("value"))) next = t_atoi(value);
    if (child.get() == this) {
      index_ = next;
      return;
    }
    ++next;
  }
}

void HtmlListItem::draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) {
  draw_background(hdc, x, y, clip);
  if (m_display != litehtml::display_list_item || m_list_style_type == litehtml::list_style_type_none) return;
  litehtml::position content = m_pos;
  content.x += x;
  content.y += y;
  drawMarker(hdc, content);
}

// The marker stands left of the item on the baseline of its first line, however tall
// that line is: a number with its full stop one space before the text, a bullet as
// large and as high as browsers draw it for the item's font.
void HtmlListItem::drawMarker(litehtml::uint_ptr hdc, const litehtml::position& content) {
  litehtml::document_container& container = *get_document()->container();
  litehtml::font_metrics fm;
  const litehtml::uint_ptr font = get_font(&fm);
  const int baseline = content.y + firstBaseline().value_or(fm.ascent);
  const int start =
      content.x + (m_list_style_position == litehtml::list_style_position_inside ? m_font_size : 0);
  litehtml::list_marker marker;
  marker.color = get_color(_t("color"), true, litehtml::web_color(0, 0, 0));
  marker.marker_type = m_list_style_type;
  marker.font = font;
  marker.index = index_;
  marker.baseurl = nullptr;
  if (const tchar_t* image = get_style_property(_t("list-style-image"), true, nullptr)) {
    litehtml::css::parse_css_url(image, marker.image);
    marker.baseurl = get_style_property(_t("list-style-image-baseurl"), true, nullptr);
    litehtml::size size;
    container.get_image_size(marker.image.c_str(), marker.baseurl, size);
    const int space = HtmlContainer::font(font).metrics.horizontalAdvance(QLatin1Char(' '));
    marker.pos =
        litehtml::position(start - space - size.width, baseline - size.height, size.width, size.height);
    container.draw_list_marker(hdc, marker);
    return;
  }
  if (m_list_style_type >= litehtml::list_style_type_armenian) {
    tstring text = get_list_marker_text(index_);
    if (text.empty()) text = t_to_string(index_);
    text += _t(".");
    const QFontMetrics& metrics = HtmlContainer::font(font).metrics;
    const int width = metrics.horizontalAdvance(fromLite(text));
    const int right = start - metrics.horizontalAdvance(QLatin1Char(' '));
    container.draw_text(hdc, text.c_str(), font, marker.color,
                        litehtml::position(right - width, baseline - fm.ascent, width, fm.height));
    return;
  }
  const int offset = fm.ascent * 2 / 3;
  const int side = (offset + 1) / 2;
  marker.pos =
      litehtml::position(start - offset - 7, baseline - fm.ascent + 3 * (fm.ascent - offset) / 2, side, side);
  container.draw_list_marker(hdc, marker);
}

namespace {

// Tabs of a <pre> become spaces up to the next column that is a multiple of 8; the
// column counts on through the elements inside.
void expandTabs(litehtml::html_tag& el, int& column) {
  litehtml::elements_vector& children = el.children();
  for (size_t i = 0; i < children.size(); ++i) {
    const litehtml::element::ptr child = children[i];
    if (child->get_display() != litehtml::display_inline_text) {
      if (auto* tag = dynamic_cast<litehtml::html_tag*>(child.get())) expandTabs(*tag, column);
      continue;
    }
    tstring text;
    child->get_text(text);
    if (text == _t("\n")) {
      column = 0;
      continue;
    }
    if (text != _t("\t")) {
      column += int(fromLite(text).size());
      continue;
    }
    const int spaces = 8 - column % 8;
    column += spaces;
    children.erase(children.begin() + std::ptrdiff_t(i));
    for (int s = 0; s < spaces; ++s) {
      auto space = std::make_shared<litehtml::el_space>(_t(" "), el.get_document());
      space->parent(el.shared_from_this());
      space->parse_styles(false);
      children.insert(children.begin() + std::ptrdiff_t(i + size_t(s)), space);
    }
    i += size_t(spaces) - 1;
  }
}

}  // namespace

void HtmlPre::parse_styles(bool is_reparse) {
  HtmlGeneric::parse_styles(is_reparse);
  int column = 0;
  expandTabs(*this, column);
}

}  // namespace platform::html
