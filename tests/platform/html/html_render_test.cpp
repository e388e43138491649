// What pages look like: colours from attributes and style sheets, pictures in their
// places, tables, lists, fonts. Checked on pixels, never on whole screenshots.
#include <gtest/gtest.h>

#include "HtmlTestSupport.h"
#include "platform/html/HtmlFonts.h"

using html_testing::countNear;
using html_testing::near;
using html_testing::pixel;
using html_testing::ShownViewer;

namespace {

// One short paragraph covers only the top of the view, so green near the opposite corner shows
// that the body's colour reaches beyond its content. That corner is found from the shot's own
// size, whatever the default view measures.
TEST(HtmlRender, BodyBackgroundColourFillsTheWholeView) {
  ShownViewer v;
  v.viewer->loadText(QStringLiteral("<body bgcolor=\"#00ff00\"><p>short</p></body>"));
  const QImage shot = v.shot();
  EXPECT_TRUE(near(pixel(shot, 2, 2), Qt::green));
  EXPECT_TRUE(near(pixel(shot, shot.width() - 3, shot.height() - 3), Qt::green));
}

TEST(HtmlRender, BodyBackgroundCoversALongPageBelowTheFirstView) {
  ShownViewer v;
  // Eighty paragraphs make the page taller than the view, so the row checked at the end belongs to
  // a part that the first view does not show.
  v.viewer->loadText(QStringLiteral("<body bgcolor=blue>") + QStringLiteral("<p>line</p>").repeated(80));
  // The scrolled-view test further down takes the view's height off this maximum to get its last
  // position. Asking for the whole maximum therefore goes beyond that, and the bottom rows must be
  // blue all the same.
  v.viewer->setVerticalPosition(v.viewer->verticalRange().maximum);
  const QImage shot = v.shot();
  EXPECT_TRUE(near(pixel(shot, 2, shot.height() - 3), Qt::blue));
}

TEST(HtmlRender, BodyTextAndLinkColoursApply) {
  ShownViewer v;
  // At 40 pixels the strokes are thick enough to keep many pixels of the pure colour inside their
  // smoothed edges. The plain paragraph lies in the top 90 rows and the link in the 100 rows
  // below.
  v.viewer->loadText(
      QStringLiteral("<body text=\"#ff0000\" link=\"#00aa00\"><p style=\"font-size:40px\">ЖЖЖ</p>"
                     "<p style=\"font-size:40px\"><a href=\"x.htm\">ЖЖЖ</a></p></body>"));
  const QImage shot = v.shot();
  EXPECT_GT(countNear(shot, QRect(0, 0, 200, 90), Qt::red), 50);
  // None of the link's green may turn up in the plain paragraph: the two attributes must not mix.
  EXPECT_EQ(countNear(shot, QRect(0, 0, 200, 90), QColor(0, 0xaa, 0)), 0);
  EXPECT_GT(countNear(shot, QRect(0, 90, 200, 100), QColor(0, 0xaa, 0)), 50);
}

TEST(HtmlRender, ColoursWrittenWithoutTheirHashStillApply) {
  ShownViewer v;
  v.viewer->loadText(QStringLiteral("<body bgcolor=\"FF0000\"></body>"));
  EXPECT_TRUE(near(pixel(v.shot(), 5, 5), Qt::red));
}

TEST(HtmlRender, CellBackgroundColourAndSize) {
  ShownViewer v;
  // Without margin, spacing, padding or border the positions are plain sums: red takes columns 0
  // to 99, blue 100 to 199, both in rows 0 to 49. The last two samples lie 50 pixels right of the
  // table and 20 below it.
  v.viewer->loadText(QStringLiteral(
      "<body style=\"margin:0\"><table cellspacing=0 cellpadding=0 border=0>"
      "<tr><td width=100 height=50 bgcolor=red></td><td width=100 height=50 bgcolor=blue></td></tr>"
      "</table></body>"));
  const QImage shot = v.shot();
  EXPECT_TRUE(near(pixel(shot, 50, 25), Qt::red));
  EXPECT_TRUE(near(pixel(shot, 150, 25), Qt::blue));
  EXPECT_TRUE(near(pixel(shot, 250, 25), Qt::white));
  EXPECT_TRUE(near(pixel(shot, 50, 70), Qt::white));
}

TEST(HtmlRender, TableBorderDrawsAFrameAndCellBorders) {
  ShownViewer v;
  // From the left edge the frame takes columns 0 to 3, the spacing 4 to 13, the cell's border 14,
  // and the cell's inside starts at 15. The no-break space gives the cell content that leaves no
  // ink.
  v.viewer->loadText(QStringLiteral(
      "<body style=\"margin:0\"><table border=4 cellspacing=10 cellpadding=0 width=200 height=100>"
      "<tr><td>&nbsp;</td></tr></table></body>"));
  const QImage shot = v.shot();
  EXPECT_FALSE(near(pixel(shot, 1, 50), Qt::white, 20));   // the table's frame
  EXPECT_TRUE(near(pixel(shot, 7, 50), Qt::white, 20));    // the spacing
  EXPECT_FALSE(near(pixel(shot, 14, 50), Qt::white, 20));  // the cell's 1px border
  EXPECT_TRUE(near(pixel(shot, 100, 50), Qt::white, 20));  // the cell's inside
}

TEST(HtmlRender, CellPaddingOfTheTablePadsEveryCell) {
  ShownViewer v;
  v.source->add(QStringLiteral("dot.png"), html_testing::pictureBytes(QSize(4, 4), Qt::black));
  // The padding is written on the table but has to act inside the cell: 20 + 10 + 20 makes the
  // cell 50 pixels wide, with the picture in columns 20 to 29. The samples at 18 and 21 straddle
  // its left edge, and 45 lies in the right padding.
  v.viewer->loadText(QStringLiteral(
      "<body style=\"margin:0\"><table cellspacing=0 cellpadding=20 border=0><tr><td bgcolor=yellow>"
      "<img src=\"dot.png\" width=10 height=10></td></tr></table></body>"));
  const QImage shot = v.shot();
  // The picture stands 20 pixels in from the left and sits on the line's baseline.
  EXPECT_TRUE(near(pixel(shot, 10, 10), Qt::yellow));
  EXPECT_TRUE(near(pixel(shot, 18, 31), Qt::yellow));
  EXPECT_TRUE(near(pixel(shot, 21, 31), Qt::black));
  EXPECT_TRUE(near(pixel(shot, 45, 31), Qt::yellow));
}

TEST(HtmlRender, ATableInsideCenterIsCentred) {
  // The view's width is fixed because the expected place follows from it: (600 - 100) / 2 puts the
  // table at about 250 to 350, and the white samples stand some ten pixels outside either edge.
  ShownViewer v(QSize(600, 200));
  v.viewer->loadText(
      QStringLiteral("<body style=\"margin:0\"><center><table cellspacing=0 border=0><tr>"
                     "<td width=100 height=40 bgcolor=red></td></tr></table></center></body>"));
  const QImage shot = v.shot();
  EXPECT_TRUE(near(pixel(shot, 300, 20), Qt::red));
  EXPECT_TRUE(near(pixel(shot, 240, 20), Qt::white));
  EXPECT_TRUE(near(pixel(shot, 360, 20), Qt::white));
}

TEST(HtmlRender, APictureAppearsAtItsPlaceAtTheSizeItIsGiven) {
  ShownViewer v;
  // The page names the picture relative to its own folder and with a forward slash, while the
  // source holds it under a relative path with backslashes. C:\App\content\page.htm and
  // img/red.png must together lead to content\img\red.png.
  v.source->add(QStringLiteral("content\\img\\red.png"), html_testing::pictureBytes(QSize(10, 10), Qt::red));
  v.viewer->loadText(
      QStringLiteral("<body style=\"margin:0\"><img src=\"img/red.png\" width=80 height=60></body>"),
      QStringLiteral("C:\\App\\content\\page.htm"));
  const QImage shot = v.shot();
  EXPECT_TRUE(near(pixel(shot, 5, 5), Qt::red));
  // The file is only 10 by 10 pixels, so red at (75, 55) needs the picture stretched to the 80 by
  // 60 of its tag. Column 90 is already past its right edge.
  EXPECT_TRUE(near(pixel(shot, 75, 55), Qt::red));
  EXPECT_TRUE(near(pixel(shot, 90, 30), Qt::white));
}

TEST(HtmlRender, EveryPictureKindIsToldByItsFirstBytes) {
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"a.png", html_testing::pictureBytes(QSize(12, 12), Qt::blue, "PNG")},
      {"a.bmp", html_testing::pictureBytes(QSize(12, 12), Qt::blue, "BMP")},
      {"a.jpg", html_testing::pictureBytes(QSize(12, 12), Qt::blue, "JPEG")},
      {"a.gif", html_testing::gifBytes(Qt::blue)},
      // The kind comes from the content, not from the name.
      {"png-named.gif", html_testing::pictureBytes(QSize(12, 12), Qt::blue, "PNG")},
  };
  for (const Case& c : cases) {
    // Each case gets a viewer and source of its own, so no picture of an earlier case can stand in
    // for a failed one.
    ShownViewer v;
    v.source->add(QString::fromLatin1(c.name), c.bytes);
    v.viewer->loadText(QStringLiteral("<body style=\"margin:0\"><img src=\"%1\" width=40 height=40></body>")
                           .arg(QString::fromLatin1(c.name)));
    // The 12 pixel pictures are stretched to 40, which puts this sample in the middle. JPEG does
    // not keep colours exactly, hence a comparison by nearness.
    EXPECT_TRUE(near(pixel(v.shot(), 20, 20), Qt::blue)) << c.name;
  }
}

