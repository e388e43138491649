// Cutting the page into printer pages: never through a line of text or a picture
// where that can be avoided, the same pages and the whole page at any resolution,
// pictures that play back at any size, the header painter, page ranges through the
// printer seam, offscreen images and PDF files.
#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "HtmlTestSupport.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/html/HtmlPrintLayout.h"
#include "support/TestSupport.h"

using html_testing::inkRows;
using html_testing::near;
using html_testing::pixel;
using html_testing::ShownViewer;
using platform::HtmlPageGeometry;
using platform::html::PrintLayoutScale;
using platform::html::printLayoutScale;
using platform::html::PrintSlice;
using platform::html::slicePages;
using platform::html::Span;

namespace {

// A small page at screen resolution, so that one printer pixel is one layout pixel.
const HtmlPageGeometry kSmallPage{96, QRect(0, 0, 400, 300), QRect(20, 20, 360, 260)};

// The image starts white as paper does, so whatever ink is found on it came from the page. The
// scale is set before playback and acts on the whole page; the caller picks a size to match, as
// 583 x 840 at 0.25 for a printable area of 2330 x 3358.
QImage played(const QPicture& page, const QSize& size, double scale = 1.0) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  platform::playPage(painter, page);
  return image;
}

// A4 with margins of 10 mm at a resolution, as a PDF writer gives it.
QPageLayout a4() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);
}
// Margins of 10 mm leave 190 x 277 mm of the sheet, which is 718 x 1047 pixels at 96 dpi. That is
// the layout size the scale cases below start from, whatever the dpi passed here.
HtmlPageGeometry a4At(int dpi) {
  return HtmlPageGeometry::of(a4(), dpi);
}

// A sheet of 3 x 2 inches with quarter-inch margins: 240 x 144 layout pixels printable.
HtmlPageGeometry smallSheetAt(int dpi) {
  // The integer divisions are exact because the resolutions used here are multiples of four: 300
  // dpi gives margins of 75 and a printable area of 750 x 450. Another resolution could lose a
  // pixel and upset the exact boxes compared below.
  return HtmlPageGeometry{dpi, QRect(0, 0, 3 * dpi, 2 * dpi),
                          QRect(dpi / 4, dpi / 4, 5 * dpi / 2, 3 * dpi / 2)};
}

// A printed page replayed on a picture of the printable area at the device's own
// resolution, as a printer puts it on paper.
QImage onDevice(const QPicture& page, const HtmlPageGeometry& geometry) {
  QImage image(geometry.pageRect.size(), QImage::Format_RGB32);
  // The image reports the sheet's own resolution, 300 dpi being 11811 dots per metre, so that
  // playback which asks the device for its dpi gets the printer's answer and not that of a default
  // image.
  image.setDotsPerMeterX(qRound(geometry.dpi / 0.0254));
  image.setDotsPerMeterY(qRound(geometry.dpi / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::playPage(painter, page);
  return image;
}

// The box around the dark pixels, scanning rows directly: device pictures are large.
QRect darkBox(const QImage& image) {
  // Stays null when no pixel is dark, since uniting a null box with a row's box gives just the
  // row's box. The image must have 32 bits a pixel, as those of onDevice have, because the rows
  // are read as QRgb.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int left = -1, right = -1;
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(row[x]) >= 128) continue;
      if (left < 0) left = x;
      right = x;
    }
    if (left >= 0) box |= QRect(left, y, right - left + 1, 1);
  }
  return box;
}

// Sections each with a heading, a paragraph that wraps and a line set at the right.
QString headedSections(int count) {
  // QString::arg fills every %1 at once, so section 7 carries its number in the heading, the
  // paragraph and the closing line. A section lost or printed twice therefore shows in the list of
  // words.
  QString page;
  for (int i = 1; i <= count; ++i)
    page += QStringLiteral(
                "<h2>Заголовок %1</h2><p>Раздел %1 рассказывает о материках и океанах, о реках и "
                "озёрах, о горах и равнинах нашей планеты.</p><p align=right>Конец раздела %1</p>")
                .arg(i);
  return page;
}

