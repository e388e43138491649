#include "engine/PrintHtml.h"

#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/html/HtmlViewer.h"

namespace {

// "All pages" prints as far as the page count could ever reach.
constexpr int kLastPossiblePage = 9999;

int countPages(platform::HtmlViewer& viewer) {
  const platform::BusyCursor busy;
  return viewer.printPageCount();
}

}  // namespace

void PrintHtml(platform::HtmlViewer& viewer) {
  const int pages = countPages(viewer);
  platform::Printer& printer = platform::printer();
  printer.prepareJob(viewer.printJobName());
  const std::optional<platform::PrintChoice> choice = platform::dialogs().print(printer, 1, pages, 1, pages);
  if (!choice) return;
  if (choice->range)
    viewer.print(choice->from, choice->to);
  else
    viewer.print(1, kLastPossiblePage);
}
