// Broken and hostile pages never bring the viewer down: it shows what it can and goes
// on working.
#include <gtest/gtest.h>

#include <gumbo.h>

#include <QElapsedTimer>
#include <QRandomGenerator>

#include "HtmlTestSupport.h"
#include "platform/html/NestingLimit.h"

using html_testing::ShownViewer;

namespace {

// The same seed gives the same bytes on every run, so a failing page can be made again. Bytes
// range from 0 to 255, null included.
QByteArray garbage(int size, quint32 seed) {
  QRandomGenerator random(seed);
  QByteArray bytes(size, '\0');
  for (char& c : bytes) c = char(random.bounded(256));
  return bytes;
}

// After anything, the viewer still lays out, paints, selects and prints a plain page.
void expectStillWorking(ShownViewer& v) {
  // Title and text are compared whole, so anything left over from the page shown before would be
  // noticed.
  v.viewer->loadText(QStringLiteral("<title>жив</title><p>Всё ещё работает</p>"));
  EXPECT_EQ(v.viewer->documentTitle(), QStringLiteral("жив"));
  v.viewer->selectAll();
  EXPECT_EQ(v.viewer->selectedText(), QStringLiteral("Всё ещё работает"));
  EXPECT_FALSE(html_testing::inkBox(v.shot()).isEmpty());
  // One line of text fits on a single page of this size, so the count must be exactly one.
  EXPECT_EQ(v.viewer->pageCount(platform::HtmlPageGeometry{96, QRect(0, 0, 400, 300), QRect(0, 0, 400, 300)}),
            1);
}

// Shows the page, scrolls through it, selects and copies, prints it and clicks about.
void exercise(ShownViewer& v, const QByteArray& page) {
  // Goes through the source as a file, so the raw bytes reach the viewer, which a QString passed
  // to loadText could not carry unchanged. The name matters: some of the pages refer to themselves
  // by it.
  v.source->add(QStringLiteral("hostile.htm"), page);
  // A failed ASSERT leaves only this function; the calling test goes on to its own checks.
  ASSERT_TRUE(v.viewer->loadFile(QStringLiteral("hostile.htm")));
  v.shot();
  // The middle of a long page is painted as well, since the first shot covers only the top.
  v.viewer->setVerticalPosition(v.viewer->verticalRange().maximum / 2);
  v.shot();
  v.viewer->selectAll();
  (void)v.viewer->selectedText();
  // The click falls near the top left, where short pages have their first content, such as a link
  // or a form element; the move then takes the mouse onwards.
  QTest::mouseClick(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  QTest::mouseMove(v.viewer.get(), QPoint(40, 40));
  (void)v.viewer->pageCount(platform::HtmlPageGeometry{96, QRect(0, 0, 400, 300), QRect(0, 0, 400, 300)});
  // The page has to be laid out again for the narrower view, and the shot after it paints that
  // layout.
  v.viewer->resize(200, 300);
  v.shot();
}

// The label names the case in failure messages and selects it in the hostile page test; the page
// is raw bytes, not necessarily valid text.
struct HostileCase {
  const char* what;
  QByteArray page;
};

// The counts are high on purpose. Deep nesting exhausts the stack of code that recurses once per
// level, and long runs of siblings expose work that grows with the square of their number: 100000
// buttons each compared with all the others would take ten thousand million steps.
std::vector<HostileCase> hostilePages() {
  // The pages that name hostile.htm as picture, link or style sheet mean themselves, because
  // exercise stores every page under that name. The viewer then gets the page's own markup where
  // it expects a picture or style rules, and must not follow the import round and round.
  return {
      {"empty", QByteArray()},
      {"only white space", QByteArray(10000, ' ')},
      {"unclosed tags",
       QByteArray("<html><body><p><b><i><table><tr><td><ul><li><div><span>text").repeated(50)},
      {"stray closing tags", QByteArray("</div></td></tr></table></p></body></html>").repeated(2000)},
      {"a huge attribute", "<p title=\"" + QByteArray(2 << 20, 'x') + "\">text</p>"},
      {"a huge style attribute", "<div style=\"" + QByteArray("color:red;").repeated(100000) + "\">x</div>"},
      {"a huge word", "<p>" + QByteArray(500000, 'W') + "</p>"},
      {"deeply nested divs", QByteArray("<div>").repeated(20000) + "x"},
      {"deeply nested formatting", QByteArray("<b>").repeated(50000) + "x"},
      {"deeply nested tables", QByteArray("<table><tr><td>").repeated(3000) + "x"},
      {"deeply nested lists", QByteArray("<ul><li>").repeated(5000) + "x"},
      {"nested tables just past the limit", QByteArray("<table><tr><td>").repeated(14) + "x"},
      {"binary garbage", garbage(200000, 1)},
      {"garbage after a valid start", "<html><body><p>начало" + garbage(50000, 2)},
      {"unterminated comment and script", "<p>a<!-- never ends <script>while(1){}"},
      {"broken style sheet", "<style>body { color: ; background: url( ; } } {{{ @media { </style><p>x</p>"},
      {"absurd sizes",
       "<table width=99999999 height=-5 cellpadding=-10 cellspacing=1000000 border=99999>"
       "<tr><td colspan=100000 rowspan=100000 width=-1>x</td></tr></table>"
       "<img width=100000 height=100000 src=none.png><font size=99999>y</font>"},
      {"a picture named like a page", "<img src=\"hostile.htm\"><a href=\"hostile.htm\">self</a>"},
      {"a page that imports itself as its style sheet",
       "@import url(hostile.htm); <style>@import url(HOSTILE.HTM);</style><link rel=stylesheet "
       "href=hostile.htm>x"},
      {"form elements inside out",
       "<select><select><option><textarea><input type=radio checked name=></option>"
       "</select><input type=\"\" value=\"" +
           QByteArray(100000, 'v') + "\">"},
      {"many form elements",
       QByteArray("<input type=radio name=r><select><option>a</select><input>").repeated(300)},
      {"a hundred thousand checked radio buttons of one name",
       QByteArray("<input type=radio name=r checked>").repeated(100000)},
      {"null bytes", QByteArray("<p>до\0после</p>", 19)},
      {"nested spans closed by stray tags", "<p>" + QByteArray("<span></i>").repeated(50000) + "x"},
      {"nested divs between stray paragraph ends", QByteArray("<div></p>").repeated(30000) + "x"},
      {"a hundred thousand nested lists", QByteArray("<ul><li>").repeated(100000) + "x"},
      {"two hundred thousand nested spans", QByteArray("<span>").repeated(200000) + "x"},
      {"stray closing tags deep inside",
       QByteArray("<div>").repeated(390) + QByteArray("</i>").repeated(200000)},
      {"many null bytes", "<p>" + QByteArray(200000, '\0') + "x"},
      {"huge column spans in every row",
       "<table>" + QByteArray("<tr><td colspan=100000>x</td></tr>").repeated(2000) + "</table>"},
      {"huge row spans in every row",
       "<table>" + QByteArray("<tr><td rowspan=100000>x</td><td>y</td></tr>").repeated(2000) + "</table>"},
      {"a ragged table", "<table><tr>" + QByteArray("<td>a</td>").repeated(20000) + "</tr>" +
                             QByteArray("<tr><td>b</td></tr>").repeated(2000) + "</table>"},
      {"spans on CSS table cells",
       "<div style=\"display:table\">" +
           QByteArray(
               "<div style=\"display:table-row\"><div style=\"display:table-cell\" colspan=100000>x</div>"
               "</div>")
               .repeated(2000) +
           "</div>"},
  };
}

TEST(HtmlRobustness, HostilePagesAreShownWithoutHarm) {
  // Naming one case in this variable runs that case alone; unset or empty, it lets all of them
  // run. The name must match the label in full.
  const QByteArray only = qgetenv("HOSTILE_CASE");
  for (const HostileCase& c : hostilePages()) {
    if (!only.isEmpty() && only != c.what) continue;
    // Written before the page is loaded, so that if the process dies the last line tells which
    // case it was.
    fprintf(stderr, "case %s\n", c.what);
    // Adds the label to failures reported from inside the helper functions, which do not know the
    // case.
    SCOPED_TRACE(c.what);
    ShownViewer v;
    QElapsedTimer timer;
    timer.start();
    exercise(v, c.page);
    // The minute covers loading, painting, selecting, printing and clicking together, but neither
    // the making of the viewer nor the plain page shown afterwards.
    EXPECT_LT(timer.elapsed(), 60000) << "a page must not hang the viewer";
    expectStillWorking(v);
  }
}

TEST(HtmlRobustness, CorruptPicturesShowPlaceholders) {
  ShownViewer v;
  const QByteArray png = html_testing::pictureBytes(QSize(50, 50), Qt::red);
  // Begins as a valid file with a right header, so decoding starts and then runs out of data half
  // way.
  v.source->add(QStringLiteral("truncated.png"), png.left(png.size() / 2));
  // The length is given because the header holds null bytes: made from the bare literal, the array
  // would end after the first four bytes.
  v.source->add(QStringLiteral("header-only.jpg"), QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 12));
  v.source->add(QStringLiteral("lying.bmp"), QByteArray("BM") + garbage(5000, 3));
  // After its six-letter signature a GIF gives width and height in two bytes each, so this one
  // claims 65535 by 65535 pixels with only a hundred bytes of garbage behind it. Memory must not
  // be taken on the header's word.
  v.source->add(QStringLiteral("huge.gif"),
                QByteArray("GIF89a\xFF\xFF\xFF\xFF\x80\x00\x00", 13) + garbage(100, 4));
  // Six bytes are fewer than the eight of a full PNG signature, so a check of the signature must
  // look at the length first.
  v.source->add(QStringLiteral("short.png"), QByteArray("\x89PNG\r\n", 6));
  // One viewer shows all five in turn, so it also has to get from one bad picture to the next.
  for (const char* name : {"truncated.png", "header-only.jpg", "lying.bmp", "huge.gif", "short.png"}) {
    v.viewer->loadText(QStringLiteral("<body style=\"margin:0\"><img src=\"%1\" width=40 height=40></body>")
                           .arg(QLatin1String(name)));
    // Something has to be drawn in the 40 pixel box; white would mean that the page shows nothing
    // there.
    EXPECT_FALSE(html_testing::near(html_testing::pixel(v.shot(), 20, 20), Qt::white, 10)) << name;
  }
  expectStillWorking(v);
}

TEST(NestingLimit, ShallowPagesPassUnchanged) {
  // A thousand siblings make the page long but not deep: each div closes before the next opens, so
  // the depth stays at a few levels and the page must come back byte for byte.
  const QByteArray page = "<html><body>" + QByteArray("<div><p>text <b>bold</b></p></div>").repeated(1000) +
                          "<table><tr><td><table><tr><td>x</td></tr></table></td></tr></table></body></html>";
  EXPECT_EQ(platform::html::limitedPage(page), page);
}

TEST(NestingLimit, DeepPagesKeepTheirTextButNotTheirDepth) {
  const QByteArray page = QByteArray("<div>").repeated(1000) + "глубоко & <b>жирно</b>" +
                          QByteArray("</div>").repeated(1000) + "<p class=\"a&quot;b\">после</p>";
  // The first number limits the depth of elements, the second that of tables. Here 1000 divs meet
  // a limit of 100.
  const QByteArray limited = platform::html::limitedPage(page, {100, 12});
  EXPECT_LE(limited.count("<div>"), 100);
  // The bare ampersand comes back escaped because a page over the limit is written out anew from
  // its parsed form. What follows it is not checked, as the bold tag stands too deep to be sure of
  // being kept.
  EXPECT_TRUE(limited.contains("глубоко &amp; "));
  // This paragraph comes after the divs have closed, so it is shallow again and keeps its tag, its
  // attribute and the escaped quote.
  EXPECT_TRUE(limited.contains("<p class=\"a&quot;b\">после</p>"));
}

TEST(NestingLimit, TablesNestedTooDeepAreFlattenedIntoTheirCells) {
  const QByteArray page = QByteArray("<table><tr><td>").repeated(20) + "середина";
  const QByteArray limited = platform::html::limitedPage(page, {400, 5});
  // Exactly five, not merely at most five: tables within the limit have to stay, and only those
  // deeper lose their tags.
  EXPECT_EQ(limited.count("<table>"), 5);
  EXPECT_TRUE(limited.contains("середина"));
}

// Every table around a cell costs litehtml another pass over it: what stands deep
// inside nested tables keeps less depth of its own.
TEST(NestingLimit, DepthInsideNestedTablesShrinksWithTheTables) {
  const QByteArray deepCell =
      QByteArray("<div>").repeated(150) + "в ячейке" + QByteArray("</div>").repeated(150);
  const QByteArray oneTable = "<table><tr><td>" + deepCell + "</td></tr></table>";
  // A depth of 150 divs is acceptable inside one table, which makes the table count the only
  // difference from the next page.
  EXPECT_EQ(platform::html::limitedPage(oneTable), oneTable);
  const QByteArray sixTables = QByteArray("<table><tr><td>").repeated(6) + deepCell;
  const QByteArray limited = platform::html::limitedPage(sixTables);
  // All six tables stay, so the loss of divs checked next comes from the lower depth allowed
  // inside them and not from a limit on tables.
  EXPECT_EQ(limited.count("<table>"), 6);
  EXPECT_LT(limited.count("<div>"), 150);
  EXPECT_TRUE(limited.contains("в ячейке"));
}

// How deep the HTML parser nests a page.
int parsedDepth(const QByteArray& html) {
  // Measures with a real parse instead of counting tags, since the two differ for stray, implied
  // and ignored tags.
  GumboOutput* output =
      gumbo_parse_with_options(&kGumboDefaultOptions, html.constData(), size_t(html.size()));
  int deepest = 0;
  // The walk keeps its own stack, so a very deep tree cannot exhaust the call stack. The document
  // node counts as 0, html as 1 and body as 2.
  std::vector<std::pair<const GumboNode*, int>> pending{{output->document, 0}};
  while (!pending.empty()) {
    // The pair is copied, not referred to, because pop_back destroys the entry on the next line.
    const auto [node, depth] = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, depth);
    // Text and comment nodes keep other data in the union v, so they must be left out before its
    // children are read.
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT) continue;
    const GumboVector& children =
        node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i)
      pending.emplace_back(static_cast<const GumboNode*>(children.data[i]), depth + 1);
  }
  // The nodes belong to the output and go with it, so this has to wait until the walk is over. The
  // options are those of the parse, as they carry the functions for memory.
  gumbo_destroy_output(&kGumboDefaultOptions, output);
  return deepest;
}

