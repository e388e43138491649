// PrintHtml: the print dialog with the page count of the view, then the pages chosen
// printed on the printer as one job; without a system printer, into the one PDF file
// the dialog names. The demo's pages print whole.
#include <QDir>
#include <QPainter>
#include <QPicture>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>

#include "HtmlViewFixture.h"
#include "controls/QtPrinters.h"
#include "engine/PrintHtml.h"
#include "platform/Printer.h"

using namespace htmlview_test;

namespace {

// Inked pixels of a printed page drawn at a tenth of the printer's resolution.
int inkOf(const QPicture& page) {
  QImage image(page.boundingRect().size() / 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(0.1, 0.1);
  painter.drawPicture(0, 0, page);
  painter.end();
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 200;
  return ink;
}

class PrintTest : public HtmlViewTest {
protected:
  PrintTest() { view->LoadPage(QStringLiteral("content\\lesson2.htm")); }
  int pageCount() { return viewer().printPageCount(); }

  platform::ScopedRecordingPrinter printer;
};

TEST_F(PrintTest, ALongPageCountsSeveralPagesEachWithItsPartOfTheText) {
  const int count = pageCount();
  EXPECT_GE(count, 3);
  dialogs->printAnswers.push_back(platform::PrintChoice{});
  PrintHtml(viewer());
  ASSERT_EQ(printer->jobs.size(), 1u);
  const auto& pages = printer->jobs[0].pages;
  ASSERT_EQ(int(pages.size()), count);
  for (const QPicture& page : pages) EXPECT_GT(inkOf(page), 50);
  EXPECT_EQ(printer->jobs[0].name, "Урок второй");
}

TEST_F(PrintTest, TheDialogOffersPagesOneToTheCount) {
  dialogs->printAnswers.push_back(std::nullopt);
  PrintHtml(viewer());
  const int count = pageCount();
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::Print),
            QStringList{QStringLiteral("1-%1 1-%1").arg(count)});
  EXPECT_TRUE(printer->jobs.empty());
}

TEST_F(PrintTest, AChosenRangePrintsThosePagesOnly) {
  dialogs->printAnswers.push_back(platform::PrintChoice{true, 2, 3, {}, {}});
  PrintHtml(viewer());
  ASSERT_EQ(printer->jobs.size(), 1u);
  EXPECT_EQ(printer->jobs[0].pages.size(), 2u);
}

TEST_F(PrintTest, TheHourglassIsGoneAfterPrinting) {
  dialogs->printAnswers.push_back(platform::PrintChoice{});
  PrintHtml(viewer());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

using Kind = platform::RecordingDialogs::Kind;
using QtPrinterSeam = platform::ScopedSeam<platform::Printer, platform::QtPrinter, &platform::installPrinter>;

QString pageText(platform::HtmlViewer& viewer) {
  viewer.selectAll();
  const QString text = viewer.selectedText();
  viewer.clearSelection();
  return text;
}

// The words of `expected` that `got` lacks, as often as they are missing.
QStringList missingWords(const QStringList& expected, const QStringList& got) {
  std::map<QString, int> left;
  for (const QString& w : got) ++left[w];
  QStringList missing;
  for (const QString& w : expected)
    if (left[w]-- <= 0) missing << w;
  return missing;
}

// The program's own printer, which prints into PDF files when the system has none.
class PdfPrintTest : public HtmlViewTest {
protected:
  void SetUp() override {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is configured";
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    view->LoadPage(QStringLiteral("content\\lesson2.htm"));
  }
  QString documents() const { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

  testing_support::TemporaryHome home;
  QtPrinterSeam printer;
  QTemporaryDir elsewhere;
};

TEST_F(PdfPrintTest, OneDialogProposesTheDocumentsAndItsAnswerIsWhereThePagesGo) {
  const QString chosen = elsewhere.filePath(QStringLiteral("урок.pdf"));
  dialogs->printAnswers.push_back(platform::PrintChoice{false, 1, 1, {}, chosen});
  const int count = viewer().printPageCount();
  PrintHtml(viewer());
  ASSERT_EQ(dialogs->shown.size(), 1u) << "one dialog, nothing asked after it";
  EXPECT_EQ(dialogs->shown[0].kind, Kind::Print);
  EXPECT_EQ(dialogs->shown[0].text,
            QStringLiteral("1-%1 1-%1 %2/Урок второй.pdf").arg(count).arg(documents()));
  // Every line of the page, at the printer's own resolution, on the pages counted.
  const QStringList pages = testing_support::pdfPageTexts(chosen);
  EXPECT_EQ(pages.size(), count);
  EXPECT_EQ(testing_support::words(pages.join(QLatin1Char(' '))), testing_support::words(pageText(viewer())));
  EXPECT_FALSE(QFile::exists(documents() + QStringLiteral("/Урок второй.pdf")));
}

TEST_F(PdfPrintTest, AcceptingTheProposalWritesIntoTheDocuments) {
  dialogs->printAnswers.push_back(platform::PrintChoice{});
  PrintHtml(viewer());
  EXPECT_EQ(testing_support::pdfPageTexts(documents() + QStringLiteral("/Урок второй.pdf")).size(),
            viewer().printPageCount());
}

// The demo textbook's lessons and journal printed through the print layout into A4
// pages, as `tamiron --render … --pdf` prints them: every word of each on the pages.
class DemoPrintTest : public ::testing::Test {
protected:
  DemoPrintTest() {
    platform::setProgramFolder(testing_support::dataPath(QStringLiteral("../../content/demo")));
    view->resize(800, 600);
  }
  ~DemoPrintTest() override { platform::setProgramFolder(QString()); }

  platform::ScopedRecordingDialogs dialogs;
  std::unique_ptr<TSkHtml> view = std::make_unique<TSkHtml>();
  QTemporaryDir folder;
};

TEST_F(DemoPrintTest, EveryPagePrintsWhole) {
  for (const char* page : {"lesson1", "lesson2", "lesson3", "lesson4", "lesson5", "instruction", "Journal"}) {
    view->LoadPage(QStringLiteral("content\\%1.htm").arg(QLatin1String(page)));
    platform::HtmlViewer& viewer = *view->Viewer();
    const QStringList expected = testing_support::words(pageText(viewer));
    ASSERT_GT(expected.size(), 10) << page;
    const QString pdf = folder.filePath(QLatin1String(page) + QStringLiteral(".pdf"));
    ASSERT_TRUE(viewer.printToPdf(pdf)) << page;
    const QStringList printed =
        testing_support::words(testing_support::pdfPageTexts(pdf).join(QLatin1Char(' ')));
    EXPECT_EQ(missingWords(expected, printed), QStringList()) << page;
  }
  EXPECT_TRUE(dialogs->allMessages().isEmpty())
      << dialogs->allMessages().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
