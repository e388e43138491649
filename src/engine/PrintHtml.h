#pragma once
// Printing an HTML viewer's page: the print dialog with the page range (and, for the
// PDF printer, the file), then the pages chosen on the installed printer.
namespace platform {
class HtmlViewer;
}

void PrintHtml(platform::HtmlViewer& viewer);
