#pragma once
// The printer seam: the printers to choose from, the chosen one's page geometry, and
// printing pages that were drawn as QPictures at the printer's resolution.
#include <QPageLayout>
#include <QPicture>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/ScopedSeam.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace platform {

// The printer that writes PDF files; always offered beside the system's printers.
inline const QString kPdfPrinterName = QStringLiteral("PDF");

class Printer {
public:
  virtual ~Printer() = default;
  // The default printer's name; empty when none is configured.
  virtual QString defaultPrinterName() = 0;
  // The printers to choose from: the system's, then the PDF printer.
  virtual QStringList printerNames() = 0;
  // The printer the next job goes to.
  virtual QString printerName() = 0;
  // Chooses one of printerNames(); false for any other name.
  virtual bool selectPrinter(const QString& name) = 0;
  // The file the PDF printer writes the next job into.
  virtual QString outputFile() = 0;
  virtual void setOutputFile(const QString& file) = 0;
  // Names the next job. The PDF printer proposes the job's name as the file's, in the
  // folder of the last file written or else in the user's documents; the print dialog
  // shows that proposal and may change it.
  virtual void prepareJob(const QString& jobName) = 0;
  // Dots per inch of the printer's pages.
  virtual int resolution() = 0;
  // The sheet and its margins in physical units, which the pixels below round.
  virtual QPageLayout pageLayout() = 0;
  // The whole sheet in printer pixels, origin at its top left corner.
  virtual QRect paperRect() = 0;
  // The printable area in printer pixels, relative to the sheet.
  virtual QRect pageRect() = 0;
  virtual QPageLayout::Orientation orientation() = 0;
  // Asks for an orientation; false when the printer refuses.
  virtual bool setOrientation(QPageLayout::Orientation o) = 0;
  // The QPrinter that print dialogs configure; may be null in tests.
  virtual QPrinter* qprinter() = 0;
  // Prints the pages (each drawn at resolution(), origin at the printable area) as one
  // job on the chosen printer, without asking anything.
  virtual bool print(const std::vector<QPicture>& pages, const QString& jobName) = 0;
};

Printer& printer();
std::unique_ptr<Printer> installPrinter(std::unique_ptr<Printer> p);

// Draws a printed page with one of its units on one pixel of the painter's device (as
// transformed by the painter). A QPicture played as it is grows by the device's
// resolution over the screen's, which would enlarge a page drawn at 300 dpi threefold.
void playPage(QPainter& painter, const QPicture& page);
// Draws each page on a sheet of its own of `device` (a printer or a PDF writer);
// false when the device could not be painted on.
bool paintPages(QPagedPaintDevice& device, const std::vector<QPicture>& pages);
// "<folder>/<job name>.pdf", with the characters no file name may hold replaced.
QString pdfFileFor(const QString& folder, const QString& jobName);

class QtPrinter : public Printer {
public:
  QtPrinter();
  ~QtPrinter() override;
  QString defaultPrinterName() override;
  QStringList printerNames() override;
  QString printerName() override;
  bool selectPrinter(const QString& name) override;
  QString outputFile() override;
  void setOutputFile(const QString& file) override;
  void prepareJob(const QString& jobName) override;
  int resolution() override;
  QPageLayout pageLayout() override;
  QRect paperRect() override;
  QRect pageRect() override;
  QPageLayout::Orientation orientation() override;
  bool setOrientation(QPageLayout::Orientation o) override;
  QPrinter* qprinter() override;
  bool print(const std::vector<QPicture>& pages, const QString& jobName) override;

private:
  bool printsToPdf() const;

  std::unique_ptr<QPrinter> printer_;
};

// An A4 printer at 300 dpi with 1/4 inch unprintable margins that records jobs.
class RecordingPrinter : public Printer {
public:
  struct Job {
    QString name;
    QString printer;
    QString file;  // for the PDF printer
    std::vector<QPicture> pages;
  };
  QString name = QStringLiteral("Test Printer");  // empty: no printer configured
  QString chosen = name;
  QString file;
  QStringList prepared;  // the job names prepareJob() was given
  int dpi = 300;
  QPageLayout::Orientation current = QPageLayout::Portrait;
  bool refuseOrientation = false;
  std::vector<Job> jobs;

  QString defaultPrinterName() override { return name; }
  QStringList printerNames() override;
  QString printerName() override { return chosen; }
  bool selectPrinter(const QString& printerName) override;
  QString outputFile() override { return file; }
  void setOutputFile(const QString& f) override { file = f; }
  void prepareJob(const QString& jobName) override { prepared << jobName; }
  int resolution() override { return dpi; }
  QPageLayout pageLayout() override;
  QRect paperRect() override;
  QRect pageRect() override;
  QPageLayout::Orientation orientation() override { return current; }
  bool setOrientation(QPageLayout::Orientation o) override;
  QPrinter* qprinter() override { return nullptr; }
  bool print(const std::vector<QPicture>& pages, const QString& jobName) override;
};

using ScopedRecordingPrinter = ScopedSeam<Printer, RecordingPrinter, &installPrinter>;

}  // namespace platform
