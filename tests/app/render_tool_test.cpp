// tamiron --render: a textbook page into a PNG of the whole page height or a PDF,
// run as authors run it.
#include <gtest/gtest.h>
#include <png.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "support/TestSupport.h"

namespace {

// The built program runs as a separate process with --render, as it would from a command line, and
// is judged from outside by its exit code, its standard error and the PNG or PDF it leaves.
// render() starts it and returns the first two; the fixture supplies a temporary folder for the
// output. Pictures are read back with QImage, except the very tall one, which goes through the
// libpng reader here, and PDFs are checked through their bytes and extracted text. The tests
// expect 0 for a rendered page, 1 for a page that is not found or an output that cannot be
// written, and 2 for arguments that do not read.
struct RenderRun {
  int exitCode = -1;
  QString errors;
};

// A program that does not start or is not done within 60 seconds gives the default RenderRun. Its
// -1 matches none of the codes the tests expect, so a hang shows up as a failure, and QProcess
// kills a program still running when it is destroyed.
RenderRun render(const QStringList& args) {
  QProcess program;
  program.start(QStringLiteral(TAMIRON_PROGRAM), QStringList{QStringLiteral("--render")} + args);
  if (!program.waitForFinished(60000)) return {};
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

QString book() {
  return testing_support::dataPath(QStringLiteral("htmlview/book"));
}

// Each channel may be off by up to 40, which leaves room for smoothing and rounding but still
// tells the tested colours apart. Against pure red, (220, 30, 0) passes with a difference of 35 in
// red, while (210, 0, 0) fails with 45.
bool near(QRgb pixel, const QColor& colour) {
  const QColor p(pixel);
  return std::abs(p.red() - colour.red()) <= 40 && std::abs(p.green() - colour.green()) <= 40 &&
         std::abs(p.blue() - colour.blue()) <= 40;
}

// A PNG read row by row with libpng, without its default limit of a million rows: its
// size and the colour of the first pixel of some rows.
struct PngProbe {
  int width = 0;
  int height = 0;
  // The keys are the rows to sample and are set before reading; the values are filled in as those
  // rows go by. A row beyond the picture keeps 0, which equals no qRgb() colour because qRgb()
  // sets full alpha.
  std::map<int, QRgb> firstPixels;
};

// Kept apart from probePng because libpng reports errors by a long jump back to the setjmp here.
// The jump runs no destructors, so the row buffer belongs to the caller, which also frees the
// libpng structures and closes the file on either result.
bool readRows(png_structp png, png_infop info, std::vector<png_byte>& row, PngProbe& probe) {
  // Has to stand before the reading calls: an error in one of them comes back here with a nonzero
  // value and turns into false.
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  probe.width = int(png_get_image_width(png, info));
  probe.height = int(png_get_image_height(png, info));
  // The sampling below takes three bytes as red, green and blue, which holds only for 8-bit RGB
  // without a palette or alpha.
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB || png_get_bit_depth(png, info) != 8) return false;
  row.resize(png_get_rowbytes(png, info));
  // Rows can only be decoded in sequence, so the unwanted ones are read too, into the same buffer.
  // At a width of 40 that is 120 bytes, against some 120 MB for a whole picture of 1000100 rows.
  for (int y = 0; y < probe.height; ++y) {
    png_read_row(png, row.data(), nullptr);
    if (const auto wanted = probe.firstPixels.find(y); wanted != probe.firstPixels.end())
      wanted->second = qRgb(row[0], row[1], row[2]);
  }
  // Reads on to the end of the PNG, so a file cut off after its last row counts as unreadable.
  png_read_end(png, nullptr);
  return true;
}

// Returns nothing when the file cannot be opened or libpng rejects it. Otherwise the result holds
// the picture's size and a colour for each of the given rows that exists.
std::optional<PngProbe> probePng(const QString& file, const std::vector<int>& rows) {
  PngProbe probe;
  for (int y : rows) probe.firstPixels[y] = 0;
  FILE* in = std::fopen(QFile::encodeName(file).constData(), "rb");
  if (!in) return std::nullopt;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, in);
  // Has to come before the header is read, since libpng checks the size against its limits there
  // and would refuse 1000100 rows.
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  std::vector<png_byte> row;
  // The outcome is stored first so that the structures and the file are released after a failure
  // as well.
  const bool read = readRows(png, info, row, probe);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(in);
  return read ? std::optional<PngProbe>(probe) : std::nullopt;
}

