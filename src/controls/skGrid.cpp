/*
 * Holds a grid of texts, draws its settings into the table and its headers, and prints it as HTML.
 * Fixed cells keep their ordinary items and indexes, but headers stand in for their hidden row and
 * column, so size and position queries choose between header and table. PrintGrid checks the size,
 * builds the page from PrintTables and hands it to the caller's function. Mind the argument order:
 * Cell, SetCell and CellRect take the column first, IsFixedCell and BandColor the row.
 */
#include "controls/skGrid.h"

#include <QHeaderView>

#include "controls/GridCells.h"
#include "controls/GridData.h"
#include "controls/uHTMLEx.h"
#include "platform/Dialogs.h"
#include "resources/HtmlWrap.h"
#include "resources/SystemUtils.h"
#include "resources/uPack.h"

namespace {

// The string grid's defaults.
constexpr int kDefaultRows = 5;
constexpr int kDefaultColumns = 5;
constexpr int kMaxPrintedSide = 500;

// The colour attribute of a printed cell: six hexadecimal digits, red first.
QString colourAttribute(const QColor& colour) {
  // QColor(232, 240, 255) gives bgcolor="#E8F0FF"; a colour never set adds no attribute.
  return colour.isValid() ? QStringLiteral(" bgcolor=\"%1\"").arg(colour.name().toUpper()) : QString();
}

}  // namespace

TSkGrid::TSkGrid(QWidget* parent) : QTableWidget(kDefaultRows, kDefaultColumns, parent) {
  fixFont_.Font = font();
  cellFont_.Font = font();
  fixFont_.Color = cellFont_.Color = palette().color(QPalette::Text);
  // The headers are replaced before the section sizes are set, because those sizes belong to the
  // header object.
  setHorizontalHeader(new TFixedCellsHeader(Qt::Horizontal, *this));
  setVerticalHeader(new TFixedCellsHeader(Qt::Vertical, *this));
  horizontalHeader()->setDefaultSectionSize(kDefaultColWidth);
  verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
  setCornerButtonEnabled(false);
  PaintCornerCell(*this);
  setShowGrid(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setWordWrap(true);
  setItemDelegate(new TGridCellDelegate(*this));
  showFixedCells();
}

void TSkGrid::showFixedCells() {
  // Row 0 and column 0 show in the headers; without fixed cells they are data again.
  if (rowCount() > 0) setRowHidden(0, fixedRows_ > 0);
  if (columnCount() > 0) setColumnHidden(0, fixedCols_ > 0);
  // Column 0 keeps one width, fixedColWidth_, whether the header or the table shows it.
  if (fixedCols_ == 0 && columnCount() > 0) setColumnWidth(0, fixedColWidth_);
  horizontalHeader()->setVisible(fixedRows_ > 0);
  verticalHeader()->setVisible(fixedCols_ > 0);
  horizontalHeader()->setFixedHeight(fixedRowHeight_);
  verticalHeader()->setFixedWidth(fixedColWidth_);
}

bool TSkGrid::SetGridSize(int rows, int columns) {
  if (!FitsTable(rows, columns)) return false;
  setRowCount(rows);
  setColumnCount(columns);
  // At least one row stays unfixed: with a single row the count drops to 0 and that row becomes
  // data.
  fixedRows_ = qMin(fixedRows_, qMax(rows - 1, 0));
  fixedCols_ = qMin(fixedCols_, qMax(columns - 1, 0));
  showFixedCells();
  return true;
}

int TSkGrid::ColWidth(int column) const {
  // The table reports 0 for a hidden column, so a fixed one answers from its own field.
  return column < fixedCols_ ? fixedColWidth_ : columnWidth(column);
}

int TSkGrid::RowHeight(int row) const {
  return row < fixedRows_ ? fixedRowHeight_ : rowHeight(row);
}

QRect TSkGrid::CellRect(int column, int row) const {
  // Table positions are relative to the viewport and shift with scrolling; its origin turns them
  // into grid coordinates. Unscrolled at default sizes, column 2 starts 64 to the right of that
  // origin, as hidden column 0 takes no room.
  const QRect data = viewport()->geometry();
  const int x = column < fixedCols_ ? verticalHeader()->x() : data.x() + columnViewportPosition(column);
  const int y = row < fixedRows_ ? horizontalHeader()->y() : data.y() + rowViewportPosition(row);
  return QRect(x, y, ColWidth(column), RowHeight(row));
}

QString TSkGrid::Cell(int column, int row) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell ? cell->text() : QString();
}

void TSkGrid::SetCell(int column, int row, const QString& text) {
  // Writes outside the grid are dropped; SetCell never enlarges it.
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  if (QTableWidgetItem* cell = item(row, column)) {
    cell->setText(text);
    return;
  }
  auto* cell = new QTableWidgetItem(text);
  cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  // The table takes ownership of the item.
  setItem(row, column, cell);
}

QList<QStringList> TSkGrid::RowTexts() const {
  QList<QStringList> rows;
  for (int r = 0; r < rowCount(); ++r) {
    QStringList texts;
    for (int c = 0; c < columnCount(); ++c) texts << Cell(c, r);
    rows << texts;
  }
  return rows;
}

