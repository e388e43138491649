#include "platform/html/HtmlPrintLayout.h"

#include <algorithm>

#include "platform/Printer.h"
#include "platform/html/HtmlContainer.h"

namespace platform {

HtmlPageGeometry HtmlPageGeometry::of(Printer& printer) {
  return HtmlPageGeometry{printer.resolution(), printer.paperRect(), printer.pageRect(),
                          printer.pageLayout().paintRect(QPageLayout::Millimeter).size()};
}

HtmlPageGeometry HtmlPageGeometry::of(const QPageLayout& layout, int dpi) {
  return HtmlPageGeometry{dpi, layout.fullRectPixels(dpi), layout.paintRectPixels(dpi),
                          layout.paintRect(QPageLayout::Millimeter).size()};
}

namespace html {

namespace {

QSize layoutPixels(const QSizeF& printerPixels, double pixelsPerLayoutPixel) {
  return QSize(std::max(1, qRound(printerPixels.width() / pixelsPerLayoutPixel)),
               std::max(1, qRound(printerPixels.height() / pixelsPerLayoutPixel)));
}

// The printable area in printer pixels before rounding: each resolution rounds the
// margins its own way, which must not change the layout.
QSizeF exactPrintable(const HtmlPageGeometry& geometry) {
  if (geometry.pageSizeMillimetres.isEmpty()) return geometry.pageRect.size();
  return geometry.pageSizeMillimetres * geometry.dpi / 25.4;
}

// The highest cut at or above `cut` (and below `top`) that splits none of the spans.
int cutAbove(const std::vector<Span>& spans, int tallest, int top, int cut) {
  for (bool moved = true; moved;) {
    moved = false;
    // Spans are sorted by their tops; only those starting within `tallest` above the
    // cut can reach down past it.
    auto it =
        std::lower_bound(spans.begin(), spans.end(), cut, [](const Span& s, int y) { return s.top < y; });
    while (it != spans.begin()) {
      --it;
      if (it->top <= cut - tallest) break;
      if (it->top > top && it->bottom > cut) {
        cut = it->top;
        moved = true;
      }
    }
  }
  return cut;
}

}  // namespace

PrintLayoutScale printLayoutScale(const HtmlPageGeometry& geometry, double printScale, int contentWidth) {
  const QSizeF printable = exactPrintable(geometry);
  const double pixelsPerLayoutPixel = double(geometry.dpi) / kLayoutDpi / printScale;
  const PrintLayoutScale scale{pixelsPerLayoutPixel, layoutPixels(printable, pixelsPerLayoutPixel)};
  if (contentWidth <= scale.layoutSize.width()) return scale;
  const double shrunk = pixelsPerLayoutPixel * scale.layoutSize.width() / contentWidth;
  return {shrunk, QSize(contentWidth, layoutPixels(printable, shrunk).height())};
}

std::vector<PrintSlice> slicePages(std::vector<Span> spans, int pageHeight, int contentHeight) {
  std::vector<PrintSlice> slices;
  if (pageHeight <= 0) return slices;
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.top < b.top; });
  int tallest = 0;
  for (const Span& s : spans) tallest = std::max(tallest, s.bottom - s.top);
  int top = 0;
  do {
    int cut = top + pageHeight;
    if (cut < contentHeight) {
      const int clean = cutAbove(spans, tallest + 1, top, cut);
      if (clean > top) cut = clean;
    }
    slices.push_back({top, std::min(cut, std::max(contentHeight, top + 1)) - top});
    top = cut;
  } while (top < contentHeight);
  return slices;
}

}  // namespace html

}  // namespace platform