QString pageText(platform::HtmlViewer& viewer) {
  // The text is read through the viewer's selection, which replaces whatever was selected before.
  // It is cleared again so that printing starts with nothing selected.
  viewer.selectAll();
  const QString text = viewer.selectedText();
  viewer.clearSelection();
  return text;
}

// The body is left open on purpose of use: callers append a field, a picture or another run of
// lines to the result. Each line is a block of its own, so it gives one row of ink as long as the
// page is wide enough.
QString numberedLines(int count) {
  QString page = QStringLiteral("<body style=\"margin:0;font-size:24px\">");
  for (int i = 1; i <= count; ++i) page += QStringLiteral("<div>ШШШ %1</div>").arg(i);
  return page;
}

struct SliceCase {
  const char* what;
  // Top and bottom of what should stay in one piece, in the same pixels as the page height. They
  // may overlap and need not be sorted.
  std::vector<Span> spans;
  int pageHeight;
  int contentHeight;
  std::vector<std::pair<int, int>> slices;  // top, height
};

TEST(HtmlPrintLayout, PagesEndAboveWhatTheyWouldCut) {
  // Overlapping spans show why one step back is not enough: the cut at 300 crosses 280-310 and
  // moves to 280, which crosses 270-290 and moves to 270. A span that begins at the page's own top
  // cannot be moved down any more, so the one from 20 to 400 is cut at 320. A span ending exactly
  // at a cut is not crossed by it.
  const SliceCase cases[] = {
      {"nothing to keep", {}, 300, 1000, {{0, 300}, {300, 300}, {600, 300}, {900, 100}}},
      {"a line across the first cut", {{280, 320}}, 300, 700, {{0, 280}, {280, 300}, {580, 120}}},
      {"a line ending at the cut", {{250, 300}}, 300, 400, {{0, 300}, {300, 100}}},
      {"lines that overlap move the cut further", {{280, 310}, {270, 290}}, 300, 500, {{0, 270}, {270, 230}}},
      {"a picture taller than a page is cut", {{0, 700}}, 300, 700, {{0, 300}, {300, 300}, {600, 100}}},
      {"a tall picture after a line starts a new page",
       {{0, 20}, {20, 400}},
       300,
       400,
       {{0, 20}, {20, 300}, {320, 80}}},
      {"an empty page still prints one sheet", {}, 300, 0, {{0, 1}}},
  };
  for (const SliceCase& c : cases) {
    std::vector<std::pair<int, int>> got;
    for (const PrintSlice& s : slicePages(c.spans, c.pageHeight, c.contentHeight))
      got.emplace_back(s.top, s.height);
    EXPECT_EQ(got, c.slices) << c.what;
  }
}

struct ScaleCase {
  const char* what;
  int dpi;
  double printScale;
  // In layout pixels; the cases with 0 give no content width, so only the resolution and the print
  // scale count.
  int contentWidth;
  double pixelsPerLayoutPixel;
  QSize layoutSize;
};

TEST(HtmlPrintLayout, ThePageIsLaidOutByItsInches) {
  // Device pixels per layout pixel are dpi / 96, so 300 dpi gives 3.125. A print scale of 2 halves
  // that to 1.5625 and doubles the layout to 1436 x 2094; content 1436 wide on a page of 718 ends
  // at the same numbers by way of shrinking to fit.
  const ScaleCase cases[] = {
      {"screen resolution", 96, 1, 0, 1, QSize(718, 1047)},
      {"300 dpi", 300, 1, 0, 3.125, QSize(718, 1047)},
      {"600 dpi", 600, 1, 0, 6.25, QSize(718, 1047)},
      {"1200 dpi", 1200, 1, 0, 12.5, QSize(718, 1047)},
      {"content that fits is left as it is", 300, 1, 718, 3.125, QSize(718, 1047)},
      {"a print scale of 2 lays out twice as much", 300, 2, 0, 1.5625, QSize(1436, 2094)},
      {"content twice as wide as the page is halved", 300, 1, 1436, 1.5625, QSize(1436, 2094)},
      {"at any resolution", 1200, 1, 1436, 6.25, QSize(1436, 2094)},
  };
  for (const ScaleCase& c : cases) {
    const PrintLayoutScale scale = printLayoutScale(a4At(c.dpi), c.printScale, c.contentWidth);
    EXPECT_NEAR(scale.pixelsPerLayoutPixel, c.pixelsPerLayoutPixel, 1e-3) << c.what;
    EXPECT_EQ(scale.layoutSize, c.layoutSize) << c.what;
  }
}

