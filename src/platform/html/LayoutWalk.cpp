#include "platform/html/LayoutWalk.h"

#include <litehtml/el_text.h>

#include "platform/html/FormElement.h"
#include "platform/html/HtmlContainer.h"
#include "platform/html/LiteText.h"

namespace platform::html {

namespace {

const litehtml::element* enclosingCell(const litehtml::element& el) {
  for (auto p = el.parent(); p; p = p->parent()) {
    if (p->get_display() == litehtml::display_table_cell) return p.get();
  }
  return nullptr;
}

// White space as it reads: one blank, except where the page keeps its spaces (line
// breaks show in the layout, not in the text).
QString shownText(const litehtml::element& el, const QString& text) {
  if (!text.trimmed().isEmpty()) return text;
  const auto ws = el.get_white_space();
  if (ws == litehtml::white_space_pre || ws == litehtml::white_space_pre_wrap) {
    QString kept = text;
    return kept.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
  }
  return QStringLiteral(" ");
}

}  // namespace

std::vector<TextFragment> textFragments(const litehtml::element::ptr& root) {
  std::vector<TextFragment> fragments;
  walkLaidOut(root, [&](litehtml::element& el, const QRect& box) {
    if (dynamic_cast<FormElement*>(&el)) return false;
    if (!dynamic_cast<litehtml::el_text*>(&el)) return true;
    litehtml::tstring text;
    el.get_text(text);
    fragments.push_back({box, shownText(el, fromLite(text)), &HtmlContainer::font(el.get_font()),
                         enclosingCell(el),
                         !el.skip() && el.get_visibility() == litehtml::visibility_visible});
    return false;
  });
  return fragments;
}

std::vector<Span> unbreakableSpans(const litehtml::element::ptr& root) {
  std::vector<Span> spans;
  walkLaidOut(root, [&](litehtml::element& el, const QRect& box) {
    const bool text = dynamic_cast<litehtml::el_text*>(&el) != nullptr;
    if (text && el.skip()) return false;  // a dropped space keeps a stale box
    if ((text || el.is_replaced()) && box.height() > 0)
      spans.push_back({box.top(), box.top() + box.height()});
    return !text && !el.is_replaced();
  });
  return spans;
}

std::optional<int> anchorTop(const litehtml::element::ptr& root, const QString& name) {
  const litehtml::tstring wanted = toLite(name);
  auto matches = [&](const litehtml::element& el, const litehtml::tchar_t* attribute) {
    const litehtml::tchar_t* value = el.get_attr(attribute);
    return value && !litehtml::t_strcasecmp(value, wanted.c_str());
  };
  bool found = false;
  std::optional<int> top;
  walkLaidOut(root, [&](litehtml::element& el, const QRect& box) {
    if (top) return false;
    if (!found) found = matches(el, _t("name")) || matches(el, _t("id"));
    if (found && box.height() > 0) top = box.top();
    return true;
  });
  return top;
}

}  // namespace platform::html