// Each way of nesting, even those that hide their depth from a count of tags, ends up
// within the limit with its text kept.
TEST(NestingLimit, EveryKindOfNestingIsBounded) {
  // Subtracting one for every closing tag would take a span followed by a stray closing i as no
  // deeper than before, yet the parser ignores the stray tag and goes 20000 levels down. The same
  // holds for closing tags that are only text in attributes, scripts or comments, and for the
  // slash of a self-closed div, which HTML ignores.
  const HostileCase cases[] = {
      {"spans", "<p>" + QByteArray("<span>").repeated(20000) + "текст"},
      {"spans closed by stray tags", "<p>" + QByteArray("<span></i>").repeated(20000) + "текст"},
      {"divs between stray paragraph ends", QByteArray("<div></p>").repeated(20000) + "текст"},
      {"lists", QByteArray("<ul><li>").repeated(20000) + "текст"},
      {"links around bold", QByteArray("<a href=x><b>").repeated(20000) + "текст"},
      {"formatting that differs",
       [] {
         QByteArray page;
         // A new paragraph closes the last one, and the parser then reopens the formatting still
         // in force. It keeps at most three elements that are alike, so the differing ids make
         // every one of them count.
         for (int i = 0; i < 20000; ++i) page += "<i id=" + QByteArray::number(i) + "><p>";
         return page + "текст";
       }()},
      {"fonts in cells", QByteArray("<table><tr><td><font>").repeated(3000) + "текст"},
      {"self-closed divs", QByteArray("<div/>").repeated(20000) + "текст"},
      {"closing tags in attribute values", QByteArray("<div title=\"</div>\">").repeated(20000) + "текст"},
      {"closing tags in scripts", QByteArray("<div><script>'</div>'</script>").repeated(20000) + "текст"},
      {"closing tags in comments", QByteArray("<div><!-- </div> -->").repeated(20000) + "текст"},
  };
  for (const HostileCase& c : cases) {
    const QByteArray limited = platform::html::limitedPage(c.page);
    // The result is parsed again, so the bound holds for the tree that a reader of the page would
    // get, whatever tags were written.
    EXPECT_LE(parsedDepth(limited), 410) << c.what;
    // The text stands behind the innermost opening tag, so it is lost if everything past the limit
    // is simply cut off.
    EXPECT_TRUE(limited.contains("текст")) << c.what;
  }
}

