// The presentational HTML of old textbook pages laid out as a browser lays it out:
// subscripts, font faces and sizes, rules, lists, floated tables, justified lines, list
// markers on the baseline, a table as tall as the view, alt text of missing pictures,
// and the line heights and margins of pages without a doctype. Checked on the pixels
// the real viewer draws.
#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

#include "HtmlTestSupport.h"

using html_testing::countNear;
using html_testing::inkBox;
using html_testing::inkRows;
using html_testing::near;
using html_testing::pixel;
using html_testing::ShownViewer;

namespace {

// The whole page as the viewer draws it at `width`.
QImage page(const QString& html, int width = 600) {
  ShownViewer v;
  v.viewer->loadText(html);
  return v.viewer->renderImage(width).convertToFormat(QImage::Format_RGB32);
}

bool dark(const QImage& image, int x, int y) {
  return pixel(image, x, y).lightness() < 128;
}

// The boxes of the runs of columns with dark pixels in `area`: the glyphs of a word
// set apart, left to right.
std::vector<QRect> glyphs(const QImage& image, QRect area = QRect()) {
  area = area.isNull() ? image.rect() : area & image.rect();
  std::vector<QRect> boxes;
  QRect run;
  for (int x = area.left(); x <= area.right() + 1; ++x) {
    QRect column;
    for (int y = area.top(); x <= area.right() && y <= area.bottom(); ++y)
      if (dark(image, x, y)) column |= QRect(x, y, 1, 1);
    if (!column.isNull()) {
      run |= column;
    } else if (!run.isNull()) {
      boxes.push_back(run);
      run = QRect();
    }
  }
  return boxes;
}

// The dark box of a line of 40-pixel text with a shifted or resized part after a base
// letter: the base first, then the part.
std::pair<QRect, QRect> baseAndPart(const QString& part) {
  const QImage shot = page(QStringLiteral("<body style=\"margin:0;font-size: 40px; font-family: 'Liberation "
                                          "Sans'\"><p style=\"margin:20px 0\">"
                                          "I%1</p></body>")
                               .arg(part));
  const std::vector<QRect> boxes = glyphs(shot);
  if (boxes.size() < 2) return {};
  return {boxes[0], boxes[1]};
}

TEST(HtmlPresentation, SubscriptsAndSuperscriptsAreSmallerAndShiftedAsInBrowsers) {
  struct Case {
    const char* part;
    int shift;  // of the part's foot against the base's foot: + is lower
  };
  // The shift is a fifth of the 40-pixel font and a pixel down, a third and a pixel up.
  const Case cases[] = {
      {"<sub>I</sub>", 9},
      {"<span style=\"vertical-align: sub\">I</span>", 9},
      {"<sup>I</sup>", -14},
      {"<span style=\"vertical-align: super\">I</span>", -14},
  };
  for (const Case& c : cases) {
    const auto [base, part] = baseAndPart(QString::fromLatin1(c.part));
    ASSERT_FALSE(part.isNull()) << c.part;
    EXPECT_NEAR(part.bottom() - base.bottom(), c.shift, 1) << c.part;
    if (QByteArray(c.part).contains("<su")) {
      EXPECT_NEAR(part.height(), base.height() * 5 / 6, 2) << c.part;
    }
  }
}

TEST(HtmlPresentation, RelativeFontSizesAreAFifthSmallerOrLarger) {
  struct Case {
    const char* part;
    double ratio;
  };
  const Case cases[] = {
      {"<small>I</small>", 1 / 1.2},
      {"<span style=\"font-size: smaller\">I</span>", 1 / 1.2},
      {"<big>I</big>", 1.2},
      {"<span style=\"font-size: larger\">I</span>", 1.2},
      {"<big><big>I</big></big>", 1.44},
  };
  for (const Case& c : cases) {
    const auto [base, part] = baseAndPart(QString::fromLatin1(c.part));
    ASSERT_FALSE(part.isNull()) << c.part;
    EXPECT_NEAR(part.height(), base.height() * c.ratio, 2) << c.part;
    EXPECT_NEAR(part.bottom(), base.bottom(), 1) << c.part << " stays on the baseline";
  }
}

// A superscript raises the top of its line as in a browser: the line below moves down.
TEST(HtmlPresentation, ALineWithASuperscriptGrows) {
  const auto secondLineTop = [](const QString& first) {
    const auto rows =
        inkRows(page(QStringLiteral("<body style=\"margin:0;font-size:20px\"><p style=\"margin:0\">") +
                     first + QStringLiteral("<br>IIII</p></body>")));
    return rows.size() < 2 ? -1 : rows.back().first;
  };
  EXPECT_GT(secondLineTop(QStringLiteral("IIII<sup>2</sup>")), secondLineTop(QStringLiteral("IIII2")));
}

TEST(HtmlPresentation, FontFacesUseTheirInstalledStandIns) {
  struct Case {
    const char* face;
    const char* family;
  };
  const Case cases[] = {
      {"Arial", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      {"Verdana", "DejaVu Sans"},
      {"Tahoma", "DejaVu Sans"},
      {"Comic Sans MS, Arial", "Liberation Sans"},
      {"Nothing Like It", "Liberation Serif"},
  };
  const QString text = QStringLiteral("Съешь же ещё этих мягких булок Wg");
  for (const Case& c : cases) {
    const QImage face =
        page(QStringLiteral("<font face=\"%1\" size=5>%2</font>").arg(QString::fromLatin1(c.face), text));
    const QImage family = page(QStringLiteral("<span style=\"font-size: 24px; font-family: '%1'\">%2</span>")
                                   .arg(QString::fromLatin1(c.family), text));
    EXPECT_EQ(face, family) << c.face;
  }
}

// litehtml drops the spaces of the families of the font shorthand; they are still found.
TEST(HtmlPresentation, TheFontShorthandFindsFamiliesOfSeveralWords) {
  for (const char* family : {"Courier New", "'Liberation Sans'", "Times New Roman"}) {
    const QImage shorthand =
        page(QStringLiteral("<p style=\"font: 24px %1\">Съешь Wg</p>").arg(QString::fromLatin1(family)));
    const QImage separate = page(QStringLiteral("<p style=\"font-size: 24px; font-family: %1\">Съешь Wg</p>")
                                     .arg(QString::fromLatin1(family)));
    EXPECT_EQ(shorthand, separate) << family;
  }
}

TEST(HtmlPresentation, FontSizesCountFromThreeAndSevenIsTheLargest) {
  const auto same = [](const char* a, const char* b) {
    return page(QStringLiteral("<font size=\"%1\">Ж</font>").arg(QString::fromLatin1(a))) ==
           page(QStringLiteral("<font size=\"%1\">Ж</font>").arg(QString::fromLatin1(b)));
  };
  EXPECT_TRUE(same("+1", "4"));
  EXPECT_TRUE(same("-2", "1"));
  EXPECT_TRUE(same("+9", "7"));
  EXPECT_TRUE(same("3", "x"));  // a size that does not read changes nothing
  int previous = 0;
  for (int size = 1; size <= 7; ++size) {
    const int height = inkBox(page(QStringLiteral("<font size=%1>Ж</font>").arg(size))).height();
    EXPECT_GT(height, previous) << "size " << size;
    previous = height;
  }
}

TEST(HtmlPresentation, ClearingBreaksGoBelowTheFloatsOnTheirSide) {
  ShownViewer v;
  v.source->add(QStringLiteral("left.png"),
                html_testing::pictureBytes(QSize(60, 100), QColor(0x80, 0xC0, 0xFF)));
  v.source->add(QStringLiteral("right.png"),
                html_testing::pictureBytes(QSize(60, 150), QColor(0xFF, 0xC0, 0x80)));
  struct Case {
    const char* clear;
    int below;  // the lowest picture the text after the break must clear
  };
  const Case cases[] = {{"all", 158}, {"left", 108}, {"right", 158}, {"none", 0}};
  for (const Case& c : cases) {
    v.viewer->loadText(QStringLiteral("<body style=\"margin:8px\"><img src=left.png align=left>"
                                      "<img src=right.png align=right>Выше<br clear=\"%1\">НИЖЕ</body>")
                           .arg(QString::fromLatin1(c.clear)));
    const QImage shot = v.viewer->renderImage(600).convertToFormat(QImage::Format_RGB32);
    const auto rows = inkRows(shot);
    ASSERT_EQ(rows.size(), 2u) << c.clear;
    EXPECT_GE(rows[1].first, c.below) << c.clear;
    if (!c.below) {
      EXPECT_LT(rows[1].first, 60) << c.clear;
    }
  }
}

TEST(HtmlPresentation, RulesTakeTheirWidthAlignmentSizeAndColour) {
  struct Case {
    const char* attributes;
    QRect box;  // of the rule's ink, its border included, on a page 600 wide with margins of 8
    QColor colour;
  };
  const Case cases[] = {
      {"width=200 align=left size=6 color=red", QRect(8, 0, 202, 6), Qt::red},
      {"width=200 align=right size=6 color=red", QRect(390, 0, 202, 6), Qt::red},
      {"width=\"50%\" size=6 color=red", QRect(153, 0, 294, 6), Qt::red},
      {"width=100 align=left size=4 noshade", QRect(8, 0, 102, 4), QColor(0xA9, 0xA9, 0xA9)},
  };
  for (const Case& c : cases) {
    const QImage shot = page(QStringLiteral("<body style=\"margin:0 8px\"><hr %1></body>").arg(c.attributes));
    const QRect ink = inkBox(shot, Qt::white, 20);
    EXPECT_EQ(ink.left(), c.box.left()) << c.attributes;
    EXPECT_EQ(ink.width(), c.box.width()) << c.attributes;
    EXPECT_EQ(ink.height(), c.box.height()) << c.attributes;
    EXPECT_TRUE(near(pixel(shot, ink.center().x(), ink.center().y()), c.colour, 10)) << c.attributes;
  }
}

// List attributes mean what the style sheet property they stand for means.
TEST(HtmlPresentation, ListTypesStartsAndValuesNumberAsTheirStyleDoes) {
  struct Case {
    const char* attributes;
    const char* style;
  };
  const Case cases[] = {
      {"<ol type=a><li>x<li>y</ol>", "<ol style=\"list-style-type: lower-alpha\"><li>x<li>y</ol>"},
      {"<ol type=A><li>x<li>y</ol>", "<ol style=\"list-style-type: upper-alpha\"><li>x<li>y</ol>"},
      {"<ol type=i><li>x<li>y<li>z</ol>", "<ol style=\"list-style-type: lower-roman\"><li>x<li>y<li>z</ol>"},
      {"<ol type=I><li>x<li>y<li>z</ol>", "<ol style=\"list-style-type: upper-roman\"><li>x<li>y<li>z</ol>"},
      {"<ol><li type=A>x</ol>", "<ol style=\"list-style-type: upper-alpha\"><li>x</ol>"},
      {"<ul type=square><li>x</ul>", "<ul style=\"list-style-type: square\"><li>x</ul>"},
      {"<ul type=circle><li>x</ul>", "<ul style=\"list-style-type: circle\"><li>x</ul>"},
      {"<ol><li value=10>y<li>z</ol>", "<ol start=10><li>y<li>z</ol>"},
      {"<ol start=3><li>x<li value=7>y<li>z</ol>", "<ol start=3><li>x<li value=7>y<li value=8>z</ol>"},
      {"<ul><li><ul><li><ul><li>x</ul></ul></ul>",
       "<ul><li><ul><li><ul style=\"list-style-type: square\"><li>x</ul></ul></ul>"},
  };
  for (const Case& c : cases) {
    const QString body = QStringLiteral("<body style=\"margin:0\">%1</body>");
    const QImage byAttribute = page(body.arg(QString::fromLatin1(c.attributes)));
    EXPECT_EQ(byAttribute, page(body.arg(QString::fromLatin1(c.style)))) << c.attributes;
  }
  // And the kinds do differ.
  EXPECT_NE(page(QStringLiteral("<ol type=a><li>x</ol>")), page(QStringLiteral("<ol><li>x</ol>")));
  EXPECT_NE(page(QStringLiteral("<ul type=square><li>x</ul>")), page(QStringLiteral("<ul><li>x</ul>")));
}

TEST(HtmlPresentation, NobrKeepsItsTextOnOneLine) {
  const QString words = QStringLiteral("слово слово слово слово слово слово");
  const QString narrow = QStringLiteral("<div style=\"width:120px\">%1</div>");
  EXPECT_GT(inkRows(page(narrow.arg(words))).size(), 2u);
  EXPECT_EQ(inkRows(page(narrow.arg(QStringLiteral("<nobr>") + words + QStringLiteral("</nobr>")))).size(),
            1u);
}

TEST(HtmlPresentation, ATableAlignedLeftOrRightHasTheTextFlowBesideIt) {
  const QString text = QStringLiteral("Текст обтекает таблицу сбоку и продолжается под ней. ").repeated(12);
  for (const char* side : {"left", "right"}) {
    const QImage shot = page(QStringLiteral("<body style=\"margin:0\"><table align=%1 cellspacing=0 border=0>"
                                            "<tr><td width=200 height=120 bgcolor=blue></td></tr></table>"
                                            "%2</body>")
                                 .arg(QString::fromLatin1(side), text));
    const bool left = QByteArray(side) == "left";
    const QRect table = left ? QRect(0, 0, 200, 120) : QRect(400, 0, 200, 120);
    EXPECT_TRUE(near(pixel(shot, table.center().x(), table.center().y()), Qt::blue)) << side;
    const QRect beside = left ? QRect(205, 0, 395, 120) : QRect(0, 0, 395, 120);
    EXPECT_FALSE(inkRows(shot.copy(beside)).empty()) << side << ": text beside the table";
    EXPECT_GT(shot.height(), 140) << side << ": text below it too";
  }
}

TEST(HtmlPresentation, ACaptionAlignedBottomStandsBelowTheTable) {
  const auto captionAndCell = [](const char* align) {
    const QImage shot =
        page(QStringLiteral("<body style=\"margin:0\"><table cellspacing=0 border=0>"
                            "<caption align=%1>ПОДПИСЬ</caption>"
                            "<tr><td width=200 height=60 bgcolor=blue></td></tr></table></body>")
                 .arg(QString::fromLatin1(align)));
    const auto rows = inkRows(shot);
    int blueTop = -1;
    for (int y = 0; y < shot.height() && blueTop < 0; ++y)
      if (near(pixel(shot, 100, y), Qt::blue)) blueTop = y;
    return std::make_pair(rows.empty() ? -1 : rows.front().first, blueTop);
  };
  const auto [bottomCaption, cellBelowNothing] = captionAndCell("bottom");
  EXPECT_EQ(cellBelowNothing, 0);
  EXPECT_GT(bottomCaption, 60);
  const auto [topCaption, cellBelowCaption] = captionAndCell("top");
  EXPECT_LT(topCaption, cellBelowCaption);
  EXPECT_GT(cellBelowCaption, 10);
}

// Laying a page out again (at another width and back) leaves a table with a caption as
// tall as it was.
TEST(HtmlPresentation, ATableWithACaptionKeepsItsHeightWhenLaidOutAgain) {
  ShownViewer v;
  v.viewer->loadText(
      QStringLiteral("<table border=1><caption>Подпись</caption><tr><td>А</td></tr>"
                     "<tr><td>Б</td></tr></table>"));
  const QSize first = v.viewer->documentSize();
  for (int width : {300, 450, 600}) v.viewer->resize(width, 400);
  EXPECT_EQ(v.viewer->documentSize().height(), first.height());
  // The caption adds its line to the page, once.
  v.viewer->loadText(QStringLiteral("<table border=1><tr><td>А</td></tr><tr><td>Б</td></tr></table>"));
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPixelSize(16);
  EXPECT_EQ(first.height() - v.viewer->documentSize().height(), QFontMetrics(font).lineSpacing());
}

TEST(HtmlPresentation, DoubleBordersAreTwoLinesWithAGap) {
  const QImage shot = page(QStringLiteral(
      "<body style=\"margin:0\"><div style=\"border: 9px double black; height: 40px\"></div></body>"));
  const int y = 30;
  for (int x = 0; x < 3; ++x) EXPECT_TRUE(dark(shot, x, y)) << x;
  for (int x = 3; x < 6; ++x) EXPECT_FALSE(dark(shot, x, y)) << x;
  for (int x = 6; x < 9; ++x) EXPECT_TRUE(dark(shot, x, y)) << x;
  EXPECT_FALSE(dark(shot, 12, y));
}

TEST(HtmlPresentation, PreformattedTextIsMonospacedAtTheBrowsersSizeWithTabsEveryEightColumns) {
  EXPECT_EQ(page(QStringLiteral("<pre style=\"margin:0\">Волга 3530</pre>")),
            page(QStringLiteral("<div style=\"font-size: 13px; font-family: 'DejaVu Sans Mono'; white-space: "
                                "pre\">Волга 3530</div>")));
  struct Case {
    const char* tabbed;
    const char* spaced;
  };
  const Case cases[] = {
      {"a\tb", "a       b"},      {"abcdefgh\tb", "abcdefgh        b"}, {"ab\tc\td", "ab      c       d"},
      {"x\n\ty", "x\n        y"}, {"<b>ab</b>\tc", "<b>ab</b>      c"},
  };
  for (const Case& c : cases) {
    const QString pre = QStringLiteral("<pre style=\"margin:0\">%1</pre>");
    EXPECT_EQ(page(pre.arg(QString::fromLatin1(c.tabbed))), page(pre.arg(QString::fromLatin1(c.spaced))))
        << c.spaced;
  }
}

// Every line but the last of a paragraph, and but the one before a forced break, ends
// at the right edge.
TEST(HtmlPresentation, JustifiedLinesReachTheRightEdgeButTheLastOnes) {
  const QString text = QStringLiteral(
      "Атмосфера защищает всё живое от губительного излучения Солнца, от метеоритов и от "
      "резких перепадов температуры днём и ночью, а без неё не было бы погоды");
  for (const char* paragraph :
       {"<p align=justify style=\"margin:0\">", "<p style=\"text-align:justify;margin:0\">"}) {
    const QImage shot =
        page(QStringLiteral("<body style=\"margin:0\"><div style=\"width:300px\">%1%2<br>%2</p>"
                            "</div></body>")
                 .arg(QString::fromLatin1(paragraph), text));
    const auto rows = inkRows(shot);
    ASSERT_GE(rows.size(), 6u) << paragraph;
    int lastInParagraph = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      const QRect ink = inkBox(shot.copy(0, rows[i].first, 300, rows[i].second - rows[i].first + 1));
      const bool ends = i + 1 == rows.size() || ink.right() < 290;
      if (!ends) {
        EXPECT_GE(ink.right(), 297) << paragraph << " line " << i;
      }
      lastInParagraph += ends;
    }
    EXPECT_EQ(lastInParagraph, 2) << paragraph << ": the line before the break and the last one";
  }
}

// The number's foot stands where the foot of the item's first line of text stands,
// whatever makes that line tall.
TEST(HtmlPresentation, ListNumbersStandOnTheBaselineOfTheFirstLine) {
  ShownViewer v;
  v.source->add(QStringLiteral("tall.png"),
                html_testing::pictureBytes(QSize(20, 60), QColor(0x40, 0x80, 0xFF)));
  const char* firsts[] = {
      "<img src=tall.png> ИИИ",
      "ИИИ <img src=tall.png> ИИИ",
      "<font size=7>ИИИ</font> ИИИ",
      "<span style=\"font-size:40px\">ИИИ</span>",
  };
  for (const char* first : firsts) {
    v.viewer->loadText(QStringLiteral("<body style=\"margin:0;font-size:20px\"><ol style=\"margin:0\">"
                                      "<li>%1<br>ИИИ</li></ol></body>")
                           .arg(QString::fromUtf8(first)));
    const QImage shot = v.viewer->renderImage(600).convertToFormat(QImage::Format_RGB32);
    const auto rows = inkRows(shot.copy(0, 0, 38, shot.height()));
    ASSERT_FALSE(rows.empty()) << first;
    const int numberFoot = rows.front().second;
    // The first line's text foot: the lowest dark row above the second line's text.
    const auto textRows = inkRows(shot.copy(40, 0, 560, shot.height()));
    ASSERT_GE(textRows.size(), 2u) << first;
    EXPECT_NEAR(numberFoot, textRows[textRows.size() - 2].second, 1) << first;
  }
}

TEST(HtmlPresentation, AMissingPictureShowsItsAltTextInsideItsPlaceholder) {
  const QString picture = QStringLiteral(
      "<body style=\"margin:0\"><img src=\"none.png\" width=200 height=60%1>"
      "</body>");
  const QImage without = page(picture.arg(QString()));
  const QImage with = page(picture.arg(QStringLiteral(" alt=\"Карта полушарий и материков Земли\"")));
  const QRect text = inkBox(with.copy(19, 1, 180, 58), QColor(0xE0, 0xE0, 0xE0), 60);
  EXPECT_FALSE(inkBox(without.copy(19, 1, 180, 58), QColor(0xE0, 0xE0, 0xE0), 60).isValid());
  ASSERT_TRUE(text.isValid());
  EXPECT_LT(text.top(), 6);
  EXPECT_GT(text.width(), 150) << "the text runs to the placeholder's edge";
  EXPECT_LT(text.right(), 180) << "and is cut there";
}

// Lines as tall as a browser's, so that a long page ends where it ends in a browser.
TEST(HtmlPresentation, NormalLinesAreAsTallAsTheFontsLineSpacing) {
  for (int size : {13, 16, 20, 24}) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(size);
    const int spacing = QFontMetrics(font).lineSpacing();
    const QImage shot =
        page(QStringLiteral("<body style=\"margin:0;font-size: %1px; font-family: 'Liberation Serif'\">"
                            "<p style=\"margin:0\">Ш<br>Ш<br>Ш</p></body>")
                 .arg(size));
    const auto rows = inkRows(shot);
    ASSERT_EQ(rows.size(), 3u) << size;
    EXPECT_EQ(rows[1].first - rows[0].first, spacing) << size;
    EXPECT_EQ(shot.height(), 3 * spacing) << size;
  }
}

