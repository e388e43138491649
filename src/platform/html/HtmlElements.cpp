#include "platform/html/HtmlElements.h"

#include <litehtml/litehtml.h>

#include <litehtml/el_space.h>

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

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

HtmlTable* enclosingTable(const litehtml::element& cell) {
  for (auto el = cell.parent(); el; el = el->parent()) {
    if (!t_strcmp(el->get_tagName(), _t("table"))) return dynamic_cast<HtmlTable*>(el.get());
  }
  return nullptr;
}

}  // namespace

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
  carriedAbove_.clear();
  const int width = HtmlTag::render(x, y, max_width, second_pass);
  // litehtml moves the rows below the captions as well as their cells, which stand in the
  // table's own frame: whatever walks down from a row to its cells (hit tests, the page's
  // extent) would count the captions twice, and more at each layout.
  if (m_grid)
    for (int row = 0; row < m_grid->rows_count(); ++row) m_grid->row(row).el_row->get_position().y = 0;
  addRowFractions();
  moveCaptionsBelow();
  return width;
}

// Browsers stack the rows of a table at fractions of a pixel, each as tall as the exact
// height of its tallest cell: the rows move down by the fractions added up from where a
// browser has the table's top, rounded, and a cell grows by what the rows it spans
// moved apart.
void HtmlTable::addRowFractions() {
  if (!m_grid) return;
  const int rows = m_grid->rows_count();
  std::vector<int> shifts(size_t(rows) + 1, 0);
  double carried = startFraction();
  for (int row = 0; row < rows; ++row) {
    carried += rowRemainder(row);
    shifts[size_t(row) + 1] = int(nearestWhole(carried));
  }
  for (int row = 0; row < rows; ++row) {
    m_grid->row(row).top += shifts[size_t(row)];
    m_grid->row(row).bottom += shifts[size_t(row) + 1];
    for (int col = 0; col < m_grid->cols_count(); ++col) {
      litehtml::table_cell* cell = m_grid->cell(col, row);
      if (!cell || !cell->el) continue;
      const size_t end = size_t(std::min(rows, row + std::max(1, cell->rowspan)));
      litehtml::position& pos = cell->el->get_position();
      pos.y += shifts[size_t(row)];
      pos.height += shifts[end] - shifts[size_t(row)];
    }
  }
  setHeightRemainder(carried - startFraction() - shifts.back());
  int fixed = 0;
  if (!get_predefined_height(fixed)) m_pos.height += shifts.back();
}

// What a row is taller in a browser than its whole pixels: the exact height of its
// tallest cell over that cell's whole one; nothing for a row or a cell of a set height.
double HtmlTable::rowRemainder(int row) {
  if (!m_grid->row(row).css_height.is_predefined()) return 0;
  int tallest = INT_MIN;
  double exact = INT_MIN;
  for (int col = 0; col < m_grid->cols_count(); ++col) {
    litehtml::table_cell* cell = m_grid->cell(col, row);
    auto* content = cell ? dynamic_cast<HtmlCell*>(cell->el.get()) : nullptr;
    if (!content || cell->rowspan > 1) continue;
    const int height = content->height() - content->get_position().height + content->contentHeight();
    const bool set = !content->get_css_height().is_predefined();
    tallest = std::max(tallest, height);
    exact = std::max(exact, height + (set ? 0 : content->heightRemainder()));
  }
  return tallest == INT_MIN ? 0 : exact - tallest;
}

int HtmlTable::rowOf(const litehtml::element& cell) {
  if (!m_grid) return -1;
  if (rowIndex_.size() != size_t(m_grid->rows_count())) {
    rowIndex_.clear();
    for (int row = 0; row < m_grid->rows_count(); ++row) rowIndex_[m_grid->row(row).el_row.get()] = row;
  }
  const auto found = rowIndex_.find(cell.parent().get());
  return found == rowIndex_.end() ? -1 : found->second;
}

double HtmlTable::fractionAboveCell(const litehtml::element& cell) {
  const int row = rowOf(cell);
  if (row < 0) return 0;
  // litehtml lays the cells out row by row: those above are as they will stay.
  if (carriedAbove_.empty()) carriedAbove_.push_back(startFraction());
  while (carriedAbove_.size() <= size_t(row))
    carriedAbove_.push_back(carriedAbove_.back() + rowRemainder(int(carriedAbove_.size()) - 1));
  const double carried = carriedAbove_[size_t(row)];
  return carried - nearestWhole(carried);
}