TEST(HtmlRender, AMissingOrBrokenPictureShowsAPlaceholderBox) {
  // The default-made array is null and stands for a missing file. The others exist but cannot be
  // decoded: two begin like a real picture, the last like none.
  const QByteArray broken[] = {QByteArray(), QByteArray("BM123"),
                               QByteArray("\x89PNG garbage garbage garbage"),
                               QByteArray("not a picture at all")};
  for (const QByteArray& bytes : broken) {
    ShownViewer v;
    // Only the null array is left out of the source, which makes its picture one that cannot be
    // found.
    if (!bytes.isNull()) v.source->add(QStringLiteral("p.png"), bytes);
    v.viewer->loadText(
        QStringLiteral("<body style=\"margin:0\"><img src=\"p.png\" width=50 height=30>"
                       "<img src=\"p.png\"></body>"));
    const QImage shot = v.shot();
    // The tolerance is narrow so that even a pale grey counts as drawn. For the null array
    // constData gives an empty string, so the message is blank then.
    EXPECT_FALSE(near(pixel(shot, 25, 15), Qt::white, 10)) << bytes.constData();
    EXPECT_FALSE(near(pixel(shot, 0, 0), Qt::white, 10)) << "the placeholder has a frame";
    // The first box is 50 pixels wide, so column 60 lies ten pixels into the second one, whose tag
    // gives no size.
    EXPECT_FALSE(near(pixel(shot, 60, 25), Qt::white, 10)) << "a placeholder without a size of its own";
  }
}

