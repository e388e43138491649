// Feeds arbitrary bytes to the HTML view as a page of a textbook: loads it, lays it
// out at two widths, paints it, scrolls, selects and copies its text, and lays it
// out into printer pages.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "FuzzHarness.h"
#include "controls/ResourceHtmlSource.h"
#include "platform/html/HtmlPrintLayout.h"
#include "platform/html/HtmlViewer.h"
#include "platform/html/PageText.h"
#include "resources/uPack.h"

namespace {

const platform::HtmlPageGeometry kA5{96, QRect(0, 0, 560, 794), QRect(20, 20, 520, 754)};

void Paint(platform::HtmlViewer& viewer, const QSize& size) {
  viewer.resize(size);
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  viewer.render(&painter);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Harness harness(QStringLiteral(TAMIRON_DEMO_SOURCE));
  // Never destroyed, as the application (FuzzHarness.cpp).
  static platform::HtmlViewer& viewer = *new platform::HtmlViewer(std::make_unique<TResourceHtmlSource>());
  // The page is a file of the textbook too, so that it can name itself as its own
  // style sheet, picture or link.
  const QByteArray page = fuzz::Bytes(data, size);
  harness.Write(QStringLiteral("content/fuzz.htm"), page);
  viewer.loadText(platform::html::decodePage(page), AppDir() + QStringLiteral("content\\fuzz.htm"));
  Paint(viewer, QSize(640, 480));
  viewer.setVerticalPosition(viewer.verticalRange().maximum / 2);
  Paint(viewer, QSize(200, 150));
  viewer.selectAll();
  (void)viewer.selectedText();
  (void)viewer.documentTitle();
  (void)viewer.printedPages(kA5, 1, 3);
  harness.Forget();
  return 0;
}