TEST(HtmlPrint, APagePrintsWholeAtAnyResolution) {
  ShownViewer v;
  // A bar across the printable width, a line, and a box at the right end.
  v.viewer->loadText(
      QStringLiteral("<body style=\"margin:0\"><div style=\"height:24px;background:#000\"></div>"
                     "<div style=\"font-size:20px;height:48px\">ШШШ</div>"
                     "<div style=\"margin-left:auto;width:48px;height:24px;background:#000\"></div>"));
  for (const int dpi : {96, 300, 600, 1200}) {
    const HtmlPageGeometry sheet = smallSheetAt(dpi);
    const std::vector<QPicture> pages = v.viewer->printedPages(sheet);
    // The blocks are 24 + 48 + 24 = 96 layout pixels tall, within the 144 that the sheet can
    // print.
    ASSERT_EQ(pages.size(), 1u) << dpi << " dpi";
    const double scale = dpi / 96.0;
    const QImage page = onDevice(pages[0], sheet);
    // The bar fixes the left, top and right edges and the box the bottom one, so the glyphs
    // between them have no say in the result. At 300 dpi it is 750 x 300 device pixels.
    EXPECT_EQ(darkBox(page), QRect(0, 0, sheet.pageRect.width(), qRound(96 * scale))) << dpi << " dpi";
    // The box at the right end: 48 layout pixels, all of it on the sheet.
    const int y = qRound(84 * scale);
    const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    int dark = 0;
    // The row runs through the middle of the box, which spans 72 to 96 layout pixels, and meets no
    // other ink. At 300 dpi about 150 dark pixels are due; fewer would mean that the right end was
    // cut off.
    for (int x = 0; x < page.width(); ++x) dark += qGray(row[x]) < 128;
    EXPECT_NEAR(dark, 48 * scale, 2) << dpi << " dpi";
  }
}

TEST(HtmlPrint, AWidePageIsShrunkToFitAcrossTheSheet) {
  ShownViewer v;
  v.viewer->loadText(
      QStringLiteral("<body style=\"margin:0\"><table width=480 cellspacing=0 cellpadding=0>"
                     "<tr><td height=24 bgcolor=black></td></tr></table>"));
  const HtmlPageGeometry sheet = smallSheetAt(300);
  const std::vector<QPicture> pages = v.viewer->printedPages(sheet);
  ASSERT_EQ(pages.size(), 1u);
  // 480 layout pixels on a sheet of 240: half the size, across the whole width.
  EXPECT_EQ(darkBox(onDevice(pages[0], sheet)), QRect(0, 0, sheet.pageRect.width(), qRound(12 * 3.125)));
}

TEST(HtmlPrintToPdf, EveryResolutionPrintsEveryWordOnTheSamePages) {
  QTemporaryDir dir;
  ShownViewer v;
  v.viewer->loadText(headedSections(40));
  const QStringList expected = testing_support::words(pageText(*v.viewer));
  // Makes sure that the text on screen is complete before it serves as the measure for the PDF
  // files; an empty list would match empty pages.
  ASSERT_EQ(expected.count(QStringLiteral("заголовок")), 40);
  QStringList atScreenResolution;
  // 96 has to come first, because its pages are what the other resolutions are compared with.
  for (const int dpi : {96, 300, 600, 1200}) {
    const QString file = dir.filePath(QStringLiteral("%1.pdf").arg(dpi));
    {
      // The writer gets the same resolution and page layout that a4At uses, so the recorded pages
      // fit its sheets. It lives in a block of its own so that the file is closed before its text
      // is read back.
      QPdfWriter writer(file);
      writer.setResolution(dpi);
      writer.setPageLayout(a4());
      ASSERT_TRUE(platform::paintPages(writer, v.viewer->printedPages(a4At(dpi))));
    }
    const QStringList pages = testing_support::pdfPageTexts(file);
    EXPECT_GE(pages.size(), 3) << dpi << " dpi";
    // The pages are joined with a space so that the last word of one and the first of the next do
    // not run together into a word that is not in the expected list.
    EXPECT_EQ(testing_support::words(pages.join(QLatin1Char(' '))), expected) << dpi << " dpi";
    if (dpi == 96)
      atScreenResolution = pages;
    else
      EXPECT_EQ(pages, atScreenResolution) << dpi << " dpi cuts other pages";
  }
}