class RenderToolTest : public ::testing::Test {
protected:
  QString out(const QString& name) const { return folder.filePath(name); }
  // A new folder for each test, deleted with the fixture, so no output of an earlier test can be
  // mistaken for a fresh one.
  QTemporaryDir folder;
};

TEST_F(RenderToolTest, APageBecomesAPngWithItsColoursAndPicturesInPlace) {
  // The page is named relative to the --dir folder, with backslashes. No --width is given, so the
  // 800 checked below is the default.
  const RenderRun run = render({QStringLiteral("content\\lesson1.htm"), QStringLiteral("--dir"), book(),
                                QStringLiteral("--png"), out("page.png")});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QImage page(out("page.png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page.width(), 800);
  EXPECT_TRUE(near(page.pixel(5, 5), Qt::yellow));    // the style sheet's band
  EXPECT_TRUE(near(page.pixel(50, 50), Qt::red));     // the red cell
  EXPECT_TRUE(near(page.pixel(120, 45), Qt::blue));   // the picture beside it
  EXPECT_TRUE(near(page.pixel(700, 50), Qt::white));  // nothing beyond the table
  // Looks for the program's own prefix instead of demanding silence, so other text on standard
  // error does not fail the test.
  EXPECT_FALSE(run.errors.contains(QStringLiteral("tamiron:"))) << run.errors.toStdString();
}

TEST_F(RenderToolTest, ThePngIsAsTallAsThePageAndAsWideAsAsked) {
  const RenderRun run =
      render({QStringLiteral("content\\lesson2.htm"), QStringLiteral("--dir"), book(),
              QStringLiteral("--width"), QStringLiteral("500"), QStringLiteral("--png"), out("long.png")});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QImage page(out("long.png"));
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
  // The character after "/Type /Page" must be a line end or a blank. That keeps out "/Type
  // /Pages", the node that groups the pages, which would otherwise raise the count.
  EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3);
  // Every one of the page's 240 lines is on the pages, each once, whole.
  const QStringList words =
      testing_support::words(testing_support::pdfPageTexts(out("long.pdf")).join(QLatin1Char(' ')));
  EXPECT_EQ(words.count(QStringLiteral("строка")), 240);
  EXPECT_EQ(words.count(QStringLiteral("урока")), 240);
  // The text must also finish with the last line of the lesson, in reading order.
  EXPECT_EQ(words.mid(words.size() - 4), QStringList({QStringLiteral("строка"), QStringLiteral("120"),
                                                      QStringLiteral("второго"), QStringLiteral("урока")}));
}

// The demo's journal printed as «ГЕОГР / Жу» when pages were enlarged by the resolution.
TEST_F(RenderToolTest, TheDemoJournalPrintsWhole) {
  // The demo textbook is looked for in the folder of the program itself.
  const QString demo = QFileInfo(QStringLiteral(TAMIRON_PROGRAM)).absolutePath();
  const RenderRun run = render({QStringLiteral("content\\Journal.htm"), QStringLiteral("--dir"), demo,
                                QStringLiteral("--pdf"), out("journal.pdf")});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  const QStringList pages = testing_support::pdfPageTexts(out("journal.pdf"));
  ASSERT_EQ(pages.size(), 1);
  const QStringList words = testing_support::words(pages[0]);
  // Whole words are compared, so a word cut off at the edge of the paper is not found: «ГЕОГР»
  // would not count as the subject's name.
  for (const char* word : {"география", "класс", "журнал", "результатов", "верно", "оценка", "дата", "время",
                           "очистить", "удалены"})
    EXPECT_TRUE(words.contains(QString::fromUtf8(word))) << word;
}

// Painted and written band by band: a page past libpng's default limit of a million
// rows comes out whole, as tall as the page.
TEST_F(RenderToolTest, APageTallerThanAMillionRowsIsWrittenWhole) {
  QTemporaryDir textbook;
  // Without a margin the green block covers rows 0 to 999999 and the red one rows 1000000 to
  // 1000099, which makes 1000100 rows in all.
  testing_support::writeFile(
      textbook, QStringLiteral("tall.htm"),
      "<body style=\"margin:0\"><div style=\"height:1000000px;background:#00ff00\"></div>"
      "<div style=\"height:100px;background:#ff0000\"></div></body>");
  const RenderRun run =
      render({QStringLiteral("tall.htm"), QStringLiteral("--dir"), textbook.path(), QStringLiteral("--width"),
              QStringLiteral("40"), QStringLiteral("--png"), out("tall.png")});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  // Samples the first and last row of each block, so a band lost, repeated or shifted by a single
  // row near the border changes a colour.
  const std::optional<PngProbe> png = probePng(out("tall.png"), {0, 999999, 1000000, 1000099});
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->width, 40);
  EXPECT_EQ(png->height, 1000100);
  EXPECT_EQ(png->firstPixels.at(0), qRgb(0, 255, 0));
  EXPECT_EQ(png->firstPixels.at(999999), qRgb(0, 255, 0));
  EXPECT_EQ(png->firstPixels.at(1000000), qRgb(255, 0, 0));
  EXPECT_EQ(png->firstPixels.at(1000099), qRgb(255, 0, 0));
}