// The texts in has must all appear in the rewritten page and those in hasNot must not; either list
// may be empty.
struct SpanCase {
  const char* what;
  QByteArray page;
  std::vector<const char*> has;
  std::vector<const char*> hasNot;
};

TEST(NestingLimit, TableSpansStayWithinBoundsThatKeepTheGridSmall) {
  // What counts is the grid, not the number of cells written. Spans are first clamped to 1000
  // columns and 65534 rows, but 2000 rows of 1000 columns would still make two million places for
  // 2000 cells, so those spans go. The ragged table has 22000 cells but would need 20000 x 2001,
  // some forty million places, so its tags go and the last a meets the first b.
  const SpanCase cases[] = {
      {"a huge column span is clamped as browsers do",
       "<table><tr><td colspan=100000>x</td><td>y</td></tr></table>",
       {"colspan=\"1000\"", ">y<"},
       {}},
      {"a huge row span too",
       "<table><tr><td rowspan=\" 99999999\">x</td></tr></table>",
       {"rowspan=\"65534\""},
       {}},
      {"rows that each span a thousand columns lose their spans",
       "<table>" + QByteArray("<tr><td colspan=1000>x</td></tr>").repeated(2000) + "</table>",
       {"<td>x</td>"},
       {"colspan"}},
      {"rows that each span all the rows below lose their spans",
       "<table>" + QByteArray("<tr><td rowspan=5000>x</td><td>y</td></tr>").repeated(2000) + "</table>",
       {"<td>x</td>"},
       {"rowspan"}},
      {"a table whose rows are far apart in length is written as its content",
       "<table><tr>" + QByteArray("<td>a</td>").repeated(20000) + "</tr>" +
           QByteArray("<tr><td>b</td></tr>").repeated(2000) + "</table>",
       {"ab"},
       {"<table", "<td"}},
      {"spans mean nothing outside table cells",
       "<div style=\"display:table-cell\" colspan=\"100000\">x</div>",
       {"display:table-cell"},
       {"colspan"}},
      {"spans of none, zero or less are one, as browsers take them",
       "<table><tr><td colspan=0>a</td><td rowspan=-5>b</td><td colspan=x rowspan=\"\">c</td>"
       "<td colspan=+3>d</td></tr></table>",
       {"<td colspan=\"1\">a", "<td rowspan=\"1\">b", "<td colspan=\"1\" rowspan=\"1\">c",
        "<td colspan=\"+3\">d"},
       {"\"0\"", "-5"}},
      {"nor on CSS table cells",
       "<div style=\"display:table\"><div style=\"display:table-cell\" colspan=0 rowspan=-1>x</div></div>",
       {"display:table-cell"},
       {"colspan", "rowspan"}},
  };
  for (const SpanCase& c : cases) {
    const QByteArray limited = platform::html::limitedPage(c.page);
    // Plain searches for bytes, so quotes and spacing have to match the way the page is written
    // out.
    for (const char* text : c.has) EXPECT_TRUE(limited.contains(text)) << c.what << ": " << text;
    for (const char* text : c.hasNot) EXPECT_FALSE(limited.contains(text)) << c.what << ": " << text;
  }
  // Spans of ordinary size must not cause a rewrite: the page comes back byte for byte, doctype
  // included.
  const QByteArray modest = "<!DOCTYPE html><table><tr><td colspan=\"2\" rowspan=\"3\">x</td></tr></table>";
  EXPECT_EQ(platform::html::limitedPage(modest), modest);
}

