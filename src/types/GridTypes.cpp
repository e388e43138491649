// The rows of the string grid, the HTML grid and the bar chart, and the grid's
// printing command.
#include <climits>

#include "controls/skDiagram.h"
#include "controls/skGrid.h"
#include "controls/skHtmlGrid.h"
#include "controls/uHTMLEx.h"
#include "engine/PrintHtml.h"
#include "engine/skStract.h"
#include "resources/uPack.h"

namespace {

// Sizes in pixels beyond these are no table's or chart's: they would only overflow.
constexpr int kMaxCellWidth = 10000;
// Also the upper bound of an HTML table's height.
constexpr int kMaxTableWidth = 100000;
// Shared by the chart's line height, margin and separator height.
constexpr int kMaxBarPixels = 1000;

// A number key held within low..high; beyond, the key's error and nothing set.
template <class T>
std::function<void(const TSkKeyCall&, T&)> within(int low, int high, std::function<void(T&, int)> set) {
  // The bounds and the setter are captured by value, because the handler outlives this call. Both
  // ends are allowed: with 0..10000, the numbers 0 and 10000 are set, while -1 and 10001 give the
  // error.
  return [low, high, set](const TSkKeyCall& c, T& t) {
    const std::optional<int> n = c.Number();
    // Without a number the handler ends before the range check, so the control keeps its earlier
    // value.
    if (!n) return;
    // Returning here keeps an out-of-range number from the setter; it is reported, not clamped to
    // the nearest bound.
    if (*n < low || *n > high) return c.Error(QStringLiteral("вне пределов %1…%2").arg(low).arg(high));
    set(t, *n);
  };
}

// A number of rows or columns of an HTML grid; a table beyond the bounds is refused.
std::function<void(const TSkKeyCall&, TskHtmlGrid&)> tableSize(bool (TGridHtml::*set)(int)) {
  // Unlike within, this holds no bounds of its own: the table's setter judges the size, and its
  // false becomes the key's error. Without a number the setter is not called at all.
  return [set](const TSkKeyCall& c, TskHtmlGrid& g) {
    const std::optional<int> n = c.Number();
    if (n && !(g.Table().*set)(*n)) c.Error(QStringLiteral("даёт слишком большую таблицу"));
  };
}

// The type is written out in within<TSkGrid> because it cannot be deduced from a lambda or a
// member pointer that still has to convert to std::function. The two column widths share one
// range, 0 to 10000, while print_column is stored as it comes, with no range check here.
void registerGrid(TSkRegistry& r) {
  r.Type<TSkGrid>(QStringLiteral("grid"), TSkKind::Grids)
      .Anchor()
      .Skin(TSkSkinFields::ObjectOnly)
      .Font(
          "font_fix", [](TSkGrid& g) { return g.FixFont(); }, &TSkGrid::SetFixFont)
      .Font(
          "font_cell", [](TSkGrid& g) { return g.CellFont(); }, &TSkGrid::SetCellFont)
      .Colour("color_noteven", &TSkGrid::SetOddColor)
      .Colour("color_even", &TSkGrid::SetEvenColor)
      .Colour("color_fix", &TSkGrid::SetFixColor)
      .Bool("draw_line", false, &TSkGrid::SetBandsByRows)
      .Key("width_fix", within<TSkGrid>(0, kMaxCellWidth, &TSkGrid::SetFirstColWidth))
      .Number("print_column", [](TSkGrid& g, int n) { g.PrintColumns = n; })
      .Key("width_cell", within<TSkGrid>(0, kMaxCellWidth, &TSkGrid::SetCellWidth))
      // The cells, which the format otherwise leaves to the program.
      .File("load", &TSkGrid::LoadCells);
  r.Command(QStringLiteral("grid_print"), [](const TSkCommandCall& c) {
    // P1 names the grid. When no grid is found under it, the command ends without printing.
    TSkGrid* grid = c.Engine.Get<TSkGrid>(c.P1);
    if (!grid) return;
    // The grid receives the printing step as a callback: it supplies the page, and the page's
    // viewer is what goes to PrintHtml. The widget argument is not used.
    grid->PrintGrid([](QWidget*, THtmlEx& page) { PrintHtml(*page.Viewer()); });
  });
}

// Mind the key names: `line` sets the number of rows and `row` the number of columns, so
// `width_one_row` and `width_row` are column widths. The table's width and height have no lower
// limit (INT_MIN), so -100 is accepted and 100001 refused; column widths run from -10000 to 10000.
// Many keys only write a field of Table(), which is why they count on the refresh being switched
// back on after the last key.
void registerHtmlGrid(TSkRegistry& r) {
  r.Type<TskHtmlGrid>(QStringLiteral("html_grid"), TSkKind::HtmlGrids)
      // One refresh, once the whole description is applied.
      .BeforeKeys([](TSkStract&, TskHtmlGrid& g, const QString&) { g.SetAutoRefresh(false); })
      .AfterKeys([](TSkStract&, TskHtmlGrid& g, const QString&) { g.SetAutoRefresh(true); })
      .Anchor()
      .Key("width_table", within<TskHtmlGrid>(INT_MIN, kMaxTableWidth,
                                              [](TskHtmlGrid& g, int n) { g.Table().TableWidth = n; }))
      .Key("height_table", within<TskHtmlGrid>(INT_MIN, kMaxTableWidth,
                                               [](TskHtmlGrid& g, int n) { g.Table().TableHeight = n; }))
      .Bool("center", false, &TskHtmlGrid::SetCentered)
      .File("load",
            [](TskHtmlGrid& g, const QString& name) {
              // The stream belongs to this handler and is destroyed when it returns, so LoadGrid
              // has to finish reading during the call.
              const std::unique_ptr<TPack> stream = LoadResourceStream(name);
              g.LoadGrid(*stream, name);
            })
      .Key("line", tableSize(&TGridHtml::SetRows))
      .Key("row", tableSize(&TGridHtml::SetColumns))
      .Text("color_even", [](TskHtmlGrid& g, const QString& v) { g.Table().EvenColor = v; })
      .Text("color_noteven", [](TskHtmlGrid& g, const QString& v) { g.Table().OddColor = v; })
      .Bool("color_line", true, [](TskHtmlGrid& g, bool b) { g.Table().BandsByRows = b; })
      .Number("size_bordur", [](TskHtmlGrid& g, int n) { g.Table().CellSpacing = n; })
      .Text("font_name", [](TskHtmlGrid& g, const QString& v) { g.Viewer()->setDefFontName(v); })
      .Number("font_size", [](TskHtmlGrid& g, int n) { g.Viewer()->setDefFontSize(n); })
      .Key("width_one_row", within<TskHtmlGrid>(-kMaxCellWidth, kMaxCellWidth,
                                                [](TskHtmlGrid& g, int n) { g.Table().FirstColWidth = n; }))
      .Key("width_row", within<TskHtmlGrid>(-kMaxCellWidth, kMaxCellWidth,
                                            [](TskHtmlGrid& g, int n) { g.Table().OtherColWidth = n; }));
}

// Pixel sizes go through within, with 0 to 1000 allowed, but `max` has its own handler because it
// is a value of the chart, not a size, and may have a fraction.
void registerDiagram(TSkRegistry& r) {
  r.Type<TskDiagram>(QStringLiteral("diagram"), TSkKind::Diagrams)
      .Anchor()
      .Hint()
      .Key("max",
           [](const TSkKeyCall& c, TskDiagram& d) {
             // Success is told by this flag and not by the number, so a maximum that reads as 0
             // still reaches SetMax.
             bool ok = false;
             // The chart's own reader parses the text; when it fails, the maximum stays as it was
             // and the key's error is raised.
             const double value = TskDiagram::ReadValue(c.Value, &ok);
             if (ok)
               d.SetMax(value);
             else
               c.Error(QStringLiteral("не число"));
           })
      .Key("height_line", within<TskDiagram>(0, kMaxBarPixels, &TskDiagram::SetLineHeight))
      .Colour("color_separat", &TskDiagram::SetSeparatorColor)
      .Colour("color_polosa", &TskDiagram::SetBarColor)
      .Font(
          "font_caption", [](TskDiagram& d) { return d.CaptionFont(); }, &TskDiagram::SetCaptionFont)
      .Font(
          "font_number", [](TskDiagram& d) { return d.NumberFont(); }, &TskDiagram::SetNumberFont)
      .Key("margin", within<TskDiagram>(0, kMaxBarPixels, &TskDiagram::SetMargin))
      .Key("separate", within<TskDiagram>(0, kMaxBarPixels, &TskDiagram::SetSeparatorHeight))
      .AppFile("load", [](TskDiagram& d, const QString& file) { d.LoadDiagram(file); })
      // Keys after `load` (a larger `max`, a margin) show on the bars at once.
      .AfterKeys([](TSkStract&, TskDiagram& d, const QString&) { d.RefreshBars(); });
}

}  // namespace

// The helpers above are local to this file, so a further grid type added here takes effect only
// once it is called from this function.
void RegisterGridRows(TSkRegistry& r) {
  registerGrid(r);
  registerHtmlGrid(r);
  registerDiagram(r);
}
