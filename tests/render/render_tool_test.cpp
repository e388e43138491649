// tamiron --render: a textbook page into a PNG of the whole page height or a PDF,
// run as authors run it.
#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "support/TestSupport.h"

namespace {

// Starts the built program as a separate process, as a user would from a command line, and judges
// it by its exit code, its error output and the file it leaves behind. The expected exit codes are
// 0 for a rendered page, 1 for a missing page or an output that cannot be written, and 2 for
// arguments that do not read. Pictures are checked at a few chosen points with a tolerance, PDF
// files by their raw bytes. All output goes to a temporary folder belonging to the single test.
struct RenderRun {
  int exitCode = -1;
  QString errors;
};

// Waits up to a minute. If the program does not start or finish in time, the default result comes
// back, and its exit code of -1 matches none of the codes the tests expect. The arguments go over
// as a list, so the backslashes in page paths need no shell quoting.
RenderRun render(const QStringList& args) {
  QProcess program;
  program.start(QStringLiteral(TAMIRON_PROGRAM), QStringList{QStringLiteral("--render")} + args);
  if (!program.waitForFinished(60000)) return {};
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

QString book() {
  return testing_support::dataPath(QStringLiteral("htmlview/book"));
}

// Compares channel by channel and ignores alpha. A pixel of (220, 30, 20) differs from red by 35,
// 30 and 20 and passes; one channel off by 41 is enough to fail.
bool near(QRgb pixel, const QColor& colour) {
  const QColor p(pixel);
  return std::abs(p.red() - colour.red()) <= 40 && std::abs(p.green() - colour.green()) <= 40 &&
         std::abs(p.blue() - colour.blue()) <= 40;
}

class RenderToolTest : public ::testing::Test {
protected:
  // Only builds the path and creates nothing. The folder is removed with the fixture, so files
  // must be read before the test ends.
  QString out(const QString& name) const { return folder.filePath(name); }
  QTemporaryDir folder;
};

TEST_F(RenderToolTest, APageBecomesAPngWithItsColoursAndPicturesInPlace) {
  const RenderRun run = render({QStringLiteral("content\\lesson1.htm"), QStringLiteral("--dir"), book(),
                                QStringLiteral("--png"), out("page.png")});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QImage page(out("page.png"));
  // A missing or broken file gives a null image, whose pixels must not be read, so the test stops
  // here.
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page.width(), 800);
  EXPECT_TRUE(near(page.pixel(5, 5), Qt::yellow));    // the style sheet's band
  EXPECT_TRUE(near(page.pixel(50, 50), Qt::red));     // the red cell
  EXPECT_TRUE(near(page.pixel(120, 45), Qt::blue));   // the picture beside it
  EXPECT_TRUE(near(page.pixel(700, 50), Qt::white));  // nothing beyond the table
  // Only messages with the program's own prefix count as a failure; other lines on the error
  // output are let through.
  EXPECT_FALSE(run.errors.contains(QStringLiteral("tamiron:"))) << run.errors.toStdString();
}

TEST_F(RenderToolTest, ThePngIsAsTallAsThePageAndAsWideAsAsked) {
  const RenderRun run =
      render({QStringLiteral("content\\lesson2.htm"), QStringLiteral("--dir"), book(),
              QStringLiteral("--width"), QStringLiteral("500"), QStringLiteral("--png"), out("long.png")});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QImage page(out("long.png"));
  // The width asked for replaces the 800 that a page gets without the option.
  EXPECT_EQ(page.width(), 500);
  EXPECT_GT(page.height(), 3000);  // 240 lines and a heading, far below the window's 600
}

TEST_F(RenderToolTest, APdfHoldsThePrintedPages) {
  const RenderRun run = render({QStringLiteral("content\\lesson2.htm"), QStringLiteral("--dir"), book(),
                                QStringLiteral("--pdf"), out("long.pdf")});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  QFile pdf(out("long.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // Counts page objects by the character after the word, so that the "/Type /Pages" node, which
  // holds the page tree, is not taken for a page.
  EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3);
}

TEST_F(RenderToolTest, APageFromThePackRendersWithoutTheFilesBesideIt) {
  QProcess pack;
  // Builds the pack into the test's own folder, which is then given as --dir. No loose page lies
  // there, so deep.htm can come only from interface.dat, and the pack has to be finished before
  // the rendering starts.
  pack.start(QStringLiteral(TAMIRON_PACK_TOOL), {QStringLiteral("build"), book(), out("interface.dat"),
                                                 QStringLiteral("--scramble"), QStringLiteral("*.htm")});
  ASSERT_TRUE(pack.waitForFinished(60000));
  ASSERT_EQ(pack.exitCode(), 0);
  const RenderRun run = render({QStringLiteral("content\\sub\\deep.htm"), QStringLiteral("--dir"),
                                folder.path(), QStringLiteral("--png"), out("deep.png")});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_TRUE(near(QImage(out("deep.png")).pixel(15, 15), Qt::green));
}

TEST_F(RenderToolTest, AMissingPageIsReportedAndNothingIsWritten) {
  const RenderRun run = render({QStringLiteral("content\\nothing.htm"), QStringLiteral("--dir"), book(),
                                QStringLiteral("--png"), out("none.png")});
  EXPECT_EQ(run.exitCode, 1);
  // The message must repeat the path just as it was given, backslash included.
  EXPECT_TRUE(run.errors.contains(QStringLiteral("Не найден файл (HtmlView): content\\nothing.htm")))
      << run.errors.toStdString();
  EXPECT_FALSE(QFile::exists(out("none.png")));
}

TEST_F(RenderToolTest, AMissingPictureOrStyleSheetIsAWarningAndThePageStillRenders) {
  QTemporaryDir textbook;
  // Both the style sheet and the picture are absent from the folder. The body colour stands in the
  // page itself, so red at the point checked shows that the page was drawn without them.
  testing_support::writeFile(
      textbook, QStringLiteral("p.htm"),
      "<link rel=stylesheet href=\"gone.css\"><body bgcolor=red><img src=none.png></body>");
  const RenderRun run = render({QStringLiteral("p.htm"), QStringLiteral("--dir"), textbook.path(),
                                QStringLiteral("--png"), out("p.png")});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("gone.css"))) << run.errors.toStdString();
  EXPECT_TRUE(near(QImage(out("p.png")).pixel(400, 20), Qt::red));
}

