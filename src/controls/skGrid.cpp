#include "controls/skGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "controls/GridData.h"
#include "controls/GridLineDrag.h"
#include "controls/uHTMLEx.h"
#include "platform/Dialogs.h"
#include "resources/HtmlWrap.h"
#include "resources/SystemUtils.h"
#include "resources/uPack.h"

namespace {

// The string grid's defaults.
constexpr int kDefaultRows = 5;
constexpr int kDefaultColumns = 5;
constexpr int kDefaultColWidth = 64;
constexpr int kDefaultRowHeight = 24;
constexpr int kMaxPrintedSide = 500;

// Paints every cell: the banded painter while it is on, else the grid's own look
// (fixed cells in the button colour, the current cell highlighted).
class TGridCellPainter : public QStyledItemDelegate {
public:
  explicit TGridCellPainter(TSkGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int row = index.row();
    const int column = index.column();
    const bool fixed = grid_.IsFixedCell(row, column);
    const bool current = option.state & QStyle::State_Selected;
    painter->save();
    if (grid_.Banding())
      paintBanded(*painter, option.rect, row, column, fixed);
    else
      paintPlain(*painter, option, grid_.Cell(column, row), fixed, current);
    // The current cell of a focused grid gets the focus frame over what was painted.
    if (current && !fixed && (option.state & QStyle::State_HasFocus)) {
      painter->setPen(QPen(option.palette.color(QPalette::WindowText), 1, Qt::DotLine));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
  }

private:
  void paintBanded(QPainter& painter, const QRect& rect, int row, int column, bool fixed) const {
    const QColor set = grid_.BandColor(row, column);
    // A band whose colour was never given keeps the colours a plain grid has.
    const QColor fill = set.isValid() ? set : grid_.palette().color(fixed ? QPalette::Button : QPalette::Base);
    painter.fillRect(rect, fill);
    const TFont& font = fixed ? grid_.FixFont() : grid_.CellFont();
    painter.setFont(font.Font);
    painter.setPen(font.Color);
    painter.drawText(rect.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     grid_.Cell(column, row));
  }

  void paintPlain(QPainter& painter, const QStyleOptionViewItem& option, const QString& text, bool fixed,
                  bool current) const {
    const QPalette& palette = option.palette;
    QPalette::ColorRole fill = fixed ? QPalette::Button : QPalette::Base;
    QPalette::ColorRole ink = fixed ? QPalette::ButtonText : QPalette::Text;
    if (current && !fixed) {
      fill = QPalette::Highlight;
      ink = QPalette::HighlightedText;
    }
    painter.fillRect(option.rect, palette.color(fill));
    if (fixed) {
      painter.setPen(palette.color(QPalette::Light));
      painter.drawLine(option.rect.topLeft(), option.rect.topRight());
      painter.drawLine(option.rect.topLeft(), option.rect.bottomLeft());
      painter.setPen(palette.color(QPalette::Mid));
      painter.drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
      painter.drawLine(option.rect.topRight(), option.rect.bottomRight());
    }
    painter.setFont(grid_.font());
    painter.setPen(palette.color(ink));
    painter.drawText(option.rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  }

  TSkGrid& grid_;
};

// The colour attribute of a printed cell: six hexadecimal digits, red first.
QString colourAttribute(const QColor& colour) {
  return colour.isValid() ? QStringLiteral(" bgcolor=\"%1\"").arg(colour.name().toUpper()) : QString();
}

}  // namespace

TSkGrid::TSkGrid(QWidget* parent) : QTableWidget(kDefaultRows, kDefaultColumns, parent) {
  fixFont_.Font = font();
  cellFont_.Font = font();
  fixFont_.Color = cellFont_.Color = palette().color(QPalette::Text);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  horizontalHeader()->setDefaultSectionSize(kDefaultColWidth);
  verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
  setShowGrid(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setWordWrap(true);
  setItemDelegate(new TGridCellPainter(*this));
  new TGridLineDrag(*this);
}

bool TSkGrid::SetGridSize(int rows, int columns) {
  if (!FitsTable(rows, columns)) return false;
  setRowCount(rows);
  setColumnCount(columns);
  fixedRows_ = qMin(fixedRows_, qMax(rows - 1, 0));
  fixedCols_ = qMin(fixedCols_, qMax(columns - 1, 0));
  if (firstColWidth_ != 0 && columns > 0) setColumnWidth(0, firstColWidth_);
  return true;
}

QString TSkGrid::Cell(int column, int row) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell ? cell->text() : QString();
}

void TSkGrid::SetCell(int column, int row, const QString& text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  if (QTableWidgetItem* cell = item(row, column)) {
    cell->setText(text);
    return;
  }
  auto* cell = new QTableWidgetItem(text);
  cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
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
    data = ReadGridData(LoadResourceList(name));
  } catch (const ConvertError& error) {
    platform::dialogs().message(UnreadTableText(name, error));
    return;
  }
  if (!data || !SetGridSize(data->Rows, data->Columns)) return;
  for (int r = 0; r < data->Rows; ++r)
    for (int c = 0; c < data->Columns; ++c) SetCell(c, r, data->Cells.at(qsizetype(r) * data->Columns + c));
}

void TSkGrid::SetFirstColWidth(int width) {
  firstColWidth_ = width;
  if (columnCount() > 0) setColumnWidth(0, width);
}

void TSkGrid::SetCellWidth(int width) {
  horizontalHeader()->setDefaultSectionSize(width);
  for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, width);
  if (firstColWidth_ != 0 && columnCount() > 0) setColumnWidth(0, firstColWidth_);
}

void TSkGrid::SetFixFont(const TFont& font) {
  fixFont_ = font;
  viewport()->update();
}

void TSkGrid::SetCellFont(const TFont& font) {
  cellFont_ = font;
  viewport()->update();
}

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
  return IsEven(bandsByRows_ ? row : column) ? evenColor_ : oddColor_;
}

bool TSkGrid::TooLargeToPrint() const {
  return columnCount() > kMaxPrintedSide || rowCount() > kMaxPrintedSide;
}

void TSkGrid::addPrintedCell(QStringList& lines, int row, int column, const QColor& colour) const {
  const QString text = Cell(column, row);
  lines << QStringLiteral("     <td") + colourAttribute(colour) + QLatin1Char('>')
        << (text.isEmpty() ? QStringLiteral("&nbsp") : text) << QStringLiteral("      </td>");
}

QStringList TSkGrid::PrintTables() const {
  const int dataColumns = columnCount() - 1;
  const int step = PrintColumns <= 0 || PrintColumns >= dataColumns ? qMax(dataColumns, 1) : PrintColumns;
  QStringList lines;
  // A grid of one column still prints its header column, as one table.
  for (int first = 1; first == 1 || first <= dataColumns; first += step) {
    const int last = qMin(first + step - 1, dataColumns);
    lines << QStringLiteral("<table width=100% border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
    for (int r = 0; r < rowCount(); ++r) {
      lines << QStringLiteral("  <tr>");
      if (columnCount() > 0) addPrintedCell(lines, r, 0, fixColor_);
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
  THtmlEx page(owner);
  page.hide();
  platform::HtmlViewer& viewer = *page.Viewer();
  viewer.setDefFontName(cellFont_.Font.family());
  if (cellFont_.Font.pointSize() > 0) viewer.setDefFontSize(cellFont_.Font.pointSize());
  page.LoadLines(PrintPage());
  print(owner, page);
}
