#pragma once
// Laying a page out for printer pages and cutting it into them.
#include <QPageLayout>
#include <QRect>
#include <QSize>
#include <vector>

#include "platform/html/LayoutWalk.h"

namespace platform {

class Printer;

// A printer page as data: dots per inch, the sheet and its printable area in printer
// pixels (the printable area relative to the sheet).
struct HtmlPageGeometry {
  HtmlPageGeometry() = default;
  HtmlPageGeometry(int dpi, const QRect& paperRect, const QRect& pageRect,
                   const QSizeF& pageSizeMillimetres = {})
      : dpi(dpi), paperRect(paperRect), pageRect(pageRect), pageSizeMillimetres(pageSizeMillimetres) {}

  int dpi = 300;
  QRect paperRect;
  QRect pageRect;
  // The printable area before it was rounded to pixels; empty: pageRect at dpi.
  QSizeF pageSizeMillimetres;

  static HtmlPageGeometry of(Printer& printer);
  // The page of `layout` at `dpi`, as a printer or a PDF writer lays it out.
  static HtmlPageGeometry of(const QPageLayout& layout, int dpi);
};

namespace html {

// How layout pixels (1/96 inch at print scale 1) land on a printer's page. The layout
// depends on the page's size in inches only, so every resolution cuts the same pages.
struct PrintLayoutScale {
  double pixelsPerLayoutPixel = 1;  // printer pixels per layout pixel
  QSize layoutSize;                 // the printable area in layout pixels
};

// A print scale s draws the content 1/s times as large. Content wider than the
// printable area (`contentWidth` layout pixels, from a layout at the scale's width) is
// shrunk to fit across the page, so that nothing is cut off at the right.
PrintLayoutScale printLayoutScale(const HtmlPageGeometry& geometry, double printScale, int contentWidth = 0);

// A band of the page printed on one sheet.
struct PrintSlice {
  int top;
  int height;
};

// A page laid out for printing: the scale and the band of each sheet.
struct PrintedLayout {
  PrintLayoutScale scale;
  std::vector<PrintSlice> slices;
};

// Bands of at most `pageHeight` rows covering `contentHeight` rows. A band ends above
// any span it would cut, unless the span starts at the band's top and is taller than
// a page.
std::vector<PrintSlice> slicePages(std::vector<Span> spans, int pageHeight, int contentHeight);

}  // namespace html

}  // namespace platform