TEST(HtmlPrint, ALongDocumentIsCutBetweenLines) {
  ShownViewer v;
  v.viewer->loadText(numberedLines(60));
  const std::vector<QPicture> pages = v.viewer->printedPages(kSmallPage);
  ASSERT_GE(pages.size(), 5u);
  EXPECT_EQ(int(pages.size()), v.viewer->pageCount(kSmallPage));
  size_t lines = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    const QImage page = played(pages[i], kSmallPage.pageRect.size());
    const auto rows = inkRows(page);
    for (const auto& [top, bottom] : rows) {
      // A whole line has some blank space above and below its glyphs, so ink on the very first or
      // last row of a page means that a line was split there.
      EXPECT_GT(top, 0) << "page " << i + 1 << " starts with a cut line";
      EXPECT_LT(bottom, page.height() - 1) << "page " << i + 1 << " ends with a cut line";
    }
    lines += rows.size();
  }
  // The total catches what the edges cannot: a line dropped between two pages or printed on both.
  EXPECT_EQ(lines, 60u) << "every line printed once, none in two parts";
}

TEST(HtmlPrint, PicturesAreNotCutInTwo) {
  ShownViewer v;
  v.source->add(QStringLiteral("box.png"), html_testing::pictureBytes(QSize(10, 10), Qt::black));
  // Pictures start at least 94 pixels apart, so the third on a page would begin at 188 or lower
  // and end past the 260 printable rows; it has to move to the next page. The margin of 4 keeps
  // neighbours apart as separate rows of ink.
  v.viewer->loadText(
      QStringLiteral("<body style=\"margin:0\">") +
      QStringLiteral("<div style=\"margin-bottom:4px\"><img src=\"box.png\" width=100 height=90></div>")
          .repeated(12));
  const std::vector<QPicture> pages = v.viewer->printedPages(kSmallPage);
  int pictures = 0;
  for (const QPicture& picture : pages) {
    for (const auto& [top, bottom] : inkRows(played(picture, kSmallPage.pageRect.size()))) {
      // A split picture would give two shorter runs, failing here and in the count of twelve as
      // well.
      EXPECT_EQ(bottom - top + 1, 90);
      ++pictures;
    }
  }
  EXPECT_EQ(pictures, 12);
}

TEST(HtmlPrint, PagesPlayBackScaledOnAnyDevice) {
  ShownViewer v;
  v.viewer->loadText(
      QStringLiteral("<body style=\"margin:0\"><div style=\"font-size:40px\">ШШШ ШШШ</div>"
                     "<table><tr><td width=200 height=100 bgcolor=black></td></tr></table></body>"));
  const HtmlPageGeometry printerPage{300, QRect(0, 0, 2480, 3508), QRect(75, 75, 2330, 3358)};
  const std::vector<QPicture> pages = v.viewer->printedPages(printerPage);
  ASSERT_EQ(pages.size(), 1u);
  const QRect full = html_testing::inkBox(played(pages[0], QSize(2330, 3358)));
  const QRect quarter = html_testing::inkBox(played(pages[0], QSize(583, 840), 0.25));
  // The cell is 200 layout pixels wide, which makes 625 at 300 dpi.
  EXPECT_GT(full.width(), 600) << "layout pixels grow to 300 dpi";
  EXPECT_NEAR(quarter.width(), full.width() / 4.0, 3);
  EXPECT_NEAR(quarter.height(), full.height() / 4.0, 3);
  EXPECT_NEAR(quarter.left(), full.left() / 4.0, 2);
}

