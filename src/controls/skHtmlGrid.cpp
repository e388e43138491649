/*
 * Shows a table read from a stream as an HTML page in the inherited view. Loading and switching
 * the flag both end in Refresh, which builds the markup from the table and hands it to one of two
 * loaders.
 */
#include "controls/skHtmlGrid.h"

#include "controls/GridData.h"
#include "platform/Dialogs.h"
#include "resources/StringUtils.h"

// The view's white background is the table's page too.
TskHtmlGrid::TskHtmlGrid(QWidget* parent) : TSkHtml(parent) {}

void TskHtmlGrid::SetAutoRefresh(bool on) {
  autoRefresh_ = on;
  Refresh();
}

void TskHtmlGrid::LoadGrid(QIODevice& stream, const QString& name) {
  try {
    table_.LoadFromStream(stream);
  } catch (const ConvertError& error) {
    platform::dialogs().message(UnreadTableText(name, error));
  }
  Refresh();
}

// While the flag is off, changes to the table pile up unseen; SetAutoRefresh(true) then shows them
// all in one go.
void TskHtmlGrid::Refresh() {
  if (!autoRefresh_) return;
  const QStringList& markup = table_.BuildHtml();
  if (centered_)
    LoadCentered(markup.join(QStringLiteral("\r\n")), QStringLiteral("center"));
  else
    LoadLines(markup);
}
