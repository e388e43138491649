#pragma once
// The HTML grid (description type `html_grid`): a table of cell texts, read from a
// small data file of the textbook, shown as an HTML page in the view.
//
//   TskHtmlGrid& grid = ...;
//   grid.LoadGrid(*LoadResourceStream("content\\oceans.txt"), "content\\oceans.txt");
//   grid.Table().Rows();            // the table it shows
//   grid.SetAutoRefresh(false);     // changes then wait for SetAutoRefresh(true)
#include <QIODevice>
#include <QString>

#include "controls/skHTML.h"
#include "controls/uGridHtml.h"

class TskHtmlGrid : public TSkHtml {
  Q_OBJECT

public:
  explicit TskHtmlGrid(QWidget* parent = nullptr);

  TGridHtml& Table() { return table_; }
  const TGridHtml& Table() const { return table_; }
  bool AutoRefresh() const { return autoRefresh_; }
  bool Centered() const { return centered_; }
  void SetCentered(bool on) { centered_ = on; }

  // Stores the flag and shows the table again.
  void SetAutoRefresh(bool on);
  // Reads the table from the stream and shows it. A first line that gives no size
  // leaves the table as it was and shows a message naming `name`.
  void LoadGrid(QIODevice& stream, const QString& name);
  // While auto refresh is on: the markup built anew and shown, centred or as it is.
  void Refresh();

private:
  TGridHtml table_;
  bool autoRefresh_ = true;
  bool centered_ = false;
};
