#include "platform/html/HtmlElements.h"

#include <litehtml/litehtml.h>

#include "platform/html/HtmlContainer.h"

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

// A bare number of pixels in an attribute ("5") as a CSS length ("5px").
tstring pixels(const tchar_t* value) {
  return pixels(t_atoi(value));
}

// The number an attribute stands for; a present attribute without a value counts as 1
// (<table border>).
int attributeNumber(const tchar_t* value) {
  return *value ? t_atoi(value) : 1;
}

litehtml::element::ptr enclosingTable(const litehtml::element& cell) {
  for (auto el = cell.parent(); el; el = el->parent()) {
    if (!t_strcmp(el->get_tagName(), _t("table"))) return el;
  }
  return nullptr;
}

}  // namespace

void HtmlBody::parse_attributes() {
  if (const tchar_t* color = get_attr(_t("bgcolor")))
    m_style.add_property(_t("background-color"), color, nullptr, false, this);
  if (const tchar_t* color = get_attr(_t("text")))
    m_style.add_property(_t("color"), color, nullptr, false, this);
  if (const tchar_t* image = get_attr(_t("background")))
    m_style.add_property(_t("background-image"), url(image).c_str(), nullptr, false, this);
  // Links are other elements: their colour can only come from a rule, added before the
  // page's own style sheets are parsed so that those still override it.
  if (const tchar_t* color = get_attr(_t("link")))
    get_document()->add_stylesheet((_t("a[href] { color: ") + tstring(color) + _t(" }")).c_str(), nullptr,
                                   nullptr);
  el_body::parse_attributes();
}

void HtmlTable::parse_attributes() {
  el_table::parse_attributes();
  if (const tchar_t* height = get_attr(_t("height")))
    m_style.add_property(_t("height"), height, nullptr, false, this);
  if (const tchar_t* image = get_attr(_t("background")))
    m_style.add_property(_t("background-image"), url(image).c_str(), nullptr, false, this);
  if (const tchar_t* color = get_attr(_t("bordercolor")))
    m_style.add_property(_t("border-color"), color, nullptr, false, this);
  if (const tchar_t* border = get_attr(_t("border"))) {
    const int width = attributeNumber(border);
    m_style.add_property(_t("border-width"), pixels(width).c_str(), nullptr, false, this);
    m_style.add_property(_t("border-style"), width > 0 ? _t("outset") : _t("none"), nullptr, false, this);
  }
}

void HtmlTable::parse_styles(bool is_reparse) {
  el_table::parse_styles(is_reparse);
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

void HtmlCell::parse_attributes() {
  el_td::parse_attributes();
  if (const tchar_t* height = get_attr(_t("height")))
    m_style.add_property(_t("height"), height, nullptr, false, this);
  if (get_attr(_t("nowrap"))) m_style.add_property(_t("white-space"), _t("nowrap"), nullptr, false, this);
  const auto table = enclosingTable(*this);
  if (!table) return;
  if (const tchar_t* padding = table->get_attr(_t("cellpadding")))
    m_style.add_property(_t("padding"), pixels(padding).c_str(), nullptr, false, this);
  const tchar_t* border = table->get_attr(_t("border"));
  if (border && attributeNumber(border) > 0) {
    m_style.add_property(_t("border-width"), _t("1px"), nullptr, false, this);
    m_style.add_property(_t("border-style"), _t("inset"), nullptr, false, this);
    const tchar_t* color = table->get_attr(_t("bordercolor"));
    m_style.add_property(_t("border-color"), color ? color : _t("gray"), nullptr, false, this);
  }
}

void HtmlImage::parse_attributes() {
  el_image::parse_attributes();
  if (const tchar_t* align = get_attr(_t("align"))) {
    tstring value = align;
    litehtml::lcase(value);
    if (value == _t("left") || value == _t("right")) {
      m_style.add_property(_t("float"), value.c_str(), nullptr, false, this);
    } else if (value == _t("middle") || value == _t("absmiddle")) {
      m_style.add_property(_t("vertical-align"), _t("middle"), nullptr, false, this);
    } else if (value == _t("top") || value == _t("texttop")) {
      m_style.add_property(_t("vertical-align"), _t("top"), nullptr, false, this);
    }
  }
  if (const tchar_t* border = get_attr(_t("border"))) {
    m_style.add_property(_t("border-width"), pixels(border).c_str(), nullptr, false, this);
    m_style.add_property(_t("border-style"), _t("solid"), nullptr, false, this);
  }
  if (const tchar_t* space = get_attr(_t("hspace"))) {
    m_style.add_property(_t("margin-left"), pixels(space).c_str(), nullptr, false, this);
    m_style.add_property(_t("margin-right"), pixels(space).c_str(), nullptr, false, this);
  }
  if (const tchar_t* space = get_attr(_t("vspace"))) {
    m_style.add_property(_t("margin-top"), pixels(space).c_str(), nullptr, false, this);
    m_style.add_property(_t("margin-bottom"), pixels(space).c_str(), nullptr, false, this);
  }
}

void HtmlImage::draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) {
  auto& container = static_cast<HtmlContainer&>(*get_document()->container());
  if (container.hasPicture(get_attr(_t("src"), _t("")))) {
    el_image::draw(hdc, x, y, clip);
    return;
  }
  litehtml::position box = m_pos;
  box.x += x;
  box.y += y;
  if (box.does_intersect(clip)) container.drawMissingPicture(hdc, box);
}

}  // namespace platform::html
