#pragma once
// The string grid (description type `grid`): cells of text with one fixed row and
// one fixed column, which stay in place while the other cells scroll and whose lines
// size the columns and rows; a banded painter (colours by row or by column, fonts of
// their own for fixed and other cells); a printout as HTML tables.
//
//   TSkGrid& grid = ...;
//   grid.SetGridSize(6, 13);
//   grid.SetCell(1, 0, "Январь");           // column, row, as the string grid counts
//   grid.SetEvenColor(QColor("#E8F0FF"));   // and the banded painter is on
//   grid.PrintGrid([](QWidget* owner, THtmlEx& page) { ... });
#include <QColor>
#include <QRect>
#include <QStringList>
#include <QTableWidget>
#include <functional>

#include "resources/StringUtils.h"

class THtmlEx;

class TSkGrid : public QTableWidget {
  Q_OBJECT

public:
  // What shows the printout: the grid's parent as the owner, and the hidden page.
  using TPagePrinter = std::function<void(QWidget* owner, THtmlEx& page)>;

  static constexpr int kDefaultColWidth = 64;
  static constexpr int kDefaultRowHeight = 24;

  explicit TSkGrid(QWidget* parent = nullptr);

  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  // Rows and columns within the table bounds; fixed ones stay fewer than there are.
  bool SetGridSize(int rows, int columns);
  QString Cell(int column, int row) const;
  // Sizes and places of cells, the fixed ones included; places in the grid's own
  // coordinates, as it shows them now.
  int ColWidth(int column) const;
  int RowHeight(int row) const;
  QRect CellRect(int column, int row) const;
  void SetCell(int column, int row, const QString& text);
  // Every row's texts, the fixed ones included.
  QList<QStringList> RowTexts() const;
  // Size and cells from a data file of GridData.h; a first line that gives no size
  // leaves the grid as it was, with a message naming the file.
  void LoadCells(const QString& name);

  int FirstColWidth() const { return firstColWidth_; }
  void SetFirstColWidth(int width);
  // Every column takes the width, the first one then its own when it has one.
  void SetCellWidth(int width);
  int PrintColumns = 0;  // data columns per printed table; 0: all

  const TFont& FixFont() const { return fixFont_; }
  const TFont& CellFont() const { return cellFont_; }
  void SetFixFont(const TFont& font);
  void SetCellFont(const TFont& font);
  // Colours that were not set are invalid.
  QColor OddColor() const { return oddColor_; }
  QColor EvenColor() const { return evenColor_; }
  QColor FixColor() const { return fixColor_; }
  // Each switches the banded painter on.
  void SetOddColor(const QColor& colour);
  void SetEvenColor(const QColor& colour);
  void SetFixColor(const QColor& colour);
  bool BandsByRows() const { return bandsByRows_; }
  void SetBandsByRows(bool byRows);
  bool Banding() const { return banding_; }
  void SetBanding(bool on);

  bool IsFixedCell(int row, int column) const;
  // What the banded painter fills a cell with; invalid for a colour never set.
  QColor BandColor(int row, int column) const;

  // More than 500 rows or columns are not printed.
  bool TooLargeToPrint() const;
  // The printout's tables, column 0 at the left of each, then the whole page.
  QStringList PrintTables() const;
  QStringList PrintPage() const;
  // The printout in a hidden page on the grid's parent, shown by `print`; a grid too
  // large for it gets the message "Слишком большая таблица".
  void PrintGrid(const TPagePrinter& print);

private:
  void showFixedCells();
  void setFirstColumn(int width);
  void addPrintedCell(QStringList& lines, int row, int column, const QColor& colour) const;
  void setColour(QColor& field, const QColor& colour);

  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int firstColWidth_ = 0;  // 0: not set
  int fixedColWidth_ = kDefaultColWidth;
  int fixedRowHeight_ = kDefaultRowHeight;
  TFont fixFont_;
  TFont cellFont_;
  QColor oddColor_;
  QColor evenColor_;
  QColor fixColor_;
  bool bandsByRows_ = true;
  bool banding_ = false;
};
