#pragma once
// Cutting a laid-out page into printer pages.
#include <QRect>
#include <vector>

#include "platform/html/LayoutWalk.h"

namespace platform {

class Printer;

// A printer page as data: dots per inch, the sheet and its printable area in printer
// pixels (the printable area relative to the sheet).
struct HtmlPageGeometry {
  int dpi = 300;
  QRect paperRect;
  QRect pageRect;

  static HtmlPageGeometry of(Printer& printer);
};

namespace html {

// A band of the page printed on one sheet.
struct PrintSlice {
  int top;
  int height;
};

// Bands of at most `pageHeight` rows covering `contentHeight` rows. A band ends above
// any span it would cut, unless the span starts at the band's top and is taller than
// a page.
std::vector<PrintSlice> slicePages(std::vector<Span> spans, int pageHeight, int contentHeight);

}  // namespace html

}  // namespace platform