// litehtml read spans of 0 as they stand, outside its grid: the heap was corrupted.
TEST(NestingLimit, SpansOfZeroOrLessAreShownAsSpansOfOne) {
  ShownViewer v;
  v.viewer->loadText(
      QStringLiteral("<table border=1><tr><td colspan=0>a</td><td rowspan=0>b</td>"
                     "<td rowspan=-5 colspan=-3>c</td></tr><tr><td>d</td></tr></table>"));
  v.viewer->selectAll();
  // Cells may be parted by spaces, tabs or new lines in the selection. Simplifying turns each such
  // run into one space and the removal takes those out, leaving only the letters in reading order.
  EXPECT_EQ(v.viewer->selectedText().simplified().remove(' '), QStringLiteral("abcd"));
  // The picture itself is not compared; the point is that painting such a table gets through.
  v.shot();
}

TEST(NestingLimit, APageWithHugeSpansIsShownAtItsUsualWidth) {
  ShownViewer v;
  v.viewer->loadText(QStringLiteral("<table border=1>") +
                     QStringLiteral("<tr><td colspan=100000>ячейка</td></tr>").repeated(2000) +
                     QStringLiteral("</table>"));
  // Two thousand rows asking for 100000 columns each must not widen the page beyond the view.
  EXPECT_LE(v.viewer->documentSize().width(), v.viewer->width());
  v.viewer->selectAll();
  // Each row's word is found exactly once per row, so the spans are given up without losing or
  // doubling any cell.
  EXPECT_EQ(v.viewer->selectedText().count(QStringLiteral("ячейка")), 2000);
}