TEST(HtmlRender, BackgroundPictureOfTheBodyIsTiled) {
  ShownViewer v;
  v.source->add(QStringLiteral("bg.png"), html_testing::pictureBytes(QSize(8, 8), Qt::magenta));
  v.viewer->loadText(QStringLiteral("<body background=\"bg.png\"></body>"));
  const QImage shot = v.shot();
  EXPECT_TRUE(near(pixel(shot, 3, 3), Qt::magenta));
  // With tiles of 8 pixels this point falls into the 63rd across and the 38th down, so it is
  // coloured only if the picture repeats both ways.
  EXPECT_TRUE(near(pixel(shot, 500, 300), Qt::magenta));
}

TEST(HtmlRender, ListMarkersAreDrawn) {
  ShownViewer v;
  // The item holds only a no-break space, so dark pixels in the first 40 columns must come from
  // the marker. The list's left padding is not reset, which leaves the marker its room.
  v.viewer->loadText(
      QStringLiteral("<body style=\"margin:0\"><ul style=\"margin:0;font-size:30px\">"
                     "<li>&nbsp;</li></ul></body>"));
  const QImage shot = v.shot();
  EXPECT_GT(countNear(shot, QRect(0, 0, 40, 40), Qt::black, 80), 4);
}

TEST(HtmlRender, FontTagSetsColourAndSize) {
  // The two sizes are compared with each other rather than with fixed heights, which would depend
  // on the font. With a single letter on the page the box of ink is as tall as the letter.
  ShownViewer big, small;
  big.viewer->loadText(QStringLiteral("<font color=red size=7>Ш</font>"));
  small.viewer->loadText(QStringLiteral("<font color=red size=1>Ш</font>"));
  const QImage shot = big.shot();
  const QRect ink = html_testing::inkBox(shot);
  EXPECT_GT(ink.height(), html_testing::inkBox(small.shot()).height() * 2);
  EXPECT_GT(countNear(shot, ink, Qt::red), 20);
}

