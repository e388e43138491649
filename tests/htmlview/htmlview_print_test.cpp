// PrintHtml: the print dialog with the page count of the view, then the pages chosen
// printed on the printer as one job.
#include <QPainter>
#include <QPicture>

#include "HtmlViewFixture.h"
#include "engine/skPrintHtml.h"
#include "platform/Printer.h"

using namespace htmlview_test;

namespace {

// Inked pixels of a printed page drawn at a tenth of the printer's resolution.
int inkOf(const QPicture& page) {
  // A tenth of the size in both directions keeps the image small enough to scan pixel by pixel;
  // the painter's scale of 0.1 below must match it.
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
  // The printer member is already in place when this body runs, since members are built before it.
  PrintTest() { view->LoadPage(QStringLiteral("content\\lesson2.htm")); }
  int pageCount() { return viewer().printPageCount(); }

  platform::ScopedRecordingPrinter printer;
};

TEST_F(PrintTest, ALongPageCountsSeveralPagesEachWithItsPartOfTheText) {
  const int count = pageCount();
  EXPECT_GE(count, 3);
  // The answer is queued before PrintHtml, which asks the dialog during the call. A default choice
  // prints the whole page range.
  dialogs->printAnswers.push_back(platform::PrintChoice{});
  PrintHtml(viewer());
  ASSERT_EQ(printer->jobs.size(), 1u);
  const auto& pages = printer->jobs[0].pages;
  ASSERT_EQ(int(pages.size()), count);
  for (const QPicture& page : pages) EXPECT_GT(inkOf(page), 50);
  EXPECT_EQ(printer->jobs[0].name, "Урок второй");
}

TEST_F(PrintTest, TheDialogOffersPagesOneToTheCount) {
  // An empty answer stands for a cancelled dialog: the range was offered, but no job may start.
  dialogs->printAnswers.push_back(std::nullopt);
  PrintHtml(viewer());
  const int count = pageCount();
  // QString::arg replaces both %1 marks at once, so a count of 4 gives "1-4 1-4".
  EXPECT_EQ(dialogs->texts(platform::RecordingDialogs::Kind::Print),
            QStringList{QStringLiteral("1-%1 1-%1").arg(count)});
  EXPECT_TRUE(printer->jobs.empty());
}

TEST_F(PrintTest, AChosenRangePrintsThosePagesOnly) {
  // Both ends of the range are printed: pages 2 to 3 make 3 - 2 + 1 = 2 pages.
  dialogs->printAnswers.push_back(platform::PrintChoice{true, 2, 3});
  PrintHtml(viewer());
  ASSERT_EQ(printer->jobs.size(), 1u);
  EXPECT_EQ(printer->jobs[0].pages.size(), 2u);
}

TEST_F(PrintTest, TheHourglassIsGoneAfterPrinting) {
  dialogs->printAnswers.push_back(platform::PrintChoice{});
  PrintHtml(viewer());
  // Null means the stack of override cursors is empty, so each one set was restored.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
