#pragma once
// The data file of a table, one value a line: "R#C" (text after a second "#" is
// ignored), then the R×C cell texts in row order. Tables are bounded, so that a
// textbook cannot ask for more cells than a page can show.
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

constexpr int kMaxTableSide = 10000;    // rows, or columns
constexpr int kMaxTableCells = 100000;  // rows × columns

// Whether a table of that size stays within the bounds (negative sizes do not).
bool FitsTable(qint64 rows, qint64 columns);
// "Слишком большая таблица: R × C (не больше …)".
QString TooLargeTableText(qint64 rows, qint64 columns);
// The message for a data file whose first line gives no size.
QString UnreadTableText(const QString& name, const std::exception& error);

struct TGridData {
  int Rows = 0;
  int Columns = 0;
  QStringList Cells;  // Rows × Columns texts in row order
};

// Nothing when there is no first line or fewer than R×C lines follow it. Throws
// ConvertError when R or C is empty or no whole number, negative, or too large.
std::optional<TGridData> ReadGridData(const QStringList& lines);