// A page written out again reads as the same page: what the parser drops or takes as
// it stands survives a second parse.
TEST(NestingLimit, APageWrittenOutAgainKeepsWhatItSays) {
  // The 500 divs at the end only push the page over the depth limit and so force it to be written
  // out. What is being tested stands before them.
  const QByteArray page =
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\"><title>a &amp; b</title>"
      "<pre>\n\nпосле пустой строки</pre><textarea>\n\nответ &lt;x&gt;</textarea>"
      "<xmp><b>как есть</b></xmp><script>if (a < b && c) {}</script><p title='\"кавычки\"'>т</p>" +
      QByteArray("<div>").repeated(500) + "глубоко";
  const QByteArray limited = platform::html::limitedPage(page);
  // Had the page come back unchanged, everything below would compare it with itself, so the test
  // stops here.
  ASSERT_NE(limited, page);
  EXPECT_TRUE(limited.startsWith("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">"));
  ShownViewer original, rewritten;
  // Both pages are cut at their first div, as the deep part may rightly differ between them.
  original.viewer->loadText(QString::fromUtf8(page.left(page.indexOf("<div>"))));
  rewritten.viewer->loadText(QString::fromUtf8(limited.left(limited.indexOf("<div>"))));
  original.viewer->selectAll();
  rewritten.viewer->selectAll();
  EXPECT_EQ(rewritten.viewer->selectedText(), original.viewer->selectedText());
  // The title is escaped once in the markup and read once. Escaping it again while writing would
  // leave the entity visible here.
  EXPECT_EQ(rewritten.viewer->documentTitle(), QStringLiteral("a & b"));
  // The parser drops one new line right after the opening tag, so two in the source are one in the
  // tree. Written out as one, it would be dropped by the next parse and the blank line would be
  // gone.
  EXPECT_TRUE(limited.contains("<textarea>\n\nответ &lt;x&gt;</textarea>"))
      << "the new line dropped written back";
  // The contents of xmp and script are read as they stand, without entities, so escaping them
  // would put the escapes into the shown text or the code.
  EXPECT_TRUE(limited.contains("<xmp><b>как есть</b></xmp>"));
  EXPECT_TRUE(limited.contains("if (a < b && c) {}"));
}

}  // namespace
