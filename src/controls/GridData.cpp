/*
 * Turns the lines of a table's data file into a TGridData. ReadGridData splits the first line at
 * "#", reads both sizes through readSize and checks them with FitsTable before it takes the cell
 * lines. An unusable size throws ConvertError, while too few lines just give nothing.
 */
#include "controls/GridData.h"

#include "resources/StringUtils.h"

namespace {

ConvertError badSize(const QString& line) {
  return ConvertError(QStringLiteral("Неверный размер таблицы: ") + line);
}

// One size of the first line: a whole number, not negative; an empty field is none.
int readSize(const QString& field, const QString& line) {
  if (TrimBlanks(field).isEmpty()) throw badSize(line);
  int size = 0;
  try {
    size = StrToInt(field);
  } catch (const ConvertError&) {
    throw badSize(line);
  }
  if (size < 0) throw badSize(line);
  return size;
}

}  // namespace

bool FitsTable(qint64 rows, qint64 columns) {
  // Both sides are bounded before they are multiplied, so the product cannot overflow. 400 × 250
  // is exactly 100000 and fits; 400 × 251 does not.
  return rows >= 0 && columns >= 0 && rows <= kMaxTableSide && columns <= kMaxTableSide &&
         rows * columns <= kMaxTableCells;
}

QString TooLargeTableText(qint64 rows, qint64 columns) {
  return QStringLiteral("Слишком большая таблица: %1 × %2 (не больше %3 строк или столбцов и %4 клеток)")
      .arg(rows)
      .arg(columns)
      .arg(kMaxTableSide)
      .arg(kMaxTableCells);
}

QString UnreadTableText(const QString& name, const std::exception& error) {
  return QStringLiteral("Таблица из файла %1 не прочитана.\r\n%2").arg(name, QString::fromUtf8(error.what()));
}

std::optional<TGridData> ReadGridData(const QStringList& lines) {
  if (lines.isEmpty()) return std::nullopt;
  const QString& first = lines.first();
  const QStringList fields = first.split(QLatin1Char('#'));
  if (fields.size() < 2) throw badSize(first);
  TGridData data;
  data.Rows = readSize(fields.at(0), first);
  data.Columns = readSize(fields.at(1), first);
  if (!FitsTable(data.Rows, data.Columns)) throw ConvertError(TooLargeTableText(data.Rows, data.Columns));
  const qsizetype cells = qsizetype(data.Rows) * data.Columns;
  // The size line itself does not count: "2#3" needs six more lines, and mid drops those beyond
  // them.
  if (lines.size() - 1 < cells) return std::nullopt;
  data.Cells = lines.mid(1, cells);
  return data;
}