// Ten lines of a line height of 1.45 at 14 pixels take 203 pixels, as in a browser, not
// ten times 20.
TEST(HtmlPresentation, LinesOfAFractionalLineHeightAddUpTheirFractions) {
  const QImage shot =
      page(QStringLiteral("<body style=\"margin:0;font-size:14px;line-height:1.45\"><p style=\"margin:0\">") +
           QStringLiteral("Ш<br>").repeated(9) + QStringLiteral("Ш</p><p style=\"margin:0\">Ш</p></body>"));
  const auto rows = inkRows(shot);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_NEAR(rows[10].first - rows[0].first, 203, 1);
}

// In a page without a doctype a line of small print is as tall as the small print,
// not as the line height of the block around it; text of the block itself keeps it.
TEST(HtmlPresentation, ALineOfSmallPrintAloneIsOnlyAsTallAsItsPrint) {
  const auto lineTops = [](const char* doctype, const char* second) {
    const auto rows =
        inkRows(page(QString::fromLatin1(doctype) +
                     QStringLiteral("<body style=\"margin:0;font-size:30px\"><div>Ш<br>%1<br>Ш</div></body>")
                         .arg(QString::fromUtf8(second))));
    return rows.size() == 3 ? rows[2].first - rows[0].first : -1;
  };
  const char* small = "<span style=\"font-size:12px\">Ш</span>";
  EXPECT_LT(lineTops("", small), lineTops("", "Ш"));
  EXPECT_EQ(lineTops("<!DOCTYPE html>", small), lineTops("<!DOCTYPE html>", "Ш"));
}

