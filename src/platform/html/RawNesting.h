#pragma once
// A first, quick pass over a page's tags before it is parsed: the HTML parser looks
// through every open element at many tags, so that a page nested tens of thousands
// deep takes minutes just to parse. The pass follows how deep the parser will nest,
// closing what it closes on its own (paragraphs, list items, table cells), and leaves
// out the tags that would open elements deeper than a cap, with their closing tags.
// It only has to be near: the parsed tree is bounded exactly afterwards.
#include <QByteArray>

namespace platform::html {

// `html` unchanged when no element would open deeper than `depth`.
QByteArray withoutDeepTags(const QByteArray& html, int depth);

}  // namespace platform::html
