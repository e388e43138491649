// Selecting text with the mouse or all at once, its highlight, and copying it as
// plain text; with NoSelect on nothing is selected.
#include <gtest/gtest.h>

#include <QClipboard>

#include "HtmlTestSupport.h"

using html_testing::near;
using html_testing::pixel;
using html_testing::ShownViewer;

namespace {

// These tests select text by mouse, key or call and check the selected text, the highlight and the
// clipboard. The fixture loads a page of two paragraphs and a table of two rows, paints it once
// and notes which pixel rows hold ink, so that a drag can aim at a line by number whatever the
// font's metrics. The separate table of copy cases runs without the fixture, in a narrow viewer of
// its own. The clipboard is shared by the whole process, so tests that read it first put it in a
// known state.
const QString kPage = QStringLiteral(
    "<body style=\"margin:0;font-size:20px\"><p>Первая строка текста</p><p>Вторая строка</p>"
    "<table><tr><td>А1</td><td>Б1</td></tr><tr><td>А2</td><td>Б2</td></tr></table></body>");

class HtmlSelection : public ::testing::Test {
protected:
  // Measures the page from its picture: each entry of `lines` is the first and last bound of one
  // inked strip. At least four are needed, two paragraphs and two table rows; with fewer, the
  // failed assertion keeps the test body from running and indexing past the end.
  void SetUp() override {
    v.viewer->loadText(kPage);
    lines = html_testing::inkRows(v.shot());
    ASSERT_GE(lines.size(), 4u);
  }
  // The index is not checked; 0 and 1 are the paragraphs, 2 the first table row.
  int middleOf(int line) const { return (lines[line].first + lines[line].second) / 2; }
  // Plays a whole drag in the order a user makes it: press, a move to the halfway point, a move to
  // the end, release. Start and end may be in either order on the page.
  void drag(QPoint from, QPoint to) {
    QTest::mousePress(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(v.viewer.get(), (from + to) / 2);
    // A move has no button of its own, so the held left button is given in the set of pressed
    // buttons; that set tells a drag from mere hovering.
    QMouseEvent move(QEvent::MouseMove, to, v.viewer->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(v.viewer.get(), &move);
    QTest::mouseRelease(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, to);
  }

  ShownViewer v;
  // Describes the page as SetUp painted it. After a resize or another page these rows no longer
  // fit and must be measured again.
  std::vector<std::pair<int, int>> lines;
};

TEST_F(HtmlSelection, SelectAllTakesTheWholeTextWithLinesAndCells) {
  v.viewer->selectAll();
  EXPECT_TRUE(v.viewer->hasSelection());
  // Lines and table rows are parted by a line break and cells by a tab, with no break after the
  // last row.
  EXPECT_EQ(v.viewer->selectedText(), QStringLiteral("Первая строка текста\nВторая строка\nА1\tБ1\nА2\tБ2"));
}

TEST_F(HtmlSelection, CopyPutsThePlainTextOnTheClipboard) {
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  v.viewer->selectAll();
  v.viewer->copyToClipboard();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), v.viewer->selectedText());
}

TEST_F(HtmlSelection, CopyWithoutASelectionLeavesTheClipboardAlone) {
  // A known text goes in first, so that both a cleared and an overwritten clipboard would show.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  v.viewer->copyToClipboard();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST_F(HtmlSelection, DraggingAcrossALineSelectsIt) {
  // With no page margin, x 0 is at the start of the line, and 590 lies beyond its last letter, so
  // the drag covers all of it and nothing of its neighbours.
  drag(QPoint(0, middleOf(1)), QPoint(590, middleOf(1)));
  EXPECT_EQ(v.viewer->selectedText(), QStringLiteral("Вторая строка"));
}

TEST_F(HtmlSelection, DraggingUpwardsSelectsTheSame) {
  // The drag starts at the end of the second line and finishes at the start of the first, yet the
  // text must come out in page order.
  drag(QPoint(590, middleOf(1)), QPoint(0, middleOf(0)));
  EXPECT_EQ(v.viewer->selectedText(), QStringLiteral("Первая строка текста\nВторая строка"));
}

TEST_F(HtmlSelection, SelectionStopsInsideAWord) {
  drag(QPoint(0, middleOf(1)), QPoint(40, middleOf(1)));
  const QString text = v.viewer->selectedText();
  EXPECT_FALSE(text.isEmpty());
  // At 20-pixel type, 40 pixels reach only part of the way into the six-letter word, so the result
  // must be a true prefix: neither empty nor rounded up to the whole word.
  EXPECT_LT(text.size(), QStringLiteral("Вторая").size());
  EXPECT_TRUE(QStringLiteral("Вторая").startsWith(text)) << text.toStdString();
}

TEST_F(HtmlSelection, TheSelectionIsHighlighted) {
  const QColor highlight = v.viewer->palette().color(QPalette::Highlight);
  // Counts the pixels close to the highlight colour in the strip of one line, across 600 columns,
  // so that each line can be judged alone.
  auto highlighted = [&](const QImage& shot, int line) {
    return html_testing::countNear(
        shot, QRect(0, lines[line].first, 600, lines[line].second - lines[line].first), highlight, 30);
  };
  const QImage before = v.shot();
  drag(QPoint(0, middleOf(1)), QPoint(590, middleOf(1)));
  const QImage after = v.shot();
  // The picture taken before the drag proves that plain text has no pixels of this colour, so
  // whatever is counted afterwards comes from the highlight.
  EXPECT_EQ(highlighted(before, 1), 0);
  EXPECT_GT(highlighted(after, 1), 200);
  EXPECT_EQ(highlighted(after, 0), 0) << "the first line is not selected";
  EXPECT_EQ(highlighted(after, 2), 0);
}

TEST_F(HtmlSelection, AClickWithoutDraggingSelectsNothing) {
  QTest::mouseClick(v.viewer.get(), Qt::LeftButton, Qt::NoModifier, QPoint(30, middleOf(0)));
  EXPECT_FALSE(v.viewer->hasSelection());
  EXPECT_EQ(v.viewer->selectedText(), QString());
}

TEST_F(HtmlSelection, KeysSelectAllAndCopy) {
  // Emptied first, so that text left by another test cannot satisfy the check.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(v.viewer.get(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(v.viewer.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Первая строка")));
}

TEST_F(HtmlSelection, NoSelectStopsMouseSelectionAndSelectAll) {
  // The drag and selectAll are tried one after the other, because each reaches the selection by
  // its own way.
  v.viewer->setNoSelect(true);
  drag(QPoint(0, middleOf(1)), QPoint(590, middleOf(1)));
  EXPECT_FALSE(v.viewer->hasSelection());
  v.viewer->selectAll();
  EXPECT_FALSE(v.viewer->hasSelection());
  EXPECT_EQ(v.viewer->selectedText(), QString());
}

TEST_F(HtmlSelection, SwitchingNoSelectOnDropsTheSelection) {
  v.viewer->selectAll();
  v.viewer->setNoSelect(true);
  EXPECT_FALSE(v.viewer->hasSelection());
}

TEST_F(HtmlSelection, TheSelectionKeepsItsTextThroughAResize) {
  drag(QPoint(0, middleOf(1)), QPoint(590, middleOf(1)));
  // The narrower layout may move the line, so the selection has to be tied to the text and not to
  // the pixels dragged over.
  v.viewer->resize(300, 400);
  EXPECT_EQ(v.viewer->selectedText(), QStringLiteral("Вторая строка"));
}

TEST_F(HtmlSelection, ANewPageStartsWithoutSelection) {
  v.viewer->selectAll();
  v.viewer->loadText(QStringLiteral("<p>другое</p>"));
  EXPECT_FALSE(v.viewer->hasSelection());
  // Selecting again shows that the new page can be selected and that nothing of the old text is
  // left in the result.
  v.viewer->selectAll();
  EXPECT_EQ(v.viewer->selectedText(), QStringLiteral("другое"));
}

struct CopyCase {
  const char* what;
  const char* page;
  const char* copied;
};

// Pages laid out narrow, so that their paragraphs wrap over several lines.
TEST(HtmlCopiedText, ReadsAsThePageDoesNotAsItIsLaidOut) {
  // Each case is a label for failures, a page and the exact text expected, all in UTF-8. In the
  // table case the first row has two cells and so one tab; the second has an empty middle cell,
  // which leaves two tabs in a row. In the hidden case the spaces on either side of the hidden
  // word collapse into one.
  const CopyCase cases[] = {
      {"a wrapped paragraph stays one line",
       "<p>Волга берёт начало на Валдайской возвышенности и впадает в Каспийское море.</p>",
       "Волга берёт начало на Валдайской возвышенности и впадает в Каспийское море."},
      {"line breaks where the page has them", "Первая<br>Вторая<br><br>Четвёртая строка здесь",
       "Первая\nВторая\n\nЧетвёртая строка здесь"},
      {"blocks and list items one to a line",
       "<h1>Реки</h1><ul><li>Волга и Кама</li><li>Обь</li></ul><div>Итого: две</div>",
       "Реки\nВолга и Кама\nОбь\nИтого: две"},
      {"one line break between rows, tabs between cells, empty cells kept",
       "<table><tr><td><p>Река</p></td><td><p>Длина, км</p></td></tr>"
       "<tr><td>Волга</td><td></td><td>3530</td></tr></table><p>после таблицы</p>",
       "Река\tДлина, км\nВолга\t\t3530\nпосле таблицы"},
      {"preformatted text keeps its lines and spaces", "<pre>x = 1\n  y = 2\n\nконец</pre>",
       "x = 1\n  y = 2\n\nконец"},
      {"markup inside a word joins it", "H<sub>2</sub>O и <b>полу</b>жирный", "H2O и полужирный"},
      {"white space collapses", "<p>  много    пробелов\n\n и  строк  </p>", "много пробелов и строк"},
      {"hidden text is not copied", "видно <span style=\"visibility:hidden\">скрыто</span> тоже",
       "видно тоже"},
  };
  ShownViewer v{QSize(220, 400)};
  for (const CopyCase& c : cases) {
    v.viewer->loadText(QString::fromUtf8(c.page));
    v.viewer->selectAll();
    EXPECT_EQ(v.viewer->selectedText(), QString::fromUtf8(c.copied)) << c.what;
  }
  // The first case proves something only if its paragraph really wraps at this width, so it is
  // loaded again and its inked rows are counted.
  v.viewer->loadText(QString::fromUtf8(cases[0].page));
  EXPECT_GE(html_testing::inkRows(v.shot()).size(), 3u) << "the paragraph does wrap";
}

TEST_F(HtmlSelection, DraggingOverAWrappedParagraphCopiesItsLinesJoined) {
  v.viewer->resize(160, 400);
  v.viewer->loadText(
      QStringLiteral("<body style=\"margin:0;font-size:20px\"><p>один два три четыре пять</p></body>"));
  // The fixture's `lines` belong to the page loaded in SetUp, so the rows of this one are measured
  // afresh after the resize and load.
  const std::vector<std::pair<int, int>> rows = html_testing::inkRows(v.shot());
  ASSERT_GE(rows.size(), 2u);
  drag(QPoint(0, (rows[0].first + rows[0].second) / 2), QPoint(159, (rows[1].first + rows[1].second) / 2));
  const QString text = v.viewer->selectedText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("один два "))) << text.toStdString();
  // The drag crosses from the first row to the second, a break made by the layout alone, so no
  // line break may appear in the text.
  EXPECT_FALSE(text.contains(QLatin1Char('\n'))) << text.toStdString();
}

TEST_F(HtmlSelection, AnEmptyPageSelectsNothing) {
  v.viewer->loadText(QString());
  v.viewer->selectAll();
  EXPECT_EQ(v.viewer->selectedText(), QString());
}

}  // namespace