// A table made wider than its width by a long unbroken piece lays its other lines out
// at the wider width.
TEST(HtmlPresentation, ACellWidenedByItsContentBreaksItsLinesAtItsNewWidth) {
  const QImage shot = page(
      QStringLiteral("<body style=\"margin:0\"><table width=100 cellspacing=0 cellpadding=0 border=0><tr><td>"
                     "Слово слово слово <nobr>неразрывный кусок текста длиной больше ста "
                     "пикселей</nobr></td></tr></table></body>"));
  EXPECT_EQ(inkRows(shot).size(), 2u);
}

// The whole of `text` on one line as browsers set it: each glyph after the one before
// it by the exact advance of the font's design (Qt's own layout cuts each advance down
// to a 64th of a pixel), with the font's kerning.
QGlyphRun exactLine(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QGlyphRun run = layout.glyphRuns().value(0);
  const QRawFont face = run.rawFont();
  QRawFont design = face;
  design.setPixelSize(face.unitsPerEm());
  const QList<QPointF> cut = face.advancesForGlyphIndexes(run.glyphIndexes());
  const QList<QPointF> exact = design.advancesForGlyphIndexes(run.glyphIndexes(), QRawFont::UseDesignMetrics);
  QList<QPointF> positions = run.positions();
  double lost = 0;
  for (qsizetype i = 0; i < positions.size(); ++i) {
    positions[i].rx() += lost;
    lost += exact[i].x() * face.pixelSize() / face.unitsPerEm() - cut[i].x();
  }
  run.setPositions(positions);
  return run;
}

