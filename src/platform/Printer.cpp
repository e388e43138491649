#include "platform/Printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/Dialogs.h"

namespace platform {

namespace {

std::unique_ptr<Printer>& current() {
  static std::unique_ptr<Printer> p = std::make_unique<QtPrinter>();
  return p;
}

const QString kPdfPrinter = QStringLiteral("PDF");

}  // namespace

Printer& printer() {
  return *current();
}

std::unique_ptr<Printer> installPrinter(std::unique_ptr<Printer> p) {
  std::swap(current(), p);
  return p;
}

bool paintPages(QPagedPaintDevice& device, const std::vector<QPicture>& pages) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) device.newPage();
    painter.drawPicture(0, 0, pages[i]);
  }
  return painter.end();
}

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  // Without a system printer the pupil can still print: into a PDF file.
  if (QPrinterInfo::defaultPrinter().isNull()) printer_->setOutputFormat(QPrinter::PdfFormat);
}

QtPrinter::~QtPrinter() = default;

QString QtPrinter::defaultPrinterName() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  return info.isNull() ? kPdfPrinter : info.printerName();
}

int QtPrinter::resolution() {
  return printer_->resolution();
}

QRect QtPrinter::paperRect() {
  return printer_->paperRect(QPrinter::DevicePixel).toRect();
}

QRect QtPrinter::pageRect() {
  return printer_->pageRect(QPrinter::DevicePixel).toRect();
}

QPageLayout::Orientation QtPrinter::orientation() {
  return printer_->pageLayout().orientation();
}

bool QtPrinter::setOrientation(QPageLayout::Orientation o) {
  return printer_->setPageOrientation(o);
}

QPrinter* QtPrinter::qprinter() {
  return printer_.get();
}

bool QtPrinter::print(const std::vector<QPicture>& pages, const QString& jobName) {
  if (pages.empty()) return false;
  if (printer_->outputFormat() == QPrinter::PdfFormat) {
    const QString file = dialogs().saveFile(QStringLiteral("*.pdf"), jobName + QStringLiteral(".pdf"));
    if (file.isEmpty()) return false;
    printer_->setOutputFileName(file);
  }
  printer_->setDocName(jobName);
  return paintPages(*printer_, pages);
}

QRect RecordingPrinter::paperRect() {
  // A4 is 8.27 x 11.69 inches.
  const int w = qRound(8.27 * dpi), h = qRound(11.69 * dpi);
  return current == QPageLayout::Portrait ? QRect(0, 0, w, h) : QRect(0, 0, h, w);
}

QRect RecordingPrinter::pageRect() {
  const int margin = dpi / 4;
  return paperRect().adjusted(margin, margin, -margin, -margin);
}

bool RecordingPrinter::setOrientation(QPageLayout::Orientation o) {
  if (refuseOrientation) return false;
  current = o;
  return true;
}

bool RecordingPrinter::print(const std::vector<QPicture>& pages, const QString& jobName) {
  jobs.push_back({jobName, pages});
  return true;
}

}  // namespace platform
