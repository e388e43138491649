// The string grid: the banded painter as pixels, column widths, sizing by the lines
// between fixed cells, cells from a data file, and the printout as HTML tables and on
// paper.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include "QtPrinters.h"

#include "controls/skGrid.h"
#include "controls/uHTMLEx.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "support/ScopedProgramFolders.h"
#include "support/TestSupport.h"

namespace {

using Kind = platform::RecordingDialogs::Kind;

// A 400 by 200 grid on a plain parent widget. The parent owns the grid, so the raw pointer is
// never deleted here. Messages are recorded, which lets tests check what the user would be told.
class StringGridTest : public ::testing::Test {
protected:
  StringGridTest() {
    grid = new TSkGrid(&parent);
    grid->resize(400, 200);
  }
  // Cells named by their place: "c2r1" is column 2 of row 1.
  void fill(int rows, int columns) {
    grid->SetGridSize(rows, columns);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) grid->SetCell(c, r, QStringLiteral("c%1r%2").arg(c).arg(r));
  }
  // The colour in the middle of a cell's left edge, where no text is drawn.
  QColor painted(int row, int column) {
    // grab() draws the grid even when it was never shown, and CellRect gives the cell in the
    // coordinates of that image.
    const QImage image = grid->grab().toImage();
    const QRect cell = grid->CellRect(column, row);
    return image.pixelColor(cell.left() + 1, cell.center().y());
  }
  QString printed() { return grid->PrintTables().join(QLatin1Char('\n')); }

  platform::ScopedRecordingDialogs dialogs;
  QWidget parent;
  TSkGrid* grid;
};

