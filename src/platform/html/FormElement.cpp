/*
 * Gives litehtml a box of the size measured on the Qt widget. setWidgetSize has to come before the
 * layout, because render only reads what it stored. A width or height from the page's style takes
 * precedence over the measured one.
 */
#include "platform/html/FormElement.h"

#include <litehtml/litehtml.h>

#include "platform/html/LiteText.h"

namespace platform::html {

FormElement::FormElement(const std::shared_ptr<litehtml::document>& doc, litehtml::string_map attributes)
    : html_tag(doc), attributes_(std::move(attributes)) {}

QString FormElement::formType() const {
  const QString tag = fromLite(get_tagName());
  const bool button = tag == QLatin1String("button");
  // A type attribute on a select or textarea is ignored.
  if (tag != QLatin1String("input") && !button) return tag;
  const QString type = fromLite(get_attr(_t("type"), _t(""))).trimmed().toLower();
  if (!type.isEmpty()) return type;
  return button ? QStringLiteral("submit") : QStringLiteral("text");
}

QString FormElement::textContent() const {
  litehtml::tstring text;
  const_cast<FormElement*>(this)->get_text(text);
  return fromLite(text);
}

void FormElement::setWidgetSize(QSize size, int baseline) {
  widgetSize_ = size;
  baseline_ = baseline;
}

void FormElement::parse_attributes() {
  if (formType() == QLatin1String("hidden"))
    m_style.add_property(_t("display"), _t("none"), nullptr, false, this);
  html_tag::parse_attributes();
}

void FormElement::get_content_size(litehtml::size& sz, int max_width) {
  sz.width = widgetSize_.width();
  sz.height = widgetSize_.height();
}

int FormElement::render(int x, int y, int max_width, bool second_pass) {
  calc_outlines(max_width);
  m_pos.move_to(x, y);
  const auto doc = get_document();
  // A percentage is taken of max_width: 50% of 400 gives 200.
  m_pos.width =
      m_css_width.is_predefined() ? widgetSize_.width() : doc->cvt_units(m_css_width, m_font_size, max_width);
  m_pos.height =
      m_css_height.is_predefined() ? widgetSize_.height() : doc->cvt_units(m_css_height, m_font_size);
  calc_auto_margins(max_width);
  // m_pos is the content box, so it moves in by margin, border and padding: with 5 in all on the
  // left, x 10 becomes 15. The width returned includes both sides.
  m_pos.x += content_margins_left();
  m_pos.y += content_margins_top();
  return m_pos.width + content_margins_left() + content_margins_right();
}

}  // namespace platform::html
