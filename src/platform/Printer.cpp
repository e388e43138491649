/*
 * Prints recorded pages on paper or into a PDF, through one replaceable printer object. printer()
 * hands out the current one, a QtPrinter until installPrinter() swaps in another. QtPrinter wraps
 * a single QPrinter, whose output format alone tells the PDF printer from a system one; print()
 * fills in a missing file name through prepareJob() and has paintPages() replay the pages.
 * RecordingPrinter paints nothing: it keeps the jobs and computes an A4 sheet from its dpi.
 */
#include "platform/Printer.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace platform {

namespace {

std::unique_ptr<Printer>& current() {
  static std::unique_ptr<Printer> p = std::make_unique<QtPrinter>();
  return p;
}

// A job's file goes where the user keeps documents; without such a folder, home.
QString documentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// The folder the PDF printer proposes: that of the last file, else the documents.
QString proposedFolder(const QString& lastFile) {
  return lastFile.isEmpty() ? documentsFolder() : QFileInfo(lastFile).absolutePath();
}

}  // namespace

Printer& printer() {
  return *current();
}

// The caller receives the previous printer and owns it; passing it back restores it. References
// obtained from printer() earlier still point to that object, so they last only as long as the
// caller keeps it. `p` must not be null if printer() is to be called afterwards.
std::unique_ptr<Printer> installPrinter(std::unique_ptr<Printer> p) {
  std::swap(current(), p);
  return p;
}

void playPage(QPainter& painter, const QPicture& page) {
  const QPaintDevice* device = painter.device();
  painter.save();
  // Qt enlarges a picture by the device's dpi over the picture's own when it is drawn. This is the
  // inverse, so recorded coordinates land on device dots one to one: at 96 and 1200 dpi, 0.08
  // cancels 12.5.
  painter.scale(double(page.logicalDpiX()) / device->logicalDpiX(),
                double(page.logicalDpiY()) / device->logicalDpiY());
  painter.drawPicture(0, 0, page);
  painter.restore();
}

bool paintPages(QPagedPaintDevice& device, const std::vector<QPicture>& pages) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (size_t i = 0; i < pages.size(); ++i) {
    // begin() has already opened the first page; a break after the last would add a blank sheet.
    if (i > 0) device.newPage();
    playPage(painter, pages[i]);
  }
  return painter.end();
}

QString pdfFileFor(const QString& folder, const QString& jobName) {
  QString name;
  // Replacing the separators keeps the file inside `folder`: "a/b: 1" becomes "a_b_ 1".
  for (const QChar c : jobName)
    name += c.category() == QChar::Other_Control || QStringLiteral("\\/:*?\"<>|").contains(c)
                ? QLatin1Char('_')
                : c;
  // Windows drops trailing dots and spaces from file names.
  while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) name.chop(1);
  // Trailing spaces are gone by now, so this mainly removes leading ones. A name of dots alone is
  // empty here and takes the fallback.
  name = name.trimmed();
  if (name.isEmpty()) name = QStringLiteral("Тамирон");
  return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  // Without a system printer the pupil can still print: into a PDF file.
  if (QPrinterInfo::defaultPrinter().isNull()) printer_->setOutputFormat(QPrinter::PdfFormat);
}

QtPrinter::~QtPrinter() = default;

QString QtPrinter::defaultPrinterName() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  return info.isNull() ? kPdfPrinterName : info.printerName();
}

QStringList QtPrinter::printerNames() {
  return QPrinterInfo::availablePrinterNames() << kPdfPrinterName;
}

bool QtPrinter::printsToPdf() const {
  return printer_->outputFormat() == QPrinter::PdfFormat;
}

QString QtPrinter::printerName() {
  return printsToPdf() ? kPdfPrinterName : printer_->printerName();
}

bool QtPrinter::selectPrinter(const QString& name) {
  if (name == kPdfPrinterName) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    return true;
  }
  // An unknown name is refused before anything changes, so the earlier choice stands.
  if (!QPrinterInfo::availablePrinterNames().contains(name)) return false;
  // The format has to leave PDF as well, since printsToPdf() and printerName() go by it.
  printer_->setOutputFormat(QPrinter::NativeFormat);
  printer_->setPrinterName(name);
  return true;
}

QString QtPrinter::outputFile() {
  return printer_->outputFileName();
}

void QtPrinter::setOutputFile(const QString& file) {
  printer_->setOutputFileName(file);
}

// The folder is carried over from the previous file: after "/docs/one.pdf", a job named "two" gets
// "/docs/two.pdf".
void QtPrinter::prepareJob(const QString& jobName) {
  printer_->setDocName(jobName);
  // A file name would turn a system printer into the PDF printer.
  if (printsToPdf()) printer_->setOutputFileName(pdfFileFor(proposedFolder(outputFile()), jobName));
}

int QtPrinter::resolution() {
  return printer_->resolution();
}

QPageLayout QtPrinter::pageLayout() {
  return printer_->pageLayout();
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

// Ownership stays here; the pointer is good only while this QtPrinter lives.
QPrinter* QtPrinter::qprinter() {
  return printer_.get();
}

bool QtPrinter::print(const std::vector<QPicture>& pages, const QString& jobName) {
  if (pages.empty()) return false;
  // A file already set is kept, whatever the job is called.
  if (printsToPdf() && outputFile().isEmpty()) prepareJob(jobName);
  printer_->setDocName(jobName);
  return paintPages(*printer_, pages);
}

QStringList RecordingPrinter::printerNames() {
  // An empty `name` plays a system without printers, where only the PDF printer is offered.
  return name.isEmpty() ? QStringList{kPdfPrinterName} : QStringList{name, kPdfPrinterName};
}

bool RecordingPrinter::selectPrinter(const QString& printerName) {
  if (!printerNames().contains(printerName)) return false;
  chosen = printerName;
  return true;
}

// A4 is 8.27 x 11.69 inches.
constexpr double kA4Width = 8.27, kA4Height = 11.69;

QPageLayout RecordingPrinter::pageLayout() {
  return QPageLayout(
      QPageSize(QSizeF(kA4Width, kA4Height), QPageSize::Inch, QString(), QPageSize::ExactMatch), current,
      QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

QRect RecordingPrinter::paperRect() {
  // At 300 dpi the sheet is 2481 x 3507 dots; landscape swaps the two.
  const int w = qRound(kA4Width * dpi), h = qRound(kA4Height * dpi);
  return current == QPageLayout::Portrait ? QRect(0, 0, w, h) : QRect(0, 0, h, w);
}

QRect RecordingPrinter::pageRect() {
  // The same quarter inch as in pageLayout(), and the two must agree: 75 dots at 300 dpi leave
  // 2331 x 3357.
  const int margin = dpi / 4;
  return paperRect().adjusted(margin, margin, -margin, -margin);
}

bool RecordingPrinter::setOrientation(QPageLayout::Orientation o) {
  // Lets a caller meet a printer that rejects the change; the orientation then stays as it was.
  if (refuseOrientation) return false;
  current = o;
  return true;
}

bool RecordingPrinter::print(const std::vector<QPicture>& pages, const QString& jobName) {
  // The file is recorded only for the PDF printer. Unlike QtPrinter::print(), an empty page list
  // is accepted too.
  jobs.push_back({jobName, chosen, chosen == kPdfPrinterName ? file : QString(), pages});
  return true;
}

}  // namespace platform