// The defaults later tests count on: one fixed row and column, cells of 64 by 24 pixels, banding
// off, and bands by rows once it is on.
TEST_F(StringGridTest, StartsAsAStringGridDoes) {
  EXPECT_EQ(grid->rowCount(), 5);
  EXPECT_EQ(grid->columnCount(), 5);
  EXPECT_EQ(grid->FixedRows(), 1);
  EXPECT_EQ(grid->FixedCols(), 1);
  EXPECT_EQ(grid->columnWidth(3), 64);
  EXPECT_EQ(grid->rowHeight(3), 24);
  EXPECT_FALSE(grid->showGrid());
  EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(grid->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_FALSE(grid->Banding());
  EXPECT_TRUE(grid->BandsByRows());
  EXPECT_EQ(grid->CellFont().Font, grid->font());
}

// Rows and columns count from 0 with the fixed ones included, so the first data row is odd. Fixed
// cells take their own colour whatever the banding.
TEST_F(StringGridTest, BandsByRowsAndByColumnsWithFixedCellsApart) {
  fill(4, 4);
  grid->SetFixColor(QColor("#C0C0C0"));
  grid->SetEvenColor(QColor("#E0F0FF"));
  grid->SetOddColor(QColor("#FFFFE0"));
  ASSERT_TRUE(grid->Banding());
  const QColor fixed("#C0C0C0"), even("#E0F0FF"), odd("#FFFFE0");
  EXPECT_EQ(painted(0, 2), fixed);
  EXPECT_EQ(painted(2, 0), fixed);
  EXPECT_EQ(painted(1, 1), odd);
  EXPECT_EQ(painted(2, 1), even);
  // Column 3 is odd but row 2 is even: by rows, the column does not matter.
  EXPECT_EQ(painted(2, 3), even);
  grid->SetBandsByRows(false);
  // The same cell turns odd, because by columns its column 1 decides and no longer its row 2.
  EXPECT_EQ(painted(2, 1), odd);
  EXPECT_EQ(painted(2, 2), even);
  EXPECT_EQ(painted(1, 2), even);
}

// Giving one band colour is enough to turn banding on. Odd cells without a colour fall back to the
// palette's Base and fixed cells to its Button.
TEST_F(StringGridTest, ABandWithoutItsColourKeepsThePlainColour) {
  fill(3, 3);
  grid->SetEvenColor(QColor("#E0F0FF"));
  EXPECT_EQ(painted(2, 1), QColor("#E0F0FF"));
  EXPECT_EQ(painted(1, 1), grid->palette().color(QPalette::Base));
  EXPECT_EQ(painted(0, 1), grid->palette().color(QPalette::Button));
}

TEST_F(StringGridTest, TextIsDrawnInTheCellFontAndTheFixedFont) {
  grid->SetGridSize(2, 2);
  // Full blocks leave areas of pure text colour, so an exact comparison of pixels is not upset by
  // smoothed glyph edges.
  grid->SetCell(1, 1, QStringLiteral("██████"));
  grid->SetCell(1, 0, QStringLiteral("██████"));
  TFont cell;
  cell.Font = QFont(QStringLiteral("DejaVu Sans"), 12);
  cell.Color = QColor(200, 0, 0);
  TFont fixed = cell;
  fixed.Color = QColor(0, 0, 200);
  grid->SetCellFont(cell);
  grid->SetFixFont(fixed);
  // A band colour switches the grid to its banded painter, which is the one this test is about.
  grid->SetEvenColor(Qt::white);
  const QImage image = grid->grab().toImage();
  auto holds = [&image](const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (image.pixelColor(x, y) == colour) return true;
    return false;
  };
  const QRect data = grid->CellRect(1, 1);
  const QRect header = grid->CellRect(1, 0);
  EXPECT_TRUE(holds(data, cell.Color));
  EXPECT_FALSE(holds(data, fixed.Color));
  EXPECT_TRUE(holds(header, fixed.Color));
  // The text starts 3 pixels in from the left.
  EXPECT_FALSE(holds(data.adjusted(0, 0, 2 - data.width(), 0), cell.Color));
}

// With no band colour set, the other way of drawing has to use the palette's Text, Base and
// Button. The first point lies within the blocks, the second in the bottom right corner, clear of
// the text.
TEST_F(StringGridTest, WithoutBandsFixedCellsAreButtonsAndTextIsWritten) {
  grid->SetGridSize(2, 2);
  grid->SetCell(1, 1, QStringLiteral("██████"));
  const QImage image = grid->grab().toImage();
  const QRect data = grid->CellRect(1, 1);
  EXPECT_EQ(image.pixelColor(data.left() + 6, data.top() + 8), grid->palette().color(QPalette::Text));
  EXPECT_EQ(image.pixelColor(data.right() - 1, data.bottom() - 1), grid->palette().color(QPalette::Base));
  EXPECT_EQ(painted(0, 1), grid->palette().color(QPalette::Button));
}

TEST_F(StringGridTest, TheFirstColumnKeepsItsOwnWidthWhateverTheOrder) {
  EXPECT_EQ(grid->ColWidth(0), 64);
  grid->SetCellWidth(50);
  // Until column 0 is given a width, it follows the common one like the rest.
  EXPECT_EQ(grid->ColWidth(0), 50) << "without a width of its own";
  grid->SetFirstColWidth(100);
  EXPECT_EQ(grid->ColWidth(0), 100);
  EXPECT_EQ(grid->ColWidth(4), 50);
  // A later change of the common width must not overwrite the 100 pixels set for column 0.
  grid->SetCellWidth(40);
  EXPECT_EQ(grid->ColWidth(0), 100);
  EXPECT_EQ(grid->columnWidth(1), 40);
  grid->SetGridSize(5, 8);
  EXPECT_EQ(grid->columnWidth(7), 40) << "new columns take the default width";
}

TEST_F(StringGridTest, FixedCellsStayWhileTheDataScrolls) {
  // Forty rows and thirty columns overflow the 400 by 200 grid both ways, so there is something to
  // scroll.
  fill(40, 30);
  grid->SetFixColor(QColor("#C0C0C0"));
  // Shown so that the layout is done and the scroll bars have their ranges.
  parent.show();
  const QRect corner = grid->CellRect(0, 0);
  const QRect header = grid->CellRect(3, 0);
  const QRect name = grid->CellRect(0, 3);
  grid->scrollToBottom();
  // scrollToBottom() moves only vertically, so the horizontal bar is taken to its end by hand.
  grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
  EXPECT_EQ(grid->CellRect(0, 0), corner);
  EXPECT_EQ(grid->CellRect(0, 3).x(), name.x()) << "the fixed column stays at the left";
  EXPECT_EQ(grid->CellRect(3, 0).y(), header.y()) << "the fixed row stays at the top";
  // The last cell is in view, and beside it still its row's and its column's fixed cells.
  EXPECT_TRUE(grid->rect().contains(grid->CellRect(29, 39).center()));
  // Fixed cells move with the data along their own direction only: the header of column 29 is now
  // in view, still in the fixed row.
  EXPECT_EQ(painted(0, 29), QColor("#C0C0C0"));
  EXPECT_EQ(painted(39, 0), QColor("#C0C0C0"));
  EXPECT_EQ(painted(0, 0), QColor("#C0C0C0"));
}

// A press at `from`, a move by `by` and the release there.
void drag(QWidget* widget, QPoint from, QPoint by) {
  QTest::mousePress(widget, Qt::LeftButton, {}, from);
  QTest::mouseMove(widget, from + by);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, from + by);
}

