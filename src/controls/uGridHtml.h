#pragma once
// The HTML table generator: a matrix of cell texts becomes table markup with banded
// colours and optional widths. Rows and columns count from 1 for banding, so the
// first row (or column) takes the odd colour.
//
//   TGridHtml table;
//   table.LoadData({"2#3", "a", "b", "c", "d", "e", "f"});
//   const QStringList& markup = table.BuildHtml();  // "<table ...>", "<tr>", ...
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <vector>

class TGridHtml {
public:
  int TableWidth = 0;   // 0: "100%"; negative: no width attribute; positive: pixels
  int TableHeight = 0;  // the same rule for the height
  int CellSpacing = 1;
  QString OddColor = QStringLiteral("#CCCCCC");
  QString EvenColor = QStringLiteral("#FFFFFF");
  bool BandsByRows = true;  // false: by columns
  int FirstColWidth = 0;    // Width of the first cell of the first row; 0: not set
  int OtherColWidth = 0;    // Width of the other cells of the first row; 0: not set

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  const std::vector<QStringList>& Cells() const { return cells_; }

  // The list of rows made exactly that long: new rows are empty, surplus rows go from
  // the end. A negative number counts as 0; a size beyond the bounds changes nothing
  // and gives false.
  bool SetRows(int rows);
  // Every row made exactly that long: surplus cells go from the end, missing ones are
  // " " (one space). The same bounds.
  bool SetColumns(int columns);
  // SetRows, then SetColumns; the bounds hold for the size reached.
  bool SetSize(int rows, int columns);
  void ClearCells();
  // The cells of row `index` (from 0); outside the rows, the message "Ошибка при
  // обращение к таблице." with the index and the size, and null.
  QStringList* Row(int index);
  // Reads the data format of GridData.h: only with enough cell lines are the size
  // set and the cells filled. Throws ConvertError for a first line that gives no size.
  void LoadData(const QStringList& lines);
  // The stream's text (CP1251, or UTF-8 after a byte-order mark) given to LoadData.
  void LoadFromStream(QIODevice& stream);
  // The markup of the table; empty while it has no rows or no columns.
  const QStringList& BuildHtml();
  const QStringList& Output() const { return output_; }

private:
  void resizeRows(int rows);
  void resizeColumns(int columns);
  QString tableTag() const;
  QString cellLine(int r, int c, const QString& text) const;
  QString widthAttribute(int r, int c) const;

  QStringList output_;
  int rows_ = 0;
  int columns_ = 0;
  std::vector<QStringList> cells_;
};
