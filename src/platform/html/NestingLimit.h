#pragma once
// What a page may ask of litehtml. litehtml walks the element tree recursively: its
// time grows with the square of the depth, with each level of tables nested in tables
// it multiplies, and deep enough the stack overflows. Its table grid holds a slot for
// every column of every row, so that large spans take memory in the gigabytes. And its
// parser keeps a copy of the open elements with every parse error it meets. So a page
// is parsed here first, and one that nests beyond the limits, asks for spans beyond
// them or has parse errors is written out again: clean, the elements beyond the depth
// giving way to their content, the spans clamped.
#include <QByteArray>

namespace platform::html {

struct PageLimits {
  int depth = 400;  // elements
  int tables = 8;   // tables inside tables
  int colspan = 1000;
  int rowspan = 65534;
  // Grid slots that spans may add over the cells of the page's tables; a table that
  // would go over it loses its spans.
  long long spanSlots = 250000;
};

// `html` (UTF-8) unchanged when it is clean and stays within the limits; otherwise the
// same page written out again within them.
QByteArray limitedPage(const QByteArray& html, const PageLimits& limits = {});

}  // namespace platform::html
