// The built-in commands on HTML views.
#include "controls/skHTML.h"
#include "engine/PrintHtml.h"
#include "engine/skStract.h"

namespace {

void htmlLoad(const TSkCommandCall& c) {
  TSkHtml* view = c.Engine.Get<TSkHtml>(c.P1);
  if (!view) return;
  // The tree moves before the page loads. Going from a.htm to a b.htm that cannot be loaded, it is
  // synced to b.htm first and then back to the file the viewer still shows.
  view->SyncTree(c.P2);
  // The page stays when the new one is not found, and so does its item.
  if (!view->LoadPage(c.P2)) view->SyncTree(view->Viewer()->currentFile());
}

// Steps through the history (+1 is older) of a view that is shown; the tree follows.
void stepHistory(const TSkCommandCall& c, int step) {
  TSkHtml* view = c.Engine.Get<TSkHtml>(c.P1);
  if (!view || view->isHidden()) return;
  platform::HtmlViewer* viewer = view->Viewer();
  // From index 2, html_back asks for 3 and html_forward for 1. The ends of the history are not
  // checked here.
  viewer->setHistoryIndex(viewer->historyIndex() + step);
  // The file is read after the step, so the tree follows the page the viewer really shows.
  view->SyncTree(viewer->currentFile());
}

void htmlGoHistory(const TSkCommandCall& c) {
  TSkHtml* view = c.Engine.Get<TSkHtml>(c.P1);
  if (!view) return;
  try {
    // A P2 that is no number throws before setHistoryIndex is called, so the view keeps its place
    // and only the error is reported.
    view->Viewer()->setHistoryIndex(StrToInt(c.P2));
  } catch (const ConvertError&) {
    c.Engine.Error(QStringLiteral("html_go_history. Индекс не число: ") + c.P2);
  }
}

void htmlGoTop(const TSkCommandCall& c) {
  if (TSkHtml* view = c.Engine.Get<TSkHtml>(c.P1)) view->SetPagePos(0);
}

void htmlCopy(const TSkCommandCall& c) {
  TSkHtml* view = c.Engine.Get<TSkHtml>(c.P1);
  // A hidden view leaves the clipboard as it is.
  if (view && !view->isHidden()) view->Viewer()->copyToClipboard();
}

void htmlSelAll(const TSkCommandCall& c) {
  TSkHtml* view = c.Engine.Get<TSkHtml>(c.P1);
  if (!view || view->isHidden()) return;
  // Focus goes to the viewer, so the keys pressed next reach it.
  view->Viewer()->setFocus();
  view->Viewer()->selectAll();
}

void htmlPrint(const TSkCommandCall& c) {
  // No check for a hidden view here, unlike copying and selecting: it is printed too.
  if (TSkHtml* view = c.Engine.Get<TSkHtml>(c.P1)) PrintHtml(*view->Viewer());
}

}  // namespace

void RegisterHtmlCommands(TSkRegistry& r) {
  r.Command(QStringLiteral("html_load"), htmlLoad);
  r.Command(QStringLiteral("html_back"), [](const TSkCommandCall& c) { stepHistory(c, +1); });
  r.Command(QStringLiteral("html_forward"), [](const TSkCommandCall& c) { stepHistory(c, -1); });
  r.Command(QStringLiteral("html_go_history"), htmlGoHistory);
  r.Command(QStringLiteral("html_go_top"), htmlGoTop);
  r.Command(QStringLiteral("html_copy"), htmlCopy);
  r.Command(QStringLiteral("html_sel_all"), htmlSelAll);
  r.Command(QStringLiteral("html_print"), htmlPrint);
}