TEST_F(StringGridTest, LinesBetweenFixedCellsSizeColumnsAndRows) {
  parent.show();
  // The line between columns 1 and 2, in the fixed row.
  drag(grid->horizontalHeader()->viewport(), QPoint(64, 10), QPoint(30, 0));
  // The header's viewport begins after the fixed column, so x = 64 is the right edge of column 1,
  // and 64 + 30 is 94.
  EXPECT_EQ(grid->ColWidth(1), 94);
  // The line under row 2, in the fixed column.
  drag(grid->verticalHeader()->viewport(), QPoint(20, 48), QPoint(0, 16));
  // Row 1 starts at 0 and row 2 ends at 48, so the drag takes row 2 from 24 to 24 + 16 = 40.
  EXPECT_EQ(grid->RowHeight(2), 40);
  // Among the data cells the same place is no line.
  drag(grid->viewport(), QPoint(64 * 2, 30), QPoint(20, 0));
  EXPECT_EQ(grid->ColWidth(2), 64);
}

TEST_F(StringGridTest, ASmallGridPrintsAsTheDocumentedTable) {
  fill(2, 2);
  // An empty cell prints as &nbsp. It lies in row 1, an odd one, and only the even colour is set,
  // so its tag carries no bgcolor. The fixed cells have theirs.
  grid->SetCell(1, 1, QString());
  grid->SetFixColor(QColor("#C0C0C0"));
  grid->SetEvenColor(QColor("#E0F0FF"));
  EXPECT_EQ(grid->PrintTables(), (QStringList{
                                     R"(<table width=100% border="1" cellpadding="2" cellspacing="0">)",
                                     "  <tr>",
                                     R"(     <td bgcolor="#C0C0C0">)",
                                     "c0r0",
                                     "      </td>",
                                     R"(     <td bgcolor="#C0C0C0">)",
                                     "c1r0",
                                     "      </td>",
                                     "  </tr>",
                                     "  <tr>",
                                     R"(     <td bgcolor="#C0C0C0">)",
                                     "c0r1",
                                     "      </td>",
                                     "     <td>",
                                     "&nbsp",
                                     "      </td>",
                                     "  </tr>",
                                     "</table><p>",
                                 }));
  // PrintPage wraps the tables in a whole document; only its opening and closing lines are
  // checked.
  const QStringList page = grid->PrintPage();
  EXPECT_EQ(page.mid(0, 3), (QStringList{"<html>", "<head></head>", "<body >"}));
  EXPECT_EQ(page.mid(page.size() - 2), (QStringList{"</body>", "</html>"}));
}

// Which columns each printed table holds, after the header column 0.
QList<QStringList> printedColumns(const QStringList& lines) {
  QList<QStringList> tables;
  // Only the first row of each table is read, up to its closing tag, since every row repeats the
  // same columns.
  bool firstRow = false;
  for (const QString& line : lines) {
    if (line.startsWith(QLatin1String("<table"))) {
      tables.append(QStringList());
      firstRow = true;
    } else if (line == QLatin1String("  </tr>")) {
      firstRow = false;
    } else if (firstRow && line.startsWith(QLatin1Char('c'))) {
      // Lines starting with c are cell texts, as tags start with a space or an angle bracket. The
      // part before the r names the column: "c5r0" gives "c5".
      tables.last() << line.section(QLatin1Char('r'), 0, 0);
    }
  }
  return tables;
}