// The words of a line stand where the whole line set at once puts them, at fractions
// of a pixel, not each at the whole pixel nearest to it.
TEST(HtmlPresentation, WordsStandWhereTheWholeLineWouldPutThem) {
  const QString text = QStringLiteral("Молекула воды состоит из двух атомов водорода и кислорода");
  const QImage shot =
      page(QStringLiteral("<body style=\"margin:0;font-size:20px;font-family:'Liberation Serif'\">"
                          "<div>%1</div></body>")
               .arg(text));
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPixelSize(20);
  QImage whole(shot.size(), QImage::Format_RGB32);
  whole.fill(Qt::white);
  {
    QPainter painter(&whole);
    painter.setPen(Qt::black);
    const QGlyphRun line = exactLine(text, font);
    ASSERT_EQ(line.glyphIndexes().size(), text.size());
    painter.drawGlyphRun(QPointF(0, 0), line);
  }
  int ink = 0, apart = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      ink += dark(whole, x, y);
      apart += !near(pixel(shot, x, y), pixel(whole, x, y), 48);
    }
  ASSERT_GT(ink, 500);
  EXPECT_LT(apart, ink / 20);
}

// Lines of a line height like 1.45 stand at fractions of a pixel in a browser, and
// what follows them is drawn where its exact place rounds to, however deep it stands:
// in a block that begins at a fraction, in the rows of a table (each as tall as its
// cell's exact height), below a line that a picture makes taller. The tops are where
// Chromium draws the red block.
TEST(HtmlPresentation, WhatFollowsLinesStandsWhereItsExactPlaceRounds) {
  const QString start = QStringLiteral("<body style=\"margin:0;font:14px/1.45 DejaVu Sans\">");
  const QString block = QStringLiteral("<div style=\"height:6px;background:#ff0000\"></div>");
  struct Case {
    const char* name;
    QString html;
    int top;
  };
  const Case cases[] = {
      {"a block that begins at a fraction",
       QStringLiteral("<p style=\"margin:0\">один</p><p style=\"margin:0\">два</p><div>"
                      "<p style=\"margin:0\">три</p><p style=\"margin:0\">четыре</p>%1</div>"),
       81},
      {"rows of a table",
       QStringLiteral("<table style=\"border-collapse:collapse;font:14px/1.45 DejaVu Sans\">"
                      "<tr><td>один</td></tr><tr><td>два</td></tr><tr><td>три</td></tr>"
                      "<tr><td>четыре</td></tr><tr><td>%1</td></tr></table>"),
       90},
      {"lines with pictures",
       QStringLiteral("<p style=\"margin:0\">текст <img src=\"p.png\" width=\"18\" height=\"18\"> текст</p>"
                      "<p style=\"margin:0\">текст <img src=\"p.png\" width=\"18\" height=\"18\"></p>%1"),
       47},
  };
  for (const Case& c : cases) {
    ShownViewer v;
    v.source->add(QStringLiteral("p.png"), html_testing::pictureBytes(QSize(18, 18), Qt::blue));
    v.viewer->loadText(start + c.html.arg(block));
    const QImage shot = v.viewer->renderImage(600).convertToFormat(QImage::Format_RGB32);
    int top = -1;
    for (int y = 0; y < shot.height() && top < 0; ++y)
      if (near(pixel(shot, 3, y), Qt::red, 30)) top = y;
    EXPECT_EQ(top, c.top) << c.name;
  }
}

