#pragma once
// The printer seam: whether a printer is configured, its page geometry, and
// printing pages that were drawn as QPictures at the printer's resolution.
#include <QPageLayout>
#include <QPicture>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "platform/ScopedSeam.h"

class QPagedPaintDevice;
class QPrinter;

namespace platform {

class Printer {
public:
  virtual ~Printer() = default;
  // The default printer's name; empty when none is configured.
  virtual QString defaultPrinterName() = 0;
  // Dots per inch of the printer's pages.
  virtual int resolution() = 0;
  // The whole sheet in printer pixels, origin at its top left corner.
  virtual QRect paperRect() = 0;
  // The printable area in printer pixels, relative to the sheet.
  virtual QRect pageRect() = 0;
  virtual QPageLayout::Orientation orientation() = 0;
  // Asks for an orientation; false when the printer refuses.
  virtual bool setOrientation(QPageLayout::Orientation o) = 0;
  // The QPrinter that print dialogs configure; may be null in tests.
  virtual QPrinter* qprinter() = 0;
  // Prints the pages (each drawn at resolution(), origin at the printable area) as one job.
  virtual bool print(const std::vector<QPicture>& pages, const QString& jobName) = 0;
};

Printer& printer();
std::unique_ptr<Printer> installPrinter(std::unique_ptr<Printer> p);

// Draws each page on a sheet of its own of `device` (a printer or a PDF writer);
// false when the device could not be painted on.
bool paintPages(QPagedPaintDevice& device, const std::vector<QPicture>& pages);

class QtPrinter : public Printer {
public:
  QtPrinter();
  ~QtPrinter() override;
  QString defaultPrinterName() override;
  int resolution() override;
  QRect paperRect() override;
  QRect pageRect() override;
  QPageLayout::Orientation orientation() override;
  bool setOrientation(QPageLayout::Orientation o) override;
  QPrinter* qprinter() override;
  bool print(const std::vector<QPicture>& pages, const QString& jobName) override;

private:
  std::unique_ptr<QPrinter> printer_;
};

// An A4 printer at 300 dpi with 1/4 inch unprintable margins that records jobs.
class RecordingPrinter : public Printer {
public:
  struct Job {
    QString name;
    std::vector<QPicture> pages;
  };
  QString name = QStringLiteral("Test Printer");  // empty: no printer configured
  int dpi = 300;
  QPageLayout::Orientation current = QPageLayout::Portrait;
  bool refuseOrientation = false;
  std::vector<Job> jobs;

  QString defaultPrinterName() override { return name; }
  int resolution() override { return dpi; }
  QRect paperRect() override;
  QRect pageRect() override;
  QPageLayout::Orientation orientation() override { return current; }
  bool setOrientation(QPageLayout::Orientation o) override;
  QPrinter* qprinter() override { return nullptr; }
  bool print(const std::vector<QPicture>& pages, const QString& jobName) override;
};

using ScopedRecordingPrinter = ScopedSeam<Printer, RecordingPrinter, &installPrinter>;

}  // namespace platform