// PrintColumns counts data columns only, and column 0 is repeated in front of each chunk. Seven
// columns hold six of data, so 4 gives chunks of 4 and 2, 3 gives 3 and 3, and 6 gives one table.
// Zero means no splitting, and a grid of column 0 alone still prints one table.
TEST_F(StringGridTest, DataColumnsArePrintedInChunksBesideTheHeaderColumn) {
  struct Case {
    int columns, printColumns;
    QList<QStringList> tables;
  };
  const Case cases[] = {
      {7, 4, {{"c0", "c1", "c2", "c3", "c4"}, {"c0", "c5", "c6"}}},
      {7, 0, {{"c0", "c1", "c2", "c3", "c4", "c5", "c6"}}},
      {7, 6, {{"c0", "c1", "c2", "c3", "c4", "c5", "c6"}}},
      {7, 3, {{"c0", "c1", "c2", "c3"}, {"c0", "c4", "c5", "c6"}}},
      {1, 0, {{"c0"}}},
  };
  for (const Case& c : cases) {
    fill(3, c.columns);
    grid->PrintColumns = c.printColumns;
    EXPECT_EQ(printedColumns(grid->PrintTables()), c.tables) << c.columns << " / " << c.printColumns;
  }
}

TEST_F(StringGridTest, PrintedColoursFollowTheBandsAndTheFirstRowIsFixed) {
  fill(3, 3);
  grid->SetFixColor(QColor(0xC0, 0xC0, 0xC0));
  grid->SetOddColor(QColor(0x12, 0x34, 0x56));
  grid->SetEvenColor(QColor(0xAB, 0xCD, 0xEF));
  const QString colourOf = QStringLiteral(R"(     <td bgcolor="#%1">)");
  auto cellLine = [&](int row, int column) {
    const QStringList lines = grid->PrintTables();
    // Each cell's text stands on a line of its own, and the line before it is the opening tag with
    // the colour.
    return lines.at(lines.indexOf(QStringLiteral("c%1r%2").arg(column).arg(row)) - 1);
  };
  EXPECT_EQ(cellLine(0, 1), colourOf.arg("C0C0C0"));
  EXPECT_EQ(cellLine(1, 0), colourOf.arg("C0C0C0"));
  EXPECT_EQ(cellLine(1, 1), colourOf.arg("123456"));
  EXPECT_EQ(cellLine(2, 1), colourOf.arg("ABCDEF"));
  grid->SetBandsByRows(false);
  // Row 1 is odd but column 2 is even, so the change to bands by columns gives this cell the even
  // colour. The fixed row below keeps its own.
  EXPECT_EQ(cellLine(1, 2), colourOf.arg("ABCDEF"));
  EXPECT_EQ(cellLine(0, 2), colourOf.arg("C0C0C0"));
}

// The limit is 500 for rows and for columns alike, and 500 itself still prints.
TEST_F(StringGridTest, FiveHundredRowsPrintAndOneMoreIsTooLarge) {
  struct Case {
    int rows, columns;
    bool printed;
  };
  for (const Case c : {Case{500, 3, true}, Case{501, 3, false}, Case{3, 500, true}, Case{3, 501, false}}) {
    grid->SetGridSize(c.rows, c.columns);
    // The recorder is shared by the cases, so an earlier message would spoil the comparison of the
    // whole list below.
    dialogs->shown.clear();
    bool shown = false;
    // The callback receives the finished page in place of a preview. For a table that is too large
    // it must not be called at all; the user gets the message instead.
    grid->PrintGrid([&shown](QWidget*, THtmlEx&) { shown = true; });
    EXPECT_EQ(shown, c.printed) << c.rows << "×" << c.columns;
    EXPECT_EQ(dialogs->texts(Kind::Message),
              c.printed ? QStringList() : QStringList{QStringLiteral("Слишком большая таблица")});
  }
}

TEST_F(StringGridTest, ThePrintoutIsAHiddenPageOnTheParentInTheCellFont) {
  fill(2, 3);
  TFont font;
  font.Font = QFont(QStringLiteral("Liberation Serif"), 14);
  grid->SetCellFont(font);
  QWidget* owner = nullptr;
  // The callback runs before PrintGrid returns, so owner can be read right after the call. The
  // page lives only as long as the callback, so nothing may keep a reference to it.
  grid->PrintGrid([&](QWidget* o, THtmlEx& page) {
    owner = o;
    EXPECT_EQ(page.parentWidget(), &parent);
    EXPECT_TRUE(page.isHidden());
    EXPECT_EQ(page.Viewer()->defFontName(), "Liberation Serif");
    EXPECT_EQ(page.Viewer()->defFontSize(), 14);
    page.Viewer()->selectAll();
    // simplified() turns the white space between cells into single spaces, which leaves the texts
    // in reading order, row by row.
    EXPECT_EQ(page.Viewer()->selectedText().simplified(), "c0r0 c1r0 c2r0 c0r1 c1r1 c2r1");
  });
  EXPECT_EQ(owner, &parent);
  EXPECT_EQ(parent.findChildren<THtmlEx*>().size(), 0) << "the page goes once shown";
}

TEST_F(StringGridTest, OnPaperEachChunkIsATableOfItsOwn) {
  fill(3, 7);
  grid->PrintColumns = 4;
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("grid.pdf"));
  // ASSERT_TRUE leaves only the lambda when it fails; the test goes on to read the file.
  grid->PrintGrid([&pdf](QWidget*, THtmlEx& page) { ASSERT_TRUE(page.Viewer()->printToPdf(pdf)); });
  const QString text = testing_support::pdfPageTexts(pdf).join(QLatin1Char(' ')).simplified();
  // The first chunk prints all three rows with columns 0 to 4 before the second begins, and the
  // second repeats column 0 beside columns 5 and 6.
  EXPECT_EQ(text,
            "c0r0 c1r0 c2r0 c3r0 c4r0 c0r1 c1r1 c2r1 c3r1 c4r1 c0r2 c1r2 c2r2 c3r2 c4r2 "
            "c0r0 c5r0 c6r0 c0r1 c5r1 c6r1 c0r2 c5r2 c6r2");
}

