// Scrolling without scroll bars of its own: ranges and positions for the owner's bars,
// the wheel and keys, anchors, and painting from cached bands at every position.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QWheelEvent>

#include "HtmlTestSupport.h"

using html_testing::near;
using html_testing::pixel;
using html_testing::ShownViewer;

namespace {

// These tests load generated pages into a shown viewer, move it by call, wheel, key or anchor, and
// compare the resulting position, ranges, signals and painted pixels. Most pages are either a long
// run of paragraphs, whose exact height is left to the layout, or bands of fixed height. For
// banded pages, bandColour predicts what a pixel must show once the scroll position is added to
// its row. Each test builds its own viewer, so no position or layout carries over to the next.
QString longPage(int lines = 200) {
  return QStringLiteral("<p>строка</p>").repeated(lines);
}

// Bands of 300 pixels, red, green, blue, red..., from the very top of the page, with
// whatever `before` and `after` hold on either side of them.
QString bandedPage(int bands, const QString& before = {}, const QString& after = {}) {
  // The zero margin puts the first band at page row 0, which bandColour relies on. Anything passed
  // in `before` must take no height in the flow, or every band would shift down.
  QString page = QStringLiteral("<body style=\"margin:0\">") + before;
  const char* colours[] = {"#ff0000", "#00ff00", "#0000ff"};
  for (int i = 0; i < bands; ++i)
    page += QStringLiteral("<div style=\"height:300px;background-color:%1\"></div>")
                .arg(QLatin1String(colours[i % 3]));
  return page + after;
}

// The inverse of bandedPage: whole division finds the band, the remainder its colour. Row 3700 is
// in band 12, and 12 % 3 = 0 gives red. The row must not be negative, since it would lead to a
// negative index.
QColor bandColour(int pageY) {
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
  return colours[(pageY / 300) % 3];
}

TEST(HtmlScroll, AShortPageHasNothingToScroll) {
  ShownViewer v(QSize(600, 400));
  v.viewer->loadText(QStringLiteral("<p>коротко</p>"));
  const platform::HtmlScrollRange vertical = v.viewer->verticalRange();
  EXPECT_EQ(vertical.minimum, 0);
  // The maximum is the extent of the page, not the last position, so here it is smaller than
  // largeStep, which is the height of the view. Across, the page fills the view, so both are 600.
  EXPECT_LT(vertical.maximum, 400);
  EXPECT_EQ(vertical.largeStep, 400);
  EXPECT_GT(vertical.smallStep, 0);
  const platform::HtmlScrollRange horizontal = v.viewer->horizontalRange();
  EXPECT_EQ(horizontal.maximum, 600);
  EXPECT_EQ(horizontal.largeStep, 600);
  // With no more page than view, every requested position must fall back to 0 in both directions.
  v.viewer->setVerticalPosition(100);
  v.viewer->setHorizontalPosition(100);
  EXPECT_EQ(v.viewer->verticalPosition(), 0);
  EXPECT_EQ(v.viewer->horizontalPosition(), 0);
}

TEST(HtmlScroll, ALongPageScrollsToItsEndAndNoFurther) {
  ShownViewer v(QSize(600, 400));
  v.viewer->loadText(longPage());
  const platform::HtmlScrollRange vertical = v.viewer->verticalRange();
  EXPECT_GT(vertical.maximum, 4000);
  EXPECT_EQ(vertical.maximum, v.viewer->documentSize().height());
  v.viewer->setVerticalPosition(1000);
  EXPECT_EQ(v.viewer->verticalPosition(), 1000);
  // About a million pixels, past the end of the page. The last position is the page height less
  // the 400 visible rows, so the bottom edge of the page meets that of the view.
  v.viewer->setVerticalPosition(1 << 20);
  EXPECT_EQ(v.viewer->verticalPosition(), vertical.maximum - 400);
  v.viewer->setVerticalPosition(-5);
  EXPECT_EQ(v.viewer->verticalPosition(), 0);
  v.viewer->setVerticalPosition(800);
  v.viewer->setDocumentPosition(0);
  EXPECT_EQ(v.viewer->verticalPosition(), 0);
}

TEST(HtmlScroll, AWidePageScrollsSideways) {
  ShownViewer v(QSize(600, 400));
  v.viewer->loadText(QStringLiteral("<table width=2000><tr><td>широко</td></tr></table>"));
  // The table alone takes 2000 pixels; the strict comparison needs the space around it counted as
  // well.
  EXPECT_GT(v.viewer->horizontalRange().maximum, 2000);
  v.viewer->setHorizontalPosition(500);
  EXPECT_EQ(v.viewer->horizontalPosition(), 500);
}

TEST(HtmlScroll, TheSignalComesWithEveryChangeAndOnlyThen) {
  ShownViewer v;
  v.viewer->loadText(longPage());
  // The spy is attached after loading, so only the four calls below are counted. 0 to 100 signals,
  // 100 again does not, -1 is clamped to 0 and signals as a move back, and 0 again does not: two
  // in all.
  QSignalSpy scrolled(v.viewer.get(), &platform::HtmlViewer::scrolled);
  v.viewer->setVerticalPosition(100);
  v.viewer->setVerticalPosition(100);
  v.viewer->setVerticalPosition(-1);
  v.viewer->setVerticalPosition(0);
  EXPECT_EQ(scrolled.count(), 2);
}

TEST(HtmlScroll, TheWheelScrollsAndSignals) {
  ShownViewer v;
  v.viewer->loadText(longPage());
  QSignalSpy scrolled(v.viewer.get(), &platform::HtmlViewer::scrolled);
  const QPointF at(100, 100);
  // An angle delta of 120 is one notch of an ordinary wheel, and a negative one turns towards the
  // user, which scrolls down. The pixel delta is left empty, so the angle is all there is to go
  // by.
  QWheelEvent down(at, v.viewer->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  // sendEvent delivers the event before it returns, so position and signal count can be read
  // straight away.
  QCoreApplication::sendEvent(v.viewer.get(), &down);
  const int afterOneNotch = v.viewer->verticalPosition();
  EXPECT_GT(afterOneNotch, 0);
  EXPECT_EQ(scrolled.count(), 1);
  QWheelEvent up(at, v.viewer->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                 Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(v.viewer.get(), &up);
  EXPECT_EQ(v.viewer->verticalPosition(), 0);
}

TEST(HtmlScroll, KeysScrollAndReachTheOwner) {
  ShownViewer v(QSize(600, 400));
  v.viewer->loadText(longPage());
  QSignalSpy pressed(v.viewer.get(), &platform::HtmlViewer::keyPressed);
  QSignalSpy released(v.viewer.get(), &platform::HtmlViewer::keyReleased);
  // Each keyClick is a press and a release, so the four clicks must give four signals of each
  // kind, even though the viewer also scrolls by these keys.
  QTest::keyClick(v.viewer.get(), Qt::Key_Down);
  const int line = v.viewer->verticalPosition();
  EXPECT_GT(line, 0);
  QTest::keyClick(v.viewer.get(), Qt::Key_PageDown);
  // More than 300 of the 400 visible rows must go by; the bound leaves room for a page step
  // somewhat shorter than the view.
  EXPECT_GT(v.viewer->verticalPosition(), line + 300);
  QTest::keyClick(v.viewer.get(), Qt::Key_End);
  EXPECT_EQ(v.viewer->verticalPosition(), v.viewer->verticalRange().maximum - 400);
  QTest::keyClick(v.viewer.get(), Qt::Key_Home);
  EXPECT_EQ(v.viewer->verticalPosition(), 0);
  EXPECT_EQ(pressed.count(), 4);
  EXPECT_EQ(released.count(), 4);
}

TEST(HtmlScroll, TheOwnerSeesEveryKeyWithItsModifiers) {
  ShownViewer v;
  std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
  // The event lives only while it is being delivered, so the key and modifiers are copied out
  // inside the handler.
  QObject::connect(v.viewer.get(), &platform::HtmlViewer::keyPressed,
                   [&](QKeyEvent* e) { keys.emplace_back(e->key(), e->modifiers()); });
  QTest::keyClick(v.viewer.get(), Qt::Key_E, Qt::AltModifier);
  ASSERT_FALSE(keys.empty());
  // The last entry is checked, not the first, because QTest sends a press of Alt itself ahead of
  // the E.
  EXPECT_EQ(keys.back().first, Qt::Key_E);
  EXPECT_EQ(keys.back().second, Qt::AltModifier);
}

TEST(HtmlScroll, AnchorsAreFoundByNameOrIdWhateverTheirCase) {
  ShownViewer v;
  // One target is a name and the other an id. The paragraphs between them make the two positions
  // clearly different, and those after the heading leave page below it to scroll into.
  v.viewer->loadText(longPage(50) + QStringLiteral("<a name=\"Part2\">Часть</a>") + longPage(50) +
                     QStringLiteral("<h2 id=\"end\">Конец</h2>") + longPage(50));
  ASSERT_TRUE(v.viewer->scrollToAnchor(QStringLiteral("part2")));
  const int part2 = v.viewer->verticalPosition();
  EXPECT_GT(part2, 1000);
  ASSERT_TRUE(v.viewer->scrollToAnchor(QStringLiteral("end")));
  EXPECT_GT(v.viewer->verticalPosition(), part2 + 1000);
  EXPECT_FALSE(v.viewer->scrollToAnchor(QStringLiteral("nowhere")));
  // A failed search must return false and leave the view near the last anchor found, not send it
  // to the top.
  EXPECT_GT(v.viewer->verticalPosition(), part2 + 1000);
}

TEST(HtmlScroll, EveryPositionShowsThePartOfThePageThatIsThere) {
  ShownViewer v(QSize(300, 400));
  v.viewer->loadText(bandedPage(40));
  // Across band edges, up and down again: cached bands must sit where they belong.
  for (int y : {0, 100, 450, 511, 512, 513, 1000, 3000, 700, 0, 6200, 2999}) {
    v.viewer->setVerticalPosition(y);
    // Were the position clamped, the colours expected below would belong to another part of the
    // page, so the test stops here.
    ASSERT_EQ(v.viewer->verticalPosition(), y);
    const QImage shot = v.shot();
    for (int row : {0, 150, 299, 399})
      EXPECT_TRUE(near(pixel(shot, 150, row), bandColour(y + row), 10))
          << "scrolled to " << y << ", row " << row;
  }
}

TEST(HtmlScroll, BoxesStandingOutOfPageOrderAreDrawnWhereTheyStand) {
  ShownViewer v(QSize(300, 400));
  // The first box stands far down the page, the last one at its top, and a tall one
  // early in the page reaches down past the bands after it.
  v.viewer->loadText(bandedPage(
      40,
      QStringLiteral("<div style=\"position:absolute;left:10px;top:6000px;width:50px;height:50px;"
                     "background-color:#ff00ff\"></div>"
                     "<div style=\"float:right;width:40px;height:3000px;background-color:#ffff00\">"
                     "</div>"),
      QStringLiteral("<div style=\"position:absolute;left:10px;top:20px;width:50px;height:50px;"
                     "background-color:#00ffff\"></div>")));
  // `at` is a point in the view; the page row tested is scroll + at.y(). Scrolled to 5900, y 120
  // is page row 6020, inside the box that spans 6000 to 6050.
  struct Case {
    int scroll;
    QPoint at;
    QColor colour;
  };
  // The second width repeats the cases after a new layout. The float keeps to the right edge, so
  // width - 20 stays in the middle of its 40 pixels. At page row 2700 it still covers the band, at
  // 3700 it has ended and the band shows.
  for (int width : {300, 280}) {
    v.viewer->resize(width, 400);
    for (const Case& c : {Case{0, QPoint(30, 40), Qt::cyan}, Case{5900, QPoint(30, 120), Qt::magenta},
                          Case{2500, QPoint(width - 20, 200), Qt::yellow},
                          Case{3500, QPoint(width - 20, 200), bandColour(3700)}}) {
      v.viewer->setVerticalPosition(c.scroll);
      EXPECT_TRUE(near(pixel(v.shot(), c.at.x(), c.at.y()), c.colour, 10))
          << "width " << width << ", scrolled to " << c.scroll;
    }
  }
}

TEST(HtmlScroll, AResizeLaysThePageOutAgain) {
  ShownViewer v(QSize(600, 400));
  v.viewer->loadText(QStringLiteral("<p>") + QStringLiteral("слово ").repeated(400) + QStringLiteral("</p>"));
  const int wide = v.viewer->documentSize().height();
  v.viewer->resize(300, 400);
  const int narrow = v.viewer->documentSize().height();
  // Half the width needs about twice the lines; asking for one and a half times leaves slack for
  // margins and uneven wrapping.
  EXPECT_GT(narrow, wide * 3 / 2);
  EXPECT_EQ(v.viewer->horizontalRange().maximum, 300);
  v.viewer->resize(600, 400);
  // Returning to the first width must give exactly the first height, so nothing of the narrow
  // layout may linger.
  EXPECT_EQ(v.viewer->documentSize().height(), wide);
}

TEST(HtmlScroll, ShrinkingThePageKeepsThePositionInRange) {
  ShownViewer v(QSize(600, 400));
  v.viewer->loadText(longPage());
  // Goes to the very end, where the position is the maximum less 400. Doubling the height of the
  // view would leave 400 empty rows below the page unless the resize pulls the position back.
  v.viewer->setVerticalPosition(1 << 20);
  v.viewer->resize(600, 800);
  EXPECT_EQ(v.viewer->verticalPosition(), v.viewer->verticalRange().maximum - 800);
}

}  // namespace
