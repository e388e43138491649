/*
 * Copies what a string grid, an HTML grid or a diagram holds into the JSON entry of its widget.
 * AddTableContents tries the three types one after another by cast, so a widget of another type
 * leaves the entry as it was.
 */
#include "app/TableDump.h"

#include <QJsonArray>

#include "controls/skDiagram.h"
#include "controls/skGrid.h"
#include "controls/skHtmlGrid.h"

namespace {

// A template, so that the two grids need not keep their rows in the same container; it is enough
// that the rows iterate as QStringList.
template <class Rows>
QJsonArray rowsOfTexts(const Rows& rows) {
  QJsonArray array;
  for (const QStringList& row : rows) array.append(QJsonArray::fromStringList(row));
  return array;
}

QJsonArray bars(const TskDiagram& diagram) {
  QJsonArray array;
  for (const TPoloska* bar : diagram.Bars())
    array.append(QJsonObject{{"caption", bar->Caption},
                             {"value", bar->Value()},
                             {"colour", bar->BarColor.name().toUpper()},
                             {"length", bar->DrawnLength()}});
  return array;
}

}  // namespace

void AddTableContents(const QWidget& widget, QJsonObject& entry) {
  if (const auto* grid = qobject_cast<const TSkGrid*>(&widget))
    entry["cells"] = rowsOfTexts(grid->RowTexts());
  if (const auto* htmlGrid = qobject_cast<const TskHtmlGrid*>(&widget)) {
    entry["rows"] = htmlGrid->Table().Rows();
    entry["columns"] = htmlGrid->Table().Columns();
    entry["cells"] = rowsOfTexts(htmlGrid->Table().Cells());
  }
  if (const auto* diagram = qobject_cast<const TskDiagram*>(&widget)) {
    entry["maximum"] = diagram->Maximum();
    entry["bars"] = bars(*diagram);
  }
}
