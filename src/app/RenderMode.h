#pragma once
// tamiron --render PAGE [--dir TEXTBOOK] [--width 800] [--png OUT.png] [--pdf OUT.pdf]
// Shows one page of a textbook (read through its pack, then its files) offscreen and
// writes it as a PNG of the whole page height, or prints it into a PDF through the
// print layout. For authors' previews and for comparing with a browser.
#include <QString>
#include <QStringList>
#include <optional>

struct TRenderOptions {
  QString Page;  // a resource name, "content\lesson1.htm"
  QString Dir;   // the textbook's folder; empty: the program's folder
  int Width = 800;
  QString Png;
  QString Pdf;
};

// The options after "--render"; nothing when they do not read (the reason in `error`).
std::optional<TRenderOptions> ParseRenderOptions(const QStringList& args, QString& error);
// Needs a QApplication. Gives the program's exit code: 0 when every output was
// written, 1 when the page or an output failed.
int RunRender(const TRenderOptions& options);
