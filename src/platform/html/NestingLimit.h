#pragma once
// litehtml walks the element tree recursively: its time grows with the square of the
// depth, and with each level of tables nested in tables it multiplies. A page nested
// beyond what any textbook does would hang the viewer or overflow the stack, so it is
// flattened: elements below the limits give way to their content.
#include <QByteArray>

namespace platform::html {

struct NestingLimits {
  int depth = 400;  // elements
  int tables = 8;   // tables inside tables
};

// `html` (UTF-8) unchanged when it stays within the limits; otherwise the same page
// written out again without the tags of the elements beyond them.
QByteArray limitNesting(const QByteArray& html, NestingLimits limits = {});

}  // namespace platform::html
