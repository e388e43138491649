/*
 * Keeps a matrix of cell texts and writes it out as HTML lines. LoadData sizes the matrix through
 * SetSize and fills it row by row; BuildHtml then turns it into a table tag, one line per cell and
 * the row tags around them. The size setters check the bounds before touching anything, so a
 * refused size leaves the table as it was.
 */
#include "controls/uGridHtml.h"

#include "controls/GridData.h"
#include "platform/Dialogs.h"
#include "platform/TextCodec.h"
#include "resources/StringUtils.h"

namespace {

// The table's width or height attribute: 0 is the whole view, negative none.
QString sizeAttribute(const char* name, int size) {
  if (size < 0) return QString();
  const QString value = size == 0 ? QStringLiteral("100%") : QString::number(size);
  return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), value);
}

}  // namespace

bool TGridHtml::SetRows(int rows) {
  rows = qMax(rows, 0);
  if (!FitsTable(rows, columns_)) return false;
  resizeRows(rows);
  return true;
}

bool TGridHtml::SetColumns(int columns) {
  columns = qMax(columns, 0);
  if (!FitsTable(rows_, columns)) return false;
  resizeColumns(columns);
  return true;
}

bool TGridHtml::SetSize(int rows, int columns) {
  rows = qMax(rows, 0);
  columns = qMax(columns, 0);
  // Only the size reached counts: the way there may pass a larger one.
  if (!FitsTable(rows, columns)) return false;
  // Rows come first: new ones start without cells, and resizeColumns then fills them up to the
  // column count.
  resizeRows(rows);
  resizeColumns(columns);
  return true;
}

void TGridHtml::resizeRows(int rows) {
  rows_ = rows;
  cells_.resize(size_t(rows));
}

void TGridHtml::resizeColumns(int columns) {
  columns_ = columns;
  for (QStringList& row : cells_) {
    if (row.size() > columns) row.resize(columns);
    while (row.size() < columns) row.append(QStringLiteral(" "));
  }
}

// The cells stay in number but become empty texts, not the single space that new cells get.
void TGridHtml::ClearCells() {
  for (QStringList& row : cells_) row.fill(QString());
}

// The pointer leads into the matrix itself, so it holds only until the number of rows changes.
QStringList* TGridHtml::Row(int index) {
  if (index >= 0 && size_t(index) < cells_.size()) return &cells_[size_t(index)];
  platform::dialogs().message(
      QStringLiteral("Ошибка при обращение к таблице.\r\nСтрока: %1. Размер таблицы: %2,%3")
          .arg(index)
          .arg(rows_)
          .arg(columns_));
  return nullptr;
}

void TGridHtml::LoadData(const QStringList& lines) {
  const std::optional<TGridData> data = ReadGridData(lines);
  if (!data || !SetSize(data->Rows, data->Columns)) return;
  ClearCells();
  for (int r = 0; r < data->Rows; ++r) {
    QStringList* row = Row(r);
    if (!row) return;
    // The cells lie row after row: with three columns, row 1, column 2 is cell 1 * 3 + 2 = 5, the
    // sixth. Widening r first keeps the product from overflowing an int.
    for (int c = 0; c < data->Columns; ++c) (*row)[c] = data->Cells.at(qsizetype(r) * data->Columns + c);
  }
}

void TGridHtml::LoadFromStream(QIODevice& stream) {
  LoadData(SplitLines(platform::decodeText(stream.readAll())));
}

// The result refers to output_, which the next call rebuilds.
const QStringList& TGridHtml::BuildHtml() {
  output_.clear();
  if (rows_ == 0 || columns_ == 0) return output_;
  output_ << tableTag();
  for (int r = 1; r <= rows_; ++r) {
    output_ << QStringLiteral("<tr>");
    const QStringList& row = cells_[size_t(r - 1)];
    // A row that SetRows added after SetColumns has no cells yet: they show empty.
    for (int c = 1; c <= columns_; ++c)
      output_ << cellLine(r, c, c <= row.size() ? row.at(c - 1) : QString());
    output_ << QStringLiteral("</tr>");
  }
  output_ << QStringLiteral("</table>");
  return output_;
}

QString TGridHtml::tableTag() const {
  // Column widths take precedence over TableWidth: 100 for the first and 50 for the others make
  // 100 + 3 * 50 = 250 in four columns. Only a sum of 0 falls back to TableWidth.
  const int width =
      FirstColWidth != 0 ? FirstColWidth + (columns_ - 1) * OtherColWidth : columns_ * OtherColWidth;
  const QString widthText =
      width != 0 ? QStringLiteral(" width=\"%1\"").arg(width) : sizeAttribute("width", TableWidth);
  return QStringLiteral("<table") + widthText + sizeAttribute("height", TableHeight) +
         QStringLiteral(" border=\"0\" cellpadding=\"5\" cellspacing=\"%1\">").arg(CellSpacing);
}

QString TGridHtml::cellLine(int r, int c, const QString& text) const {
  // Only an empty text becomes a non-breaking space; the one-space filler of new cells is written
  // as it is.
  const QString& colour = IsEven(BandsByRows ? r : c) ? EvenColor : OddColor;
  return QStringLiteral("<td ") + widthAttribute(r, c) + QStringLiteral("bgcolor=\"") + colour +
         QStringLiteral("\">") + (text.isEmpty() ? QStringLiteral("&nbsp;") : text) + QStringLiteral("</td>");
}

// Widths go on the first row alone. A first column without its own width takes OtherColWidth, and
// the trailing blank separates the attribute from the colour.
QString TGridHtml::widthAttribute(int r, int c) const {
  if (r != 1) return QString();
  const int width = c == 1 && FirstColWidth != 0 ? FirstColWidth : OtherColWidth;
  return width != 0 ? QStringLiteral("Width=\"%1\" ").arg(width) : QString();
}
