// The HTML table generator and the HTML grid: the data format, the markup with its
// colours and widths, sizes set by keys, and data files that do not read.
#include <gtest/gtest.h>

#include <QBuffer>
#include "QtPrinters.h"

#include "controls/GridData.h"
#include "controls/skHtmlGrid.h"
#include "controls/uGridHtml.h"
#include "platform/Dialogs.h"
#include "resources/StringUtils.h"
#include "support/TestSupport.h"

namespace {

using Kind = platform::RecordingDialogs::Kind;

// Gives one string per row. The separator keeps empty cells and the column count visible: a row of
// "a", "" and "b" becomes "a||b".
QStringList cellsOf(const TGridHtml& table) {
  QStringList all;
  for (const QStringList& row : table.Cells()) all << row.join(QLatin1Char('|'));
  return all;
}

class GridHtmlTest : public ::testing::Test {
protected:
  platform::ScopedRecordingDialogs dialogs;
  TGridHtml table;
};

TEST_F(GridHtmlTest, SixCellsMakeTwoBandedRows) {
  // The first line is rows#columns, and the cells follow row by row.
  table.LoadData({"2#3", "a", "b", "c", "d", "e", "f"});
  EXPECT_EQ(cellsOf(table), (QStringList{"a|b|c", "d|e|f"}));
  // Later tests index into this list. With three columns, 0 is the table tag, 2 to 4 are the first
  // row's cells and 7 is the first cell of the second row.
  EXPECT_EQ(table.BuildHtml(),
            (QStringList{R"(<table width="100%" height="100%" border="0" cellpadding="5" cellspacing="1">)",
                         "<tr>", R"(<td bgcolor="#CCCCCC">a</td>)", R"(<td bgcolor="#CCCCCC">b</td>)",
                         R"(<td bgcolor="#CCCCCC">c</td>)", "</tr>", "<tr>",
                         R"(<td bgcolor="#FFFFFF">d</td>)", R"(<td bgcolor="#FFFFFF">e</td>)",
                         R"(<td bgcolor="#FFFFFF">f</td>)", "</tr>", "</table>"}));
}

// What a load does to a table that holds one row of x and y.
struct LoadCase {
  const char* what;
  QStringList lines;
  QStringList cells;
};

TEST_F(GridHtmlTest, DataIsTakenOnlyWhenItIsWhole) {
  // Too few cells, or no lines, leave the table as it was; surplus lines and text after a second #
  // are ignored. "0#5" is complete with no cells at all, so it does empty the table. Markup in a
  // cell is kept as it is, not escaped.
  const LoadCase cases[] = {
      {"five cells of six", {"2#3", "a", "b", "c", "d", "e"}, {"x|y"}},
      {"no lines at all", {}, {"x|y"}},
      {"more lines than cells", {"1#2", "a", "b", "c"}, {"a|b"}},
      {"text after a second #", {"1#2#Океаны", "a", "b"}, {"a|b"}},
      {"HTML in a cell", {"1#1", "<b>Тихий</b>"}, {"<b>Тихий</b>"}},
      {"no rows", {"0#5"}, {}},
  };
  for (const LoadCase& c : cases) {
    // Puts the known x and y row back, because the case before may have replaced or emptied the
    // table.
    table.SetSize(1, 2);
    *table.Row(0) = QStringList{"x", "y"};
    table.LoadData(c.lines);
    EXPECT_EQ(cellsOf(table), c.cells) << c.what;
  }
  // Even the refused loads are silent: incomplete data is no reason for a dialog.
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(GridHtmlTest, ALoadAfterMoreRowsLeavesExactlyItsOwn) {
  // Starts with more rows than the data has, so the load must drop the two surplus rows and not
  // merely fill the first three.
  table.SetRows(5);
  table.LoadData({"3#2", "1", "2", "3", "4", "5", "6"});
  EXPECT_EQ(table.Rows(), 3);
  EXPECT_EQ(table.Cells().size(), 3u);
  EXPECT_EQ(table.Columns(), 2);
}

TEST_F(GridHtmlTest, FirstLinesWithoutASizeFailTheLoad) {
  // The last two lines are well-formed numbers and fail by size alone: 400#400 would be 160000
  // cells. The size has to be judged before the cells are counted, since too few cells would only
  // leave the table alone without throwing.
  for (const char* first : {"x#3", "2#", "#3", "2", "2.5#3", "-1#3", "20000#1", "400#400"}) {
    table.SetSize(1, 1);
    // The exception must leave the table untouched, which the row count after it confirms.
    EXPECT_THROW(table.LoadData({first, "a", "b", "c"}), ConvertError) << first;
    EXPECT_EQ(table.Rows(), 1) << first;
  }
}

TEST_F(GridHtmlTest, EmptyCellsAreNonBreakingSpaces) {
  table.LoadData({"1#2", "", "b"});
  EXPECT_EQ(table.BuildHtml().at(2), R"(<td bgcolor="#CCCCCC">&nbsp;</td>)");
}

TEST_F(GridHtmlTest, RowsAndColumnsWithoutDataHoldOneSpace) {
  table.SetRows(2);
  // Columns added to existing rows are filled with one space, which goes into the markup as it is
  // and not as &nbsp;.
  table.SetColumns(3);
  EXPECT_EQ(cellsOf(table), (QStringList{" | | ", " | | "}));
  EXPECT_EQ(table.BuildHtml().at(2), R"(<td bgcolor="#CCCCCC"> </td>)");
}

TEST_F(GridHtmlTest, RowsAddedAfterTheColumnsShowEmptyCells) {
  table.SetColumns(3);
  // In this order the new rows get empty cells, not spaces, and those are written as &nbsp;.
  table.SetRows(2);
  const QStringList markup = table.BuildHtml();
  // One table tag, two rows of five lines (opening tag, three cells, closing tag) and the end tag
  // make 12. Index 9 below is therefore the last cell of the second row.
  EXPECT_EQ(markup.size(), 1 + 2 * 5 + 1);
  EXPECT_EQ(markup.at(2), R"(<td bgcolor="#CCCCCC">&nbsp;</td>)");
  EXPECT_EQ(markup.at(9), R"(<td bgcolor="#FFFFFF">&nbsp;</td>)");
}

TEST_F(GridHtmlTest, AnEmptyTableHasNoMarkup) {
  EXPECT_TRUE(table.BuildHtml().isEmpty());
  table.SetRows(3);
  EXPECT_TRUE(table.BuildHtml().isEmpty()) << "rows without columns";
}

// The table tag and the first row's cells for width settings, with 3 columns.
struct WidthCase {
  // For the table, -1 leaves the attribute out, 0 asks for the full 100% and a positive number is
  // used as given. A column width of 0 means none is set.
  int tableWidth, tableHeight, firstCol, otherCol;
  const char* tag;
  QStringList firstRow;
};

TEST_F(GridHtmlTest, WidthsOfTheTableAndOfTheFirstRow) {
  // Column widths override the table's own. In the first case 100 + 2 * 50 = 200 replaces the
  // 100%. In the last, the first column has no width and falls back to the other one, so 3 * 40 =
  // 120 replaces the 300.
  const WidthCase cases[] = {
      {0,
       0,
       100,
       50,
       R"(<table width="200" height="100%" border="0" cellpadding="5" cellspacing="1">)",
       {R"(<td Width="100" bgcolor="#CCCCCC">a</td>)", R"(<td Width="50" bgcolor="#CCCCCC">b</td>)",
        R"(<td Width="50" bgcolor="#CCCCCC">c</td>)"}},
      {-1,
       -1,
       0,
       0,
       R"(<table border="0" cellpadding="5" cellspacing="1">)",
       {R"(<td bgcolor="#CCCCCC">a</td>)", R"(<td bgcolor="#CCCCCC">b</td>)",
        R"(<td bgcolor="#CCCCCC">c</td>)"}},
      {300,
       -1,
       0,
       0,
       R"(<table width="300" border="0" cellpadding="5" cellspacing="1">)",
       {R"(<td bgcolor="#CCCCCC">a</td>)", R"(<td bgcolor="#CCCCCC">b</td>)",
        R"(<td bgcolor="#CCCCCC">c</td>)"}},
      {300,
       120,
       0,
       40,
       R"(<table width="120" height="120" border="0" cellpadding="5" cellspacing="1">)",
       {R"(<td Width="40" bgcolor="#CCCCCC">a</td>)", R"(<td Width="40" bgcolor="#CCCCCC">b</td>)",
        R"(<td Width="40" bgcolor="#CCCCCC">c</td>)"}},
  };
  for (const WidthCase& c : cases) {
    table.TableWidth = c.tableWidth;
    table.TableHeight = c.tableHeight;
    table.FirstColWidth = c.firstCol;
    table.OtherColWidth = c.otherCol;
    table.LoadData({"2#3", "a", "b", "c", "d", "e", "f"});
    const QStringList markup = table.BuildHtml();
    EXPECT_EQ(markup.at(0), c.tag);
    EXPECT_EQ(markup.mid(2, 3), c.firstRow);
    EXPECT_EQ(markup.at(7), R"(<td bgcolor="#FFFFFF">d</td>)") << "widths only in the first row";
  }
}

TEST_F(GridHtmlTest, BandsByColumnsWithColoursAsWritten) {
  // Colours now alternate across a row, the odd one going to the first column, and both rows get
  // the same pattern. With two columns the second row's cells are at 6 and 7.
  table.BandsByRows = false;
  table.OddColor = "silver";
  table.EvenColor = "#E0F0FF";
  table.CellSpacing = 0;
  table.LoadData({"2#2", "a", "b", "c", "d"});
  const QStringList markup = table.BuildHtml();
  EXPECT_TRUE(markup.at(0).endsWith(R"(cellspacing="0">)"));
  EXPECT_EQ(markup.mid(2, 2),
            (QStringList{R"(<td bgcolor="silver">a</td>)", R"(<td bgcolor="#E0F0FF">b</td>)"}));
  EXPECT_EQ(markup.mid(6, 2),
            (QStringList{R"(<td bgcolor="silver">c</td>)", R"(<td bgcolor="#E0F0FF">d</td>)"}));
}

// Rows count from 0, so 1 is the last of two. A bad index gives a null pointer and one message
// with the index and the size, so a caller has to check the result.
TEST_F(GridHtmlTest, ARowOutsideTheTableIsReportedAndNotGiven) {
  table.SetSize(2, 3);
  EXPECT_NE(table.Row(1), nullptr);
  EXPECT_EQ(table.Row(2), nullptr);
  EXPECT_EQ(table.Row(-1), nullptr);
  EXPECT_EQ(dialogs->texts(Kind::Message),
            (QStringList{"Ошибка при обращение к таблице.\r\nСтрока: 2. Размер таблицы: 2,3",
                         "Ошибка при обращение к таблице.\r\nСтрока: -1. Размер таблицы: 2,3"}));
}

TEST_F(GridHtmlTest, SizesBeyondTheBoundsAreRefused) {
  // Exactly the largest number of cells is still allowed, so one more column must be refused. The
  // refused calls change nothing, as the size checks after them show.
  EXPECT_TRUE(table.SetSize(kMaxTableCells / 10, 10));
  EXPECT_FALSE(table.SetColumns(11));
  EXPECT_FALSE(table.SetRows(kMaxTableSide + 1));
  EXPECT_EQ(table.Rows(), kMaxTableCells / 10);
  EXPECT_EQ(table.Columns(), 10);
  // The size reached counts, not the way there.
  EXPECT_TRUE(table.SetSize(10, kMaxTableSide));
  EXPECT_EQ(table.Cells().size(), 10u);
  EXPECT_EQ(table.Cells().back().size(), kMaxTableSide);
  // A negative count is accepted and taken as 0.
  EXPECT_TRUE(table.SetRows(-4));
  EXPECT_EQ(table.Rows(), 0);
}

class HtmlGridViewTest : public ::testing::Test {
protected:
  HtmlGridViewTest() { view.resize(400, 300); }
  // Runs a load through an open in-memory device. The buffer is local, so LoadGrid has to finish
  // reading before it returns. `name` reads no file; it is what a failure message quotes.
  void load(const QByteArray& bytes, const QString& name = QStringLiteral("content\\t.txt")) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    view.LoadGrid(buffer, name);
  }

  platform::ScopedRecordingDialogs dialogs;
  TskHtmlGrid view;
};

TEST_F(HtmlGridViewTest, ShowsItsTableOnAWhitePage) {
  EXPECT_EQ(view.Viewer()->defBackground(), QColor(Qt::white));
  load(testing_support::cp1251Lines("1#2\nТихий\n178,7\n"));
  const QImage page = view.Viewer()->grab().toImage();
  EXPECT_EQ(page.pixelColor(page.width() - 3, page.height() - 3), QColor(Qt::white));
  view.Viewer()->selectAll();
  // Selected text contains separators between the cells; simplified() folds them into single
  // spaces.
  EXPECT_EQ(view.Viewer()->selectedText().simplified(), "Тихий 178,7");
}

TEST_F(HtmlGridViewTest, ACentredTableStandsInTheMiddle) {
  // The leftmost column of dark pixels: where the text begins.
  auto textLeft = [this] {
    const QImage page = view.Viewer()->grab().toImage();
    for (int x = 0; x < page.width(); ++x)
      for (int y = 0; y < page.height(); ++y)
        if (page.pixelColor(x, y).lightness() < 128) return x;
    return -1;
  };
  // Without a width the table is only as wide as its text. One that fills the page would have no
  // room to move when centred.
  view.Table().TableWidth = -1;
  load("1#1\nWWW\n");
  const int plain = textLeft();
  view.SetCentered(true);
  view.Refresh();
  const int centred = textLeft();
  // textLeft gives -1 when it finds no dark pixel, so this check keeps an empty page from passing
  // as text at the left.
  EXPECT_GE(plain, 0);
  EXPECT_LT(plain, 40);
  // The view is 400 wide, so the middle is near 200, and centred text begins somewhat left of it.
  EXPECT_GT(centred, 150);
  EXPECT_LT(centred, 200);
}

TEST_F(HtmlGridViewTest, WithoutAutoRefreshChangesWaitUntilItIsBack) {
  load("1#1\nold\n");
  view.SetAutoRefresh(false);
  // The table takes the new data here, but the viewer keeps showing the old page.
  load("1#1\nnew\n");
  view.Viewer()->selectAll();
  EXPECT_EQ(view.Viewer()->selectedText().trimmed(), "old");
  // Switching back on renders the waiting change by itself, with no call to Refresh. The text is
  // then selected anew, because the page has been replaced.
  view.SetAutoRefresh(true);
  view.Viewer()->selectAll();
  EXPECT_EQ(view.Viewer()->selectedText().trimmed(), "new");
}

TEST_F(HtmlGridViewTest, AFileWithoutASizeIsNamedAndTheTableStays) {
  load("1#1\nold\n");
  // "строк" is not a number, which makes TGridHtml::LoadData throw. LoadGrid turns that into one
  // message with the file name and the faulty line, and the table keeps its earlier cell.
  load(testing_support::cp1251Lines("строк#2\na\nb\n"), "content\\bad.txt");
  EXPECT_EQ(view.Table().Cells().front(), QStringList{"old"});
  EXPECT_EQ(
      dialogs->texts(Kind::Message),
      QStringList{"Таблица из файла content\\bad.txt не прочитана.\r\nНеверный размер таблицы: строк#2"});
}

}  // namespace