TEST_F(RenderToolTest, APageFromThePackRendersWithoutTheFilesBesideIt) {
  QProcess pack;
  // The pack goes into the otherwise empty test folder, which then serves as --dir. The page and
  // whatever it needs can therefore come only from interface.dat.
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
  EXPECT_TRUE(run.errors.contains(QStringLiteral("Не найден файл (HtmlView): content\\nothing.htm")))
      << run.errors.toStdString();
  // Not even an empty file may be left behind.
  EXPECT_FALSE(QFile::exists(out("none.png")));
}

TEST_F(RenderToolTest, AMissingPictureOrStyleSheetIsAWarningAndThePageStillRenders) {
  QTemporaryDir textbook;
  // The red background comes from the page itself, so a red pixel proves that it was painted
  // although both the style sheet and the picture are absent.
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
  // In turn: no arguments, no output named, --png without its file, a width that is no number, an
  // unknown option, and two pages.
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
    EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("usage: tamiron --render PAGE")))
        << args.join(' ').toStdString();
  }
}

// The pages the rendering is measured on against a browser, in CP1251 and UTF-8.
TEST_F(RenderToolTest, EveryPageOfTheRenderingCorpusRendersWithoutAMessage) {
  const QString corpus = testing_support::dataPath(QStringLiteral("html/corpus"));
  const QStringList pages = QDir(corpus).entryList({QStringLiteral("*.htm")}, QDir::Files);
  // A wrong corpus path would give an empty list, and the loop would then pass without checking a
  // page.
  ASSERT_GE(pages.size(), 10);
  for (const QString& name : pages) {
    const RenderRun run =
        render({name, QStringLiteral("--dir"), corpus, QStringLiteral("--png"), out(name + ".png")});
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
  // The page is no taller than the window, so the picture takes the window's height of 600 and its
  // middle is row 300.
  ASSERT_EQ(page.height(), 600);
  const QColor paper(0xff, 0xfb, 0xe8);
  // -1 means that no inked row has been met. top keeps the first such row, while bottom moves on
  // to the last.
  int top = -1, bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    bool ink = false;
    // A row counts as inked at its first pixel that differs clearly from the paper, and the scan
    // of that row stops there.
    for (int x = 0; x < page.width() && !ink; ++x) ink = !near(page.pixel(x, y), paper);
    if (!ink) continue;
    if (top < 0) top = y;
    bottom = y;
  }
  ASSERT_GE(top, 0);
  EXPECT_GT(top, 150);
  // The middle of the inked rows may lie 12 rows off: a block from 200 to 398 has its middle at
  // 299 and passes.
  EXPECT_NEAR((top + bottom) / 2, 300, 12);
}

TEST_F(RenderToolTest, AnUnwritableOutputIsAFailure) {
  // The arguments are well formed but the parent folder does not exist, so this is a failure with
  // code 1 and not a usage error with code 2.
  const RenderRun run = render({QStringLiteral("content\\short.htm"), QStringLiteral("--dir"), book(),
                                QStringLiteral("--png"), out("no/such/folder/x.png")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("cannot write"))) << run.errors.toStdString();
}

}  // namespace