// Of what a line height leaves beside the text, the smaller half goes above it.
TEST(HtmlPresentation, TheTextOfATallLineSitsAsHighAsBrowsersSetIt) {
  struct Case {
    const char* family;
    int size;
    double lineHeight;
  };
  const Case cases[] = {{"DejaVu Sans", 12, 1.45},
                        {"DejaVu Sans", 15, 1.45},
                        {"Liberation Serif", 16, 1.5},
                        {"Liberation Sans", 20, 2.0}};
  for (const Case& c : cases) {
    QFont font(QString::fromLatin1(c.family));
    font.setPixelSize(c.size);
    const QFontMetrics metrics(font);
    const int baseline = int(std::floor((c.size * c.lineHeight - metrics.ascent() - metrics.descent()) / 2)) +
                         metrics.ascent();
    const QImage shot =
        page(QStringLiteral("<body style=\"margin:0;font-size:%1px;font-family:'%2';line-height:%3\">"
                            "<div>ШШШ</div></body>")
                 .arg(c.size)
                 .arg(QString::fromLatin1(c.family))
                 .arg(c.lineHeight));
    const auto rows = inkRows(shot);
    ASSERT_EQ(rows.size(), 1u) << c.family << " " << c.size;
    EXPECT_EQ(rows[0].second, baseline - 1) << c.family << " " << c.size;
  }
}