TEST(HtmlPrint, AGreaterPrintScaleDrawsSmallerOnFewerPages) {
  ShownViewer v;
  v.viewer->loadText(numberedLines(60));
  const int atOne = v.viewer->pageCount(kSmallPage);
  v.viewer->setPrintScale(2.0);
  const int atTwo = v.viewer->pageCount(kSmallPage);
  // Each page holds about twice as many lines at scale 2, so half the pages are enough, and one
  // more is allowed for rounding and for lines moved whole to the next page.
  EXPECT_LE(atTwo, atOne / 2 + 1);
  // Prints just the first page, at whatever print scale the viewer has at the time of the call, so
  // each measurement has to follow its own setPrintScale.
  auto firstLineHeight = [&] {
    const auto rows = inkRows(played(v.viewer->printedPages(kSmallPage, 1, 1).at(0), QSize(360, 260)));
    return rows.empty() ? 0 : rows[0].second - rows[0].first + 1;
  };
  const int small = firstLineHeight();
  v.viewer->setPrintScale(1.0);
  const int large = firstLineHeight();
  EXPECT_GT(small, 0);
  EXPECT_NEAR(small, large / 2.0, 2);
}

TEST(HtmlPrint, TheHeaderPainterIsCalledForEveryPage) {
  ShownViewer v;
  v.viewer->loadText(numberedLines(30));
  std::vector<std::pair<int, int>> calls;
  // The painter gets page numbers from 1 and the printable width, 360 here. Its red square covers
  // columns 350 to 359, which is where the last page is probed at 355.
  v.viewer->setPrintHeaderPainter([&](QPainter* painter, int pageNumber, int pageWidth) {
    calls.emplace_back(pageNumber, pageWidth);
    painter->fillRect(QRect(pageWidth - 10, 0, 10, 10), Qt::red);
  });
  const std::vector<QPicture> pages = v.viewer->printedPages(kSmallPage);
  ASSERT_EQ(calls.size(), pages.size());
  for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i], std::make_pair(int(i) + 1, 360));
  EXPECT_TRUE(near(pixel(played(pages.back(), QSize(360, 260)), 355, 5), Qt::red));

  calls.clear();
  // A range keeps the numbers of the whole document: the pages 2 and 3 are announced as such and
  // not as 1 and 2.
  v.viewer->printedPages(kSmallPage, 2, 3);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{2, 360}, {3, 360}}));
  v.viewer->setPrintHeaderPainter(nullptr);
  v.viewer->printedPages(kSmallPage);
  // Still the two calls of the range before, since the list was not cleared again: with the
  // painter removed, a full print adds none.
  EXPECT_EQ(calls.size(), 2u);
}

TEST(HtmlPrint, PageRangesGoToTheInstalledPrinterAsOneJob) {
  // Stands in as the installed printer while it is in scope and keeps the jobs, so print() can be
  // checked without paper.
  platform::ScopedRecordingPrinter printer;
  ShownViewer v;
  v.viewer->loadText(QStringLiteral("<title>Урок</title>") + numberedLines(400));
  const int count = v.viewer->printPageCount();
  EXPECT_EQ(count, v.viewer->pageCount(HtmlPageGeometry::of(*printer)));
  ASSERT_GE(count, 3);

  // A last page beyond the end is cut back to the last one there is, while a range that begins
  // beyond the end fails and sends no job at all. Hence two jobs from three calls.
  EXPECT_TRUE(v.viewer->print(1, 9999));
  EXPECT_TRUE(v.viewer->print(2, 3));
  EXPECT_FALSE(v.viewer->print(count + 1, count + 5));
  ASSERT_EQ(printer->jobs.size(), 2u);
  EXPECT_EQ(int(printer->jobs[0].pages.size()), count);
  EXPECT_EQ(printer->jobs[0].name, QStringLiteral("Урок"));
  EXPECT_EQ(printer->jobs[1].pages.size(), 2u);
}

TEST(HtmlPrint, PrintingLeavesTheScreenAsItWas) {
  ShownViewer v;
  v.viewer->loadText(numberedLines(100) + QStringLiteral("<input id=x>"));
  const int bottom = v.viewer->verticalRange().maximum - v.viewer->height();
  v.viewer->setVerticalPosition(bottom);  // the field in view
  const QSize size = v.viewer->documentSize();
  // Size and field are noted after scrolling, because the field's place in the view depends on the
  // scroll position.
  const QRect field = v.viewer->formControls().at(0)->widget()->geometry();
  // Both calls need the page at widths other than the view's 600, so a layout or scroll position
  // not put back would show in the checks below.
  v.viewer->printedPages(kSmallPage);
  v.viewer->renderImage(200);
  EXPECT_EQ(v.viewer->documentSize(), size);
  EXPECT_EQ(v.viewer->verticalPosition(), bottom);
  EXPECT_EQ(v.viewer->formControls().at(0)->widget()->geometry(), field);
}