// Makes a temporary folder the program's, so LoadCells finds cells.txt by its bare name. The
// folder member must stay declared before the one initialised from its path.
class GridDataTest : public StringGridTest {
protected:
  void write(const QString& text) {
    testing_support::writeFile(dir, QStringLiteral("cells.txt"), testing_support::cp1251Lines(text));
  }
  QTemporaryDir dir;
  testing_support::ScopedProgramFolders folders{dir.path()};
};

TEST_F(GridDataTest, ADataFileGivesSizeAndCells) {
  // The first line is rows#columns, then one cell a line, row by row: 2#3 is followed by six
  // cells. The file is written in the Cyrillic code page 1251, so the letters also check the
  // decoding.
  write("2#3\nГород\nЯнв\nФев\nМосква\n–7\n–7\n");
  grid->LoadCells(QStringLiteral("cells.txt"));
  EXPECT_EQ(grid->RowTexts(), (QList<QStringList>{{"Город", "Янв", "Фев"}, {"Москва", "–7", "–7"}}));
  write("1#1\nx\n");
  grid->LoadCells(QStringLiteral("cells.txt"));
  // A 1 by 1 table leaves no data cell beside a fixed one, so both fixed counts fall from 1 to 0.
  EXPECT_EQ(grid->FixedRows(), 0) << "a single row cannot be fixed";
  EXPECT_EQ(grid->FixedCols(), 0);
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(GridDataTest, AFileWithoutASizeIsNamedAndTheCellsStay) {
  // The six cells are in order and only the row count is no number, so the size line alone makes
  // the file unreadable.
  write("два#3\na\nb\nc\nd\ne\nf\n");
  grid->SetCell(1, 1, QStringLiteral("x"));
  grid->LoadCells(QStringLiteral("cells.txt"));
  // The size is checked before anything is changed: the cell written above and the 5 by 5 size
  // survive, and the message quotes the faulty line.
  EXPECT_EQ(grid->Cell(1, 1), "x");
  EXPECT_EQ(grid->rowCount(), 5);
  EXPECT_EQ(dialogs->texts(Kind::Message),
            QStringList{"Таблица из файла cells.txt не прочитана.\r\nНеверный размер таблицы: два#3"});
}

}  // namespace