// Words set one by one add up to the width of the whole text, so that a line breaks
// where the browser breaks it.
TEST(HtmlPresentation, ALineHoldsAsManyWordsAsItsWidthHolds) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(14);
  const QString words = QStringLiteral("В центре Солнечной системы находится звезда Солнце и вокруг");
  const int width = int(std::ceil(QFontMetricsF(font).horizontalAdvance(words)));
  const QString body = QStringLiteral(
      "<body style=\"margin:0;font-size: 14px; font-family: 'DejaVu Sans'\"><div style=\"width:%1px\">"
      "%2</div></body>");
  EXPECT_EQ(inkRows(page(body.arg(width).arg(words))).size(), 1u);
  EXPECT_EQ(inkRows(page(body.arg(width - 3).arg(words))).size(), 2u);
}

TEST(HtmlPresentation, ACompoundWordBreaksAfterItsHyphen) {
  const QString narrow = QStringLiteral("<div style=\"width:60px;font-size:20px\">%1</div>");
  EXPECT_EQ(inkRows(page(narrow.arg(QStringLiteral("юго-запад")))).size(), 2u);
  EXPECT_EQ(inkRows(page(narrow.arg(QStringLiteral("10-3-10-3-10-3")))).size(), 1u)
      << "no break between numbers";
}