TEST(HtmlPrint, FormControlsArePrintedWithTheirState) {
  ShownViewer v;
  v.viewer->loadText(QStringLiteral("<body style=\"margin:0\"><input id=x size=30></body>"));
  const QImage empty = played(v.viewer->printedPages(kSmallPage).at(0), QSize(360, 260));
  // The frame may be drawn in a light colour, so anything more than 20 away from white counts as
  // ink.
  EXPECT_FALSE(html_testing::inkBox(empty, Qt::white, 20).isEmpty()) << "the field's frame";
  // The text is set on the live control without loading the page again, so it reaches the paper
  // only if printing takes the control's present state and not its markup.
  v.viewer->formControls().at(0)->setText(QStringLiteral("ШШШШШШ"));
  const QImage filled = played(v.viewer->printedPages(kSmallPage).at(0), QSize(360, 260));
  EXPECT_GT(html_testing::countNear(filled, QRect(0, 0, 360, 60), Qt::black, 80),
            html_testing::countNear(empty, QRect(0, 0, 360, 60), Qt::black, 80) + 20);
}

TEST(HtmlRenderImage, TheWholePageAtTheGivenWidth) {
  ShownViewer v(QSize(300, 200));
  v.viewer->loadText(QStringLiteral("<body style=\"margin:0\">") +
                     QStringLiteral("<div style=\"height:300px;background-color:#ff0000\"></div>"
                                    "<div style=\"height:300px;background-color:#0000ff\"></div>")
                         .repeated(3));
  const QImage image = v.viewer->renderImage(500);
  EXPECT_EQ(image.width(), 500);
  // Six blocks of 300 pixels. The picture goes well past the view of 300 x 200 both ways, so
  // column 490 and row 1790 are places the view itself never shows.
  EXPECT_EQ(image.height(), 1800);
  EXPECT_TRUE(near(pixel(image, 490, 10), Qt::red));
  EXPECT_TRUE(near(pixel(image, 490, 1790), Qt::blue));
}

