/*
 * Renders one page to a PNG, a PDF or both without showing a window. RenderMain turns the command
 * line into options and creates the application only when they are valid; RunRender then loads the
 * page into a viewer and writes the outputs. The exit code is 2 for bad arguments, 1 when the page
 * does not load or an output cannot be written, and 0 otherwise.
 */
#include "app/uRender.h"

#include <QApplication>
#include <QImage>
#include <cstdio>

#include "app/uCommandLine.h"
#include "controls/uHtmlSource.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/html/HtmlViewer.h"
#include "resources/uPack.h"

namespace {

const char kUsage[] =
    "usage: tamiron --render PAGE [--dir TEXTBOOK] [--width 800] [--png OUT.png] [--pdf OUT.pdf]\n";
// The window the page is laid out in: percentages of its height need one.
constexpr int kViewHeight = 600;

void printError(const QString& text) {
  std::fprintf(stderr, "tamiron: %s\n", qPrintable(text));
}

// What the viewer would have shown in message boxes goes to the error output.
void reportShown(const platform::RecordingDialogs& dialogs) {
  // Line breaks inside a message become spaces, so that each message stays on one line of the
  // error output.
  for (const QString& text : dialogs.allMessages())
    printError(QString(text).replace(QStringLiteral("\r\n"), " "));
}

}  // namespace

std::optional<TRenderOptions> ParseRenderOptions(const QStringList& args, QString& error) {
  TRenderOptions options;
  // Kept as text until the arguments are split, so that a bad value can be quoted in the error.
  // Both "abc" and "0" are refused below; an empty width leaves the default.
  QString width;
  const std::optional<QStringList> plain =
      ReadArguments(args,
                    {{QStringLiteral("--dir"), [&](const QString& v) { options.Dir = v; }},
                     {QStringLiteral("--png"), [&](const QString& v) { options.Png = v; }},
                     {QStringLiteral("--pdf"), [&](const QString& v) { options.Pdf = v; }},
                     {QStringLiteral("--width"), [&](const QString& v) { width = v; }}},
                    error);
  if (!plain) return std::nullopt;
  if (plain->size() > 1) {
    error = QStringLiteral("unexpected argument ") + plain->at(1);
    return std::nullopt;
  }
  if (plain->isEmpty()) {
    error = QStringLiteral("no page named");
    return std::nullopt;
  }
  options.Page = plain->first();
  if (!width.isEmpty()) {
    bool ok = false;
    options.Width = width.toInt(&ok);
    if (!ok || options.Width <= 0) {
      error = QStringLiteral("--width needs a positive number: ") + width;
      return std::nullopt;
    }
  }
  if (options.Png.isEmpty() && options.Pdf.isEmpty()) {
    error = QStringLiteral("no output named (--png or --pdf)");
    return std::nullopt;
  }
  return options;
}

int RunRender(const TRenderOptions& options) {
  if (!options.Dir.isEmpty()) platform::setProgramFolder(options.Dir);
  OpenPack(AppDir() + QStringLiteral("interface.dat"));
  platform::ScopedRecordingDialogs dialogs;
  platform::HtmlViewer viewer(std::make_unique<TResourceHtmlSource>());
  viewer.resize(options.Width, kViewHeight);
  const bool loaded = viewer.loadFile(options.Page);
  // A failed load skips both outputs and gives exit code 1. A PNG that cannot be written does not
  // stop the PDF from being tried.
  bool written = loaded;
  if (loaded && !options.Png.isEmpty() && !viewer.renderImage(options.Width).save(options.Png, "PNG")) {
    printError(QStringLiteral("cannot write ") + options.Png);
    written = false;
  }
  if (loaded && !options.Pdf.isEmpty() && !viewer.printToPdf(options.Pdf)) {
    printError(QStringLiteral("cannot write ") + options.Pdf);
    written = false;
  }
  reportShown(*dialogs);
  ClosePack();
  return written ? 0 : 1;
}

int RenderMain(int argc, char** argv) {
  QStringList args;
  // Index 0 is the program and index 1 the switch that chose this mode, so the options start at 2.
  for (int i = 2; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  QString error;
  const std::optional<TRenderOptions> options = ParseRenderOptions(args, error);
  if (!options) {
    printError(error);
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Qt picks its platform plugin while the application object is constructed, so this must be set
  // before it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunRender(*options);
}