TEST_F(RenderToolTest, ArgumentsThatDoNotReadShowTheUsage) {
  // In turn: nothing at all, a page without an output, an output option without its file, a width
  // that is no number, an unknown option, and two pages.
  const QList<QStringList> wrong = {
      {},
      {QStringLiteral("page.htm")},
      {QStringLiteral("page.htm"), QStringLiteral("--png")},
      {QStringLiteral("page.htm"), QStringLiteral("--width"), QStringLiteral("wide"), QStringLiteral("--png"),
       QStringLiteral("x.png")},
      {QStringLiteral("page.htm"), QStringLiteral("--colour"), QStringLiteral("red"), QStringLiteral("--png"),
       QStringLiteral("x.png")},
      {QStringLiteral("a.htm"), QStringLiteral("b.htm"), QStringLiteral("--png"), QStringLiteral("x.png")},
  };
  for (const QStringList& args : wrong) {
    const RenderRun run = render(args);
    // Code 2 sets a command line that cannot be read apart from code 1, which is for work that
    // failed.
    EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("usage: tamiron --render PAGE")))
        << args.join(' ').toStdString();
  }
}

// The pages the rendering is measured on against a browser, in CP1251 and UTF-8.
TEST_F(RenderToolTest, EveryPageOfTheRenderingCorpusRendersWithoutAMessage) {
  const QString corpus = testing_support::dataPath(QStringLiteral("html/corpus"));
  const QStringList pages = QDir(corpus).entryList({QStringLiteral("*.htm")}, QDir::Files);
  // Without this bound a wrong data path would give an empty list, and the loop would pass having
  // rendered nothing.
  ASSERT_GE(pages.size(), 10);
  for (const QString& name : pages) {
    const RenderRun run =
        render({name, QStringLiteral("--dir"), corpus, QStringLiteral("--png"), out(name + ".png")});
    // The checks in this loop do not stop the test, so one bad page does not hide the results of
    // those after it. A page that was not written loads as a null image of width 0 and fails the
    // width check.
    EXPECT_EQ(run.exitCode, 0) << name.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral("tamiron:")))
        << name.toStdString() << ": " << run.errors.toStdString();
    const QImage page(out(name + ".png"));
    EXPECT_EQ(page.width(), 800) << name.toStdString();
    EXPECT_GT(page.height(), 300) << name.toStdString();
  }
}

// A title page in a table as tall as the window stands in the middle of the window.
TEST_F(RenderToolTest, ATitlePageStandsInTheMiddleOfTheWindow) {
  const QString corpus = testing_support::dataPath(QStringLiteral("html/corpus"));
  const RenderRun run = render(
      {QStringLiteral("title.htm"), QStringLiteral("--dir"), corpus, QStringLiteral("--png"), out("t.png")});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QImage page(out("t.png"));
  // The picture must be exactly as tall as the window; were the page taller, the middle looked for
  // below would not be at 300.
  ASSERT_EQ(page.height(), 600);
  const QColor paper(0xff, 0xfb, 0xe8);
  // The first and last rows with any pixel that is not paper; -1 means none found yet. Blank rows
  // between lines of text change neither. With ink from 200 to 400 the middle is 300, and anything
  // from 288 to 312 is accepted.
  int top = -1, bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    bool ink = false;
    // The scan of a row ends at its first inked pixel, as one is enough.
    for (int x = 0; x < page.width() && !ink; ++x) ink = !near(page.pixel(x, y), paper);
    if (!ink) continue;
    if (top < 0) top = y;
    bottom = y;
  }
  // A picture of bare paper leaves top at -1 and is reported here, before the arithmetic on it.
  ASSERT_GE(top, 0);
  EXPECT_GT(top, 150);
  EXPECT_NEAR((top + bottom) / 2, 300, 12);
}

TEST_F(RenderToolTest, AnUnwritableOutputIsAFailure) {
  // The page is one of the book's own, and only the folders of the output path do not exist, so
  // the failure has to come from writing.
  const RenderRun run = render({QStringLiteral("content\\short.htm"), QStringLiteral("--dir"), book(),
                                QStringLiteral("--png"), out("no/such/folder/x.png")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("cannot write"))) << run.errors.toStdString();
}

}  // namespace