// Lines of text, a picture and form controls across the bands' edges: bands of any
// height put together are the page painted at once.
TEST(HtmlRenderImage, BandsMakeThePicturePaintedAtOnce) {
  ShownViewer v;
  v.source->add(QStringLiteral("box.png"), html_testing::pictureBytes(QSize(10, 10), Qt::blue));
  v.viewer->loadText(numberedLines(20) +
                     QStringLiteral("<img src=\"box.png\" width=300 height=130><input value=ШШШ>") +
                     numberedLines(10));
  const QImage whole = v.viewer->renderImage(500);
  ASSERT_GT(whole.height(), 600);
  // Bands of 3 rows cut through every line of text, 37 falls at changing places in the lines, and
  // the last value puts the whole page in one band with rows to spare.
  for (const int rows : {3, 37, 256, whole.height() + 5}) {
    QImage assembled(whole.size(), QImage::Format_RGB32);
    int next = 0;
    const bool done = v.viewer->renderBands(500, rows, [&](const QImage& band, int top, QSize size) {
      EXPECT_EQ(size, whole.size());
      // Bands come from the top down with neither gap nor overlap, and only the last may be
      // shorter than asked for. Painting straight into the assembled picture relies on this, as it
      // is not filled beforehand.
      EXPECT_EQ(top, next);
      EXPECT_EQ(band.height(), std::min(rows, whole.height() - top));
      QPainter(&assembled).drawImage(0, top, band);
      next = top + band.height();
      return true;
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(next, whole.height());
    EXPECT_EQ(assembled, whole) << "bands of " << rows << " rows";
  }
}

TEST(HtmlRenderImage, ASinkThatStopsEndsThePainting) {
  ShownViewer v;
  v.viewer->loadText(numberedLines(100));
  int bands = 0;
  // The sink returns false at its third call; the result is then false and no fourth band is
  // painted.
  EXPECT_FALSE(v.viewer->renderBands(500, 100, [&](const QImage&, int, QSize) { return ++bands < 3; }));
  EXPECT_EQ(bands, 3);
  EXPECT_EQ(v.viewer->documentSize().width(), 600) << "the view keeps its own layout";
}

// A page two thousand million pixels tall and wide: its picture and its print stop at
// the largest picture, and say so, instead of painting and printing without end.
TEST(HtmlRenderImage, APageLargerThanTheLargestPictureIsCutAndTold) {
  using platform::HtmlViewer;
  ShownViewer v;
  const platform::ScopedRecordingDialogs dialogs;
  // The 2000 blocks add up to 2000000000 pixels, not far below the largest 32-bit int, 2147483647,
  // so sums and products of these sizes overflow easily.
  v.viewer->loadText(QStringLiteral("<title>hostile</title><div style=\"width:2000000000px\">wide</div>") +
                     QStringLiteral("<div style=\"height:1000000px\">tall</div>").repeated(2000));
  EXPECT_FALSE(v.viewer->renderBands(500, 4096, [](const QImage& band, int, QSize size) {
    EXPECT_EQ(size, QSize(32768, 32768)) << "as wide as the widest, and as tall as a gigapixel allows";
    EXPECT_EQ(band.width(), 32768);
    // 1 << 22 is 4194304 pixels, or 128 rows at a width of 32768, so the 4096 rows asked for are
    // an upper limit and not a promise.
    EXPECT_LE(qint64(band.width()) * band.height(), qint64(1) << 22) << "a band of some megabytes";
    // Stopping at the first band keeps the test short; the size and the message are settled by
    // then.
    return false;
  }));
  EXPECT_EQ(
      dialogs->allMessages(),
      QStringList{QStringLiteral("Страница «hostile» больше 32768 × 32768 точек: картинка обрезана по этот "
                                 "размер")});
  v.viewer->loadText(QStringLiteral("<title>tall</title>") +
                     QStringLiteral("<div style=\"height:1000000px\">tall</div>").repeated(2000));
  EXPECT_FALSE(v.viewer->renderBands(500, 4096, [](const QImage&, int, QSize size) {
    // At a width of 500 the limit on height is reached long before a gigapixel, so the height
    // alone is cut and the width stays as asked.
    EXPECT_EQ(size, QSize(500, HtmlViewer::kMaxPictureHeight));
    return false;
  }));
  // Adding 259 before dividing by the 260 printable rows rounds up, so a last page that is only
  // partly filled is counted too.
  EXPECT_EQ(v.viewer->pageCount(kSmallPage), (HtmlViewer::kMaxPictureHeight + 259) / 260);
  // Only two pages are recorded here, as a full print would run to thousands.
  EXPECT_EQ(v.viewer->printedPages(kSmallPage, 1, 2).size(), 2u);
  // Only the last message is looked at, since drawing the picture of this page may have left one
  // of its own before it.
  EXPECT_EQ(dialogs->allMessages().last(),
            QStringLiteral("Страница «tall» длиннее 1048576 точек: печатается только её начало"));
}

TEST(HtmlPrintToPdf, WritesEveryPageIntoAPdfFile) {
  QTemporaryDir dir;
  ShownViewer v;
  v.viewer->loadText(numberedLines(150));
  const QString file = dir.filePath(QStringLiteral("page.pdf"));
  ASSERT_TRUE(v.viewer->printToPdf(file));
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // The character after the name tells a page from the page tree, whose type is /Pages and would
  // otherwise be counted as well.
  const int pages = int(bytes.count("/Type /Page\n")) + int(bytes.count("/Type /Page\r")) +
                    int(bytes.count("/Type /Page ")) + int(bytes.count("/Type /Page/"));
  const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
  // The file must hold as many pages as the viewer counts for A4 with margins of 10 mm at 300 dpi,
  // which ties printToPdf to that geometry.
  EXPECT_EQ(pages,
            v.viewer->pageCount(HtmlPageGeometry{300, a4.fullRectPixels(300), a4.paintRectPixels(300)}));
  EXPECT_GE(pages, 2);
}

}  // namespace
