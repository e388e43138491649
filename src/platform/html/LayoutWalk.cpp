/*
 * Finds where a laid-out page must not be cut and where an anchor sits, each in one walkLaidOut
 * pass whose lambda gathers the result by reference.
 */
#include "platform/html/LayoutWalk.h"

#include <litehtml/el_text.h>

#include "platform/html/LiteText.h"

namespace platform::html {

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
    // False only skips this element's children; those already pending are still visited, so this
    // check keeps the first top found.
    if (top) return false;
    if (!found) found = matches(el, _t("name")) || matches(el, _t("id"));
    // found stays set after a match, so a zero-height anchor takes the next box with height; with
    // none, the result is empty.
    if (found && box.height() > 0) top = box.top();
    return true;
  });
  return top;
}

}  // namespace platform::html