// The gap between two blocks is the larger of their margins, whatever borders they have
// and however deep the first child of the second lies.
TEST(HtmlPresentation, MarginsBetweenBlocksCollapse) {
  struct Case {
    const char* blocks;
    int gap;
    int frame;  // the first block's bottom border
  };
  const Case cases[] = {
      {"<div style=\"margin-bottom:30px;border:2px solid white\">X</div><p style=\"margin:10px 0 0\">X</p>",
       30, 2},
      {"<p style=\"margin:0 0 20px\">X</p><div><p style=\"margin:20px 0 0\">X</p></div>", 20, 0},
      {"<p style=\"margin:0 0 10px\">X</p><div><div><p style=\"margin:25px 0 0\">X</p></div></div>", 25, 0},
  };
  for (const Case& c : cases) {
    const QImage blocks =
        page(QStringLiteral("<body style=\"margin:0;font-size:20px\">%1</body>").arg(c.blocks));
    const QImage plain =
        page(QStringLiteral("<body style=\"margin:0;font-size:20px\"><p style=\"margin:0 0 %1px\">X"
                            "</p><p style=\"margin:0\">X</p></body>")
                 .arg(c.gap));
    const auto rows = inkRows(blocks);
    const auto plainRows = inkRows(plain);
    ASSERT_EQ(rows.size(), 2u) << c.blocks;
    ASSERT_EQ(plainRows.size(), 2u);
    EXPECT_EQ(rows[1].first - rows[0].first, plainRows[1].first - plainRows[0].first + c.frame) << c.blocks;
  }
}

