/*
 * Prints an HTML view after asking the user which pages.
 */
#include "engine/skPrintHtml.h"

#include "engine/skMessages.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/html/HtmlViewer.h"

namespace {

// "All pages" prints as far as the page count could ever reach.
constexpr int kLastPossiblePage = 9999;

}  // namespace

void PrintHtml(platform::HtmlViewer& viewer) {
  // Pages are counted before the dialog opens because it needs their number as the upper limit of
  // the range.
  BusyCursor(true);
  const int pages = viewer.printPageCount();
  BusyCursor(false);
  platform::Printer& printer = platform::printer();
  printer.prepareJob(viewer.printJobName());
  const std::optional<platform::PrintChoice> choice = platform::dialogs().print(printer, 1, pages, 1, pages);
  // Without a choice the job stays prepared but nothing is printed.
  if (!choice) return;
  if (choice->range)
    viewer.print(choice->from, choice->to);
  else
    viewer.print(1, kLastPossiblePage);
}