void HtmlTable::cellLaidOut(const litehtml::element& cell) {
  const int row = rowOf(cell);
  if (row >= 0 && carriedAbove_.size() > size_t(row) + 1) carriedAbove_.resize(size_t(row) + 1);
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

const litehtml::style& HtmlTable::cellStyle() {
  if (cellStyle_) return *cellStyle_;
  litehtml::style& style = cellStyle_.emplace();
  if (const tchar_t* padding = get_attr(_t("cellpadding")))
    addStyle(*this, style, _t("padding"), pixels(t_atoi(padding)));
  const tchar_t* border = get_attr(_t("border"));
  if (border && attributeNumber(border) > 0) {
    addStyle(*this, style, _t("border-width"), _t("1px"));
    addStyle(*this, style, _t("border-style"), _t("inset"));
    const tchar_t* color = get_attr(_t("bordercolor"));
    addStyle(*this, style, _t("border-color"), color ? color : _t("gray"));
  }
  return style;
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
  // A table's cells all take the same from it: parsed once, it is copied to each.
  if (HtmlTable* table = enclosingTable(*this)) m_style.combine(table->cellStyle());
}

int HtmlCell::render(int x, int y, int max_width, bool second_pass) {
  int width = HtmlTag::render(x, y, max_width, second_pass);
  // A cell that its content makes wider than it was laid out at ends up that wide, and
  // litehtml would keep the lines it broke at the narrower width. (A width of 1 asks
  // for the narrowest the content can be, which is always wider.)
  if (width > max_width && max_width > 1) width = HtmlTag::render(x, y, width, second_pass);
  contentHeight_ = m_pos.height;
  if (HtmlTable* table = enclosingTable(*this)) table->cellLaidOut(*this);
  return width;
}

double HtmlCell::fractionAtTop() {
  HtmlTable* table = enclosingTable(*this);
  return table ? table->fractionAboveCell(*this) : 0;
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
  litehtml::font_metrics fm;
  litehtml::list_marker marker;
  marker.font = get_font(&fm);
  marker.color = get_color(_t("color"), true, litehtml::web_color(0, 0, 0));
  marker.marker_type = m_list_style_type;
  marker.index = index_;
  marker.baseurl = nullptr;
  const int baseline = content.y + firstBaseline().value_or(fm.ascent);
  const int start =
      content.x + (m_list_style_position == litehtml::list_style_position_inside ? m_font_size : 0);
  const int space = HtmlContainer::font(marker.font).metrics.horizontalAdvance(QLatin1Char(' '));
  litehtml::document_container& container = *get_document()->container();
  if (const tchar_t* image = get_style_property(_t("list-style-image"), true, nullptr)) {
    litehtml::css::parse_css_url(image, marker.image);
    marker.baseurl = get_style_property(_t("list-style-image-baseurl"), true, nullptr);
    litehtml::size size;
    container.get_image_size(marker.image.c_str(), marker.baseurl, size);
    marker.pos =
        litehtml::position(start - space - size.width, baseline - size.height, size.width, size.height);
    container.draw_list_marker(hdc, marker);
  } else if (m_list_style_type >= litehtml::list_style_type_armenian) {
    const tstring text = numberText();
    const int width = HtmlContainer::font(marker.font).metrics.horizontalAdvance(fromLite(text));
    container.draw_text(hdc, text.c_str(), marker.font, marker.color,
                        litehtml::position(start - space - width, baseline - fm.ascent, width, fm.height));
  } else {
    const int offset = fm.ascent * 2 / 3;
    const int side = (offset + 1) / 2;
    marker.pos = litehtml::position(start - offset - 7, baseline - fm.ascent + 3 * (fm.ascent - offset) / 2,
                                    side, side);
    container.draw_list_marker(hdc, marker);
  }
}

// The item's number in the list's kind of numbering, with its full stop; decimal for
// the kinds litehtml cannot spell.
tstring HtmlListItem::numberText() {
  tstring text = get_list_marker_text(index_);
  if (text.empty()) text = t_to_string(index_);
  return text + _t(".");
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