// Without a doctype a page keeps the quirks of old browsers: a heading's margin goes at
// the top of the body and of a cell, tables take the medium font size, and a line of
// pictures has no room below them. With one, it does not.
TEST(HtmlPresentation, PagesWithoutADoctypeKeepTheQuirksOfOldBrowsers) {
  ShownViewer v;
  v.source->add(QStringLiteral("p.png"), html_testing::pictureBytes(QSize(40, 40), Qt::blue));
  const QString body = QStringLiteral(
      "<body style=\"margin:0;font-size:40px\"><h3>Ш</h3><table cellspacing=0 cellpadding=0><tr>"
      "<td bgcolor=red><img src=p.png></td><td style=\"color:#00a000\">Ш</td></tr></table></body>");
  for (const char* doctype : {"", "<!DOCTYPE html>"}) {
    v.viewer->loadText(QString::fromLatin1(doctype) + body);
    const QImage shot = v.viewer->renderImage(600).convertToFormat(QImage::Format_RGB32);
    const bool quirks = !*doctype;
    const auto rows = inkRows(shot.copy(0, 0, 40, 120));
    ASSERT_FALSE(rows.empty()) << doctype;
    EXPECT_EQ(rows.front().first < 30, quirks) << doctype << ": the heading's margin";
    int red = 0, greenRows = 0;
    for (int y = 0; y < shot.height(); ++y) {
      red += near(pixel(shot, 20, y), Qt::red);
      greenRows += countNear(shot, QRect(40, y, 200, 1), QColor(0, 0xa0, 0), 60) > 0;
    }
    EXPECT_EQ(red == 0, quirks) << doctype << ": room below the picture";
    EXPECT_EQ(greenRows < 20, quirks) << doctype << ": the cell's font size";
  }
}

}  // namespace