TEST(HtmlRender, StyleSheetRulesOverrideAttributes) {
  ShownViewer v;
  // In CSS a colour from an attribute ranks below any rule of the page's style sheet, even one
  // that selects by element name alone.
  v.viewer->loadText(
      QStringLiteral("<style>body { background-color: #0000ff }</style><body bgcolor=red></body>"));
  EXPECT_TRUE(near(pixel(v.shot(), 5, 5), Qt::blue));
}

TEST(HtmlRender, DefaultBackgroundShowsWherePagesSetNone) {
  ShownViewer v;
  v.viewer->setDefBackground(QColor(0xff, 0xff, 0xcc));
  v.viewer->loadText(QStringLiteral("<p>text</p>"));
  // This point is far from the one line of text. The pale yellow differs from white only in blue,
  // 204 against 255, so the tolerance is kept small.
  EXPECT_TRUE(near(pixel(v.shot(), 590, 390), QColor(0xff, 0xff, 0xcc), 5));
}

TEST(HtmlRender, DefaultFontSizeScalesText) {
  ShownViewer small, large;
  small.viewer->loadText(QStringLiteral("<p>Ш</p>"));
  // The size is set before the load, so the page is laid out with it; the other viewer keeps its
  // default.
  large.viewer->setDefFontSize(24);
  large.viewer->loadText(QStringLiteral("<p>Ш</p>"));
  EXPECT_GT(html_testing::inkBox(large.shot()).height(), html_testing::inkBox(small.shot()).height() * 3 / 2);
}

TEST(HtmlFonts, WindowsFamiliesGetTheirFreeStandIns) {
  struct Case {
    const char* list;
    const char* family;
  };
  const Case cases[] = {
      {"Times New Roman", "Liberation Serif"},
      {"Arial", "Liberation Sans"},
      {"Verdana", "DejaVu Sans"},
      {"Tahoma", "DejaVu Sans"},
      {"MS Sans Serif", "DejaVu Sans"},
      {"'Nonexistent Face', Arial, sans-serif", "Liberation Sans"},
      {"\"DejaVu Serif\", Arial", "DejaVu Serif"},
      {"serif", "Liberation Serif"},
      // What litehtml makes of the families of the font shorthand: their spaces go.
      {"TimesNewRoman", "Liberation Serif"},
      {"'LiberationSans'", "Liberation Sans"},
      {"DejaVuSansMono,monospace", "DejaVu Sans Mono"},
  };
  // The default passed here would itself come out as Liberation Serif, so an answer of another
  // family can only come from the list.
  for (const Case& c : cases)
    EXPECT_EQ(platform::html::chooseFamily(QString::fromLatin1(c.list), QStringLiteral("Times New Roman")),
              QString::fromLatin1(c.family))
        << c.list;
}

