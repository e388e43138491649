// The key tables of the string grid, the HTML grid and the diagram applied through a
// description, and the grid's printing command.
#include <gtest/gtest.h>

#include "DescribedForm.h"
#include "controls/QtPrinters.h"
#include "controls/ThemeObject.h"
#include "controls/skDiagram.h"
#include "controls/skGrid.h"
#include "controls/skHtmlGrid.h"
#include "platform/Printer.h"

using testing_support::DescribedForm;

namespace {

using Kind = platform::RecordingDialogs::Kind;

// Each test gets a fresh build of the same tables.txt, so the objects, sizes and errors expected
// below all come from that one description.
class TableKeysTest : public DescribedForm {
protected:
  void SetUp() override { build("tables.txt"); }
  // Compares what the viewer displays rather than the stored cells. simplified() turns each run of
  // white space into one space, so the breaks between cells and rows don't matter. The text stays
  // selected afterwards.
  QString shownText(TskHtmlGrid& grid) {
    grid.Viewer()->selectAll();
    return grid.Viewer()->selectedText().simplified();
  }
};

TEST_F(TableKeysTest, KeysBeyondTheirBoundsAreReportedAndTheRestBuilds) {
  // The list is compared whole, so an extra message or a different order fails too. Each entry
  // gives the description's file, a CRLF, then the object and the key refused.
  EXPECT_EQ(
      errors(),
      (QStringList{"tables.txt\r\nSetProperty. Объект wide: ключ width_fix вне пределов 0…10000: 99999",
                   "tables.txt\r\nSetProperty. Объект huge: ключ line даёт слишком большую таблицу: 20000"}));
  // The counts include "wide" and "huge": a refused key does not cost the object that carries it,
  // nor the objects after it.
  EXPECT_EQ(engine->List(TSkKind::Grids).size(), 2);
  EXPECT_EQ(engine->List(TSkKind::HtmlGrids).size(), 3);
  EXPECT_EQ(engine->List(TSkKind::Diagrams).size(), 2);
  // The refused line count leaves the table with no rows instead of a clipped number of them.
  EXPECT_EQ(get<TskHtmlGrid>("huge").Table().Rows(), 0);
}

TEST_F(TableKeysTest, StringGrid) {
  auto& grid = get<TSkGrid>("grid");
  EXPECT_EQ(engine->Get<TSkGrid>("grid"), &grid);
  EXPECT_EQ(grid.rowCount(), 3);
  EXPECT_EQ(grid.columnCount(), 5);
  // Cell takes the column first, then the row, both from zero: in this grid of 5 columns and 3
  // rows, Cell(4, 2) is the last cell.
  EXPECT_EQ(grid.Cell(0, 1), "Москва");
  EXPECT_EQ(grid.Cell(4, 2), "+12");
  EXPECT_EQ(grid.FixFont().Font.family(), "DejaVu Sans");
  EXPECT_EQ(grid.FixFont().Font.pointSize(), 11);
  EXPECT_TRUE(grid.FixFont().Font.bold());
  EXPECT_EQ(grid.FixFont().Color, QColor("#1F4E8C"));
  EXPECT_EQ(grid.CellFont().Font.pointSize(), 10);
  EXPECT_EQ(grid.CellFont().Color, QColor("#202020"));
  EXPECT_TRUE(grid.Banding());
  EXPECT_EQ(grid.FixColor(), QColor("#C0C0C0"));
  EXPECT_EQ(grid.EvenColor(), QColor("#E0F0FF"));
  // An invalid QColor stands for a colour that was not set, so banding here has a colour for the
  // even bands only.
  EXPECT_FALSE(grid.OddColor().isValid());
  EXPECT_FALSE(grid.BandsByRows());
  // width_cell came before width_fix; the first column keeps its own width.
  EXPECT_EQ(grid.ColWidth(0), 100);
  EXPECT_EQ(grid.ColWidth(1), 50);
  EXPECT_EQ(grid.PrintColumns, 2);
  EXPECT_EQ(ThemeObject(grid), "sheet");
  EXPECT_FALSE(get<TSkGrid>("wide").Banding());
}

TEST_F(TableKeysTest, HtmlGridsAreShownOnceTheirKeysAreApplied) {
  auto& table = get<TskHtmlGrid>("table");
  EXPECT_TRUE(table.AutoRefresh());
  EXPECT_TRUE(table.Centered());
  // line=5 came before a file of three rows.
  EXPECT_EQ(table.Table().Rows(), 3);
  EXPECT_EQ(table.Table().Columns(), 2);
  // Output holds the generated HTML piece by piece: the table tag at 0 and the first row's cells
  // at 2 and 3. The table's width of 150 equals the widths of the two cells, 100 + 50.
  EXPECT_EQ(table.Table().Output().at(0),
            R"(<table width="150" height="100%" border="0" cellpadding="5" cellspacing="0">)");
  EXPECT_EQ(table.Table().Output().at(2), R"(<td Width="100" bgcolor="#EAF1FA">Тихий</td>)");
  EXPECT_EQ(table.Table().Output().at(3), R"(<td Width="50" bgcolor="#FFFFFF">178,7</td>)");
  EXPECT_EQ(table.Viewer()->defFontName(), "Verdana");
  EXPECT_EQ(table.Viewer()->defFontSize(), 11);
  EXPECT_EQ(shownText(table), "Тихий 178,7 Атлантический 91,7 Индийский 76,2");

  auto& spaces = get<TskHtmlGrid>("spaces");
  // The stored cells are read directly, because shownText would collapse cells that hold only a
  // space.
  EXPECT_EQ(spaces.Table().Cells(), (std::vector<QStringList>(2, QStringList{" ", " ", " "})));
  EXPECT_EQ(spaces.Table().Output().at(0),
            R"(<table height="40" border="0" cellpadding="5" cellspacing="1">)");
}

TEST_F(TableKeysTest, DiagramsTakeTheLineHeightAndMaximumInTheirOrder) {
  auto& before = get<TskDiagram>("before");
  EXPECT_EQ(before.height(), 90);
  EXPECT_EQ(before.Bars().front()->height(), 20);
  EXPECT_EQ(before.Maximum(), 100) << "max 80 lowers nothing";
  auto& after = get<TskDiagram>("after");
  EXPECT_EQ(after.height(), 60);
  EXPECT_EQ(after.Bars().front()->height(), 30);
  EXPECT_EQ(after.Maximum(), 120);
  // The larger maximum and the margin show at once, once the keys are applied.
  QList<int> ends;
  for (const TPoloska* bar : after.Bars()) {
    // right() of a QRect is the last pixel inside it, so 1 is added to get the edge where the bar
    // ends.
    ends << bar->BarRect().right() + 1;
    EXPECT_EQ(bar->BarColor, QColor("#2F62AA"));
  }
  // The bars share the width less 8 pixels, scaled to the maximum of 120. With a width of 248 the
  // scale would be 240 / 120 = 2, and the values 50, 100 and 25 would end at 100, 200 and 50.
  const double scale = (after.width() - 8) / 120.0;
  EXPECT_EQ(ends, (QList<int>{qRound(50 * scale), qRound(100 * scale), qRound(25 * scale)}));
  EXPECT_EQ(after.toolTip(), "Площади");
}

TEST_F(TableKeysTest, GridPrintShowsThePrintDialogForTheTablesOfTheGrid) {
  platform::ScopedRecordingPrinter printer;
  // The answer must be queued before the action, which asks for it while it runs.
  dialogs->printAnswers.push_back(platform::PrintChoice{});
  engine->DoAction(RHelpAction{QStringLiteral("grid_print*grid")});
  ASSERT_EQ(dialogs->texts(Kind::Print).size(), 1);
  // An assertion that stops the test, since the next line reads jobs[0].
  ASSERT_EQ(printer->jobs.size(), 1u);
  EXPECT_FALSE(printer->jobs[0].pages.empty());
  // Nothing to print: the lookup's error, no dialog.
  engine->DoAction(RHelpAction{QStringLiteral("grid_print*nothing")});
  // The record of dialogs accumulates, so the count is still 1 from the first print.
  EXPECT_EQ(dialogs->texts(Kind::Print).size(), 1);
  // Only the last error is compared, because the build has already put its own two in the list.
  EXPECT_EQ(errors().last(), "tables.txt\r\nGetComponent. Не найден контрол: nothing");
}

TEST_F(TableKeysTest, AGridTooLargeToPrintSaysSo) {
  // The action is the one that prints in the test above; only the size differs. No print answer is
  // queued, since the dialog must not open.
  get<TSkGrid>("grid").SetGridSize(501, 2);
  engine->DoAction(RHelpAction{QStringLiteral("grid_print*grid")});
  EXPECT_TRUE(dialogs->texts(Kind::Print).isEmpty());
  EXPECT_EQ(dialogs->texts(Kind::Message), QStringList{"Слишком большая таблица"});
}

}  // namespace