void TSkGrid::LoadCells(const QString& name) {
  std::optional<TGridData> data;
  try {
    // The file is read in full before the grid is touched, so an unreadable one leaves size and
    // texts alone.
    data = ReadGridData(LoadResourceList(name));
  } catch (const ConvertError& error) {
    platform::dialogs().message(UnreadTableText(name, error));
    return;
  }
  if (!data || !SetGridSize(data->Rows, data->Columns)) return;
  // Cells lie row by row: with 13 columns, row 2, column 3 is entry 29. The cast widens the
  // product before it can overflow an int.
  for (int r = 0; r < data->Rows; ++r)
    for (int c = 0; c < data->Columns; ++c) SetCell(c, r, data->Cells.at(qsizetype(r) * data->Columns + c));
}

void TSkGrid::SetFirstColWidth(int width) {
  firstColWidth_ = width;
  setFirstColumn(width);
}

void TSkGrid::SetCellWidth(int width) {
  horizontalHeader()->setDefaultSectionSize(width);
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, width);
  // With a first width of 120, SetCellWidth(80) leaves the first column at 120 and makes the
  // others 80.
  setFirstColumn(firstColWidth_ != 0 ? firstColWidth_ : width);
}

void TSkGrid::setFirstColumn(int width) {
  fixedColWidth_ = width;
  // A fixed column 0 is hidden, so only the header takes the width now; showFixedCells passes it
  // on if the column becomes data.
  if (columnCount() > 0 && fixedCols_ == 0) setColumnWidth(0, width);
  verticalHeader()->setFixedWidth(width);
}

void TSkGrid::SetFixFont(const TFont& font) {
  fixFont_ = font;
  viewport()->update();
}

void TSkGrid::SetCellFont(const TFont& font) {
  cellFont_ = font;
  viewport()->update();
}

// The field is one of this grid's own colour members; even an invalid colour turns banding on.
void TSkGrid::setColour(QColor& field, const QColor& colour) {
  SetBanding(true);
  field = colour;
  viewport()->update();
}

void TSkGrid::SetOddColor(const QColor& colour) {
  setColour(oddColor_, colour);
}

void TSkGrid::SetEvenColor(const QColor& colour) {
  setColour(evenColor_, colour);
}

void TSkGrid::SetFixColor(const QColor& colour) {
  setColour(fixColor_, colour);
}

void TSkGrid::SetBandsByRows(bool byRows) {
  bandsByRows_ = byRows;
  viewport()->update();
}

void TSkGrid::SetBanding(bool on) {
  banding_ = on;
  viewport()->update();
}

bool TSkGrid::IsFixedCell(int row, int column) const {
  return row < fixedRows_ || column < fixedCols_;
}

QColor TSkGrid::BandColor(int row, int column) const {
  if (IsFixedCell(row, column)) return fixColor_;
  // Parity counts from the grid's first row or column, fixed ones included, so below one fixed row
  // the data starts with the odd colour.
  return IsEven(bandsByRows_ ? row : column) ? evenColor_ : oddColor_;
}

bool TSkGrid::TooLargeToPrint() const {
  // Exactly 500 still prints.
  return columnCount() > kMaxPrintedSide || rowCount() > kMaxPrintedSide;
}

void TSkGrid::addPrintedCell(QStringList& lines, int row, int column, const QColor& colour) const {
  const QString text = Cell(column, row);
  lines << QStringLiteral("     <td") + colourAttribute(colour) + QLatin1Char('>')
        << (text.isEmpty() ? QStringLiteral("&nbsp") : text) << QStringLiteral("      </td>");
}

QStringList TSkGrid::PrintTables() const {
  const int dataColumns = columnCount() - 1;
  // With 12 data columns and PrintColumns 5 the tables hold columns 1-5, 6-10 and 11-12. The lower
  // bound of 1 matters for a one-column grid, where a step of 0 would never end the loop.
  const int step = PrintColumns <= 0 || PrintColumns >= dataColumns ? qMax(dataColumns, 1) : PrintColumns;
  QStringList lines;
  // A grid of one column still prints its header column, as one table.
  for (int first = 1; first == 1 || first <= dataColumns; first += step) {
    const int last = qMin(first + step - 1, dataColumns);
    lines << QStringLiteral("<table width=100% border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
    for (int r = 0; r < rowCount(); ++r) {
      lines << QStringLiteral("  <tr>");
      if (columnCount() > 0) addPrintedCell(lines, r, 0, fixColor_);
      // Row 0 and column 0 print in the fixed colour even when they are not fixed on screen.
      for (int c = first; c <= last; ++c) addPrintedCell(lines, r, c, r == 0 ? fixColor_ : BandColor(r, c));
      lines << QStringLiteral("  </tr>");
    }
    lines << QStringLiteral("</table><p>");
  }
  return lines;
}

QStringList TSkGrid::PrintPage() const {
  QStringList lines = PrintTables();
  WrapHtmlTail(lines);
  WrapHtmlHead(lines, QString());
  return lines;
}

void TSkGrid::PrintGrid(const TPagePrinter& print) {
  if (TooLargeToPrint()) {
    ShowSkinnedText(QStringLiteral("Слишком большая таблица"));
    return;
  }
  QWidget* owner = parentWidget();
  // The page lives only until this method returns, so the print function must be done with it by
  // then.
  THtmlEx page(owner);
  page.hide();
  platform::HtmlViewer& viewer = *page.Viewer();
  viewer.setDefFontName(cellFont_.Font.family());
  // A font sized in pixels reports -1 points; the viewer then keeps its own default size.
  if (cellFont_.Font.pointSize() > 0) viewer.setDefFontSize(cellFont_.Font.pointSize());
  page.LoadLines(PrintPage());
  print(owner, page);
}
