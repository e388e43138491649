#pragma once
// Row and column sizing of a string grid: the lines between the fixed cells are
// dragged, a column's right edge along the fixed rows, a row's bottom edge along the
// fixed columns.
#include <QObject>
#include <QPoint>

class TSkGrid;

class TGridLineDrag : public QObject {
public:
  // Watches the grid's viewport; owned by the grid.
  explicit TGridLineDrag(TSkGrid& grid);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct TLine {
    Qt::Orientation orientation = Qt::Horizontal;  // Horizontal: a column's edge
    int section = -1;                              // -1: no line there
  };
  TLine lineAt(QPoint point) const;
  bool press(QPoint point);
  bool move(QPoint point);

  TSkGrid& grid_;
  TLine dragged_;
  int start_ = 0;         // the mouse's position along the line's axis at the press
  int startSize_ = 0;     // the section's size at the press
};