TEST(HtmlFonts, AnUnknownListFallsBackToTheDefaultFont) {
  EXPECT_EQ(platform::html::chooseFamily(QStringLiteral("Nothing Like It"), QStringLiteral("Arial")),
            QStringLiteral("Liberation Sans"));
}

// The view paints bands that leave out what lies outside them: wherever it is
// scrolled, it shows what the whole page drawn at once shows there.
TEST(HtmlRender, AScrolledViewShowsWhatTheWholePageShowsThere) {
  ShownViewer v(QSize(400, 300));
  v.source->add(QStringLiteral("pic.png"), html_testing::pictureBytes(QSize(60, 40), Qt::blue));
  QString page = QStringLiteral("<body style=\"margin:0\">");
  for (int i = 0; i < 40; ++i) {
    // Floated pictures, tables and lists are mixed in so that view edges cut through more than
    // plain lines. One call of arg fills both places marked %1 with the same number.
    page += QStringLiteral(
                "<p>Абзац %1 с <b>жирным</b> и <font color=red>красным</font> словом.</p>"
                "<img src=\"pic.png\" align=\"right\">"
                "<table border=1 bgcolor=#c0ffc0><tr><td>ячейка</td><td>%1</td></tr></table>"
                "<ul><li>пункт</li></ul>")
                .arg(i);
  }
  v.viewer->loadText(page + QStringLiteral("</body>"));
  // The width equals the view's, so both layouts break their lines alike. The format is converted
  // because QImage takes images of different formats as unequal.
  const QImage whole = v.viewer->renderImage(400).convertToFormat(QImage::Format_RGB32);
  // The last position at which a view of 300 rows still lies wholly within the page, so the copy
  // below does not reach past the image.
  const int bottom = v.viewer->verticalRange().maximum - 300;
  // Stops here if the page is too short: the fixed positions up to 1300 must lie above the bottom.
  ASSERT_GT(bottom, 2000);
  for (int y : {0, 137, 511, 512, 1300, bottom}) {
    v.viewer->setVerticalPosition(y);
    // An exact comparison without tolerance: text cut at an edge of the view has to be smoothed
    // just as in the whole picture.
    EXPECT_EQ(v.shot(), whole.copy(0, y, 400, 300)) << "scrolled to " << y;
  }
}

// The number of an ordered item stands on the same baseline as the item's text, also
// when the line is much taller than the font.
TEST(HtmlRender, ListNumbersSitOnTheLineOfTheirItem) {
  ShownViewer v;
  // The line is 3 x 20 = 60 pixels high, so a number placed by the line's top or bottom instead of
  // the baseline would be well off. The letters chosen and the digit have no long tails below the
  // baseline.
  v.viewer->loadText(
      QStringLiteral("<body style=\"margin:0;font-size:20px;line-height:3\"><ol "
                     "style=\"margin:0\"><li>ЖЖЖ</li></ol></body>"));
  const QImage shot = v.shot();
  // Gives the lowest row with a dark pixel in the columns from left up to but not including right,
  // or -1 without any. Rows are walked downwards, so the last match is the lowest.
  const auto lowestInk = [&](int left, int right) {
    int lowest = -1;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = left; x < right; ++x)
        if (pixel(shot, x, y).lightness() < 128) lowest = y;
    return lowest;
  };
  // The list's left padding holds the number and the text starts at about column 40; two columns
  // between the ranges are left out.
  const int number = lowestInk(0, 38);
  const int text = lowestInk(40, 200);
  // Without these two checks a page that drew nothing would pass, as -1 equals -1.
  ASSERT_GE(number, 0);
  ASSERT_GE(text, 0);
  EXPECT_NEAR(number, text, 1);
}

}  // namespace
