#include "app/RenderMode.h"

#include <QImage>
#include <QSaveFile>

#include "app/CommandLine.h"
#include "controls/ResourceHtmlSource.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/PngWriter.h"
#include "platform/html/HtmlViewer.h"
#include "resources/uPack.h"

namespace {

// The window the page is laid out in: percentages of its height need one.
constexpr int kViewHeight = 600;
// Rows painted and written at a time: some megabytes whatever the page's height, and
// few enough bands that the walk over the page each one takes stays small.
constexpr int kBandRows = 4096;

// The page as wide as the view, written band by band as it is painted. The file
// appears only when it is complete; one that was there stays if writing fails.
bool WritePagePng(platform::HtmlViewer& viewer, const QString& fileName) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  platform::PngWriter png;
  return viewer.renderBands(viewer.width(), kBandRows,
                            [&png, &file](const QImage& band, int top, QSize pictureSize) {
                              return (top > 0 || png.start(file, pictureSize)) && png.write(band);
                            }) &&
         png.finish() && file.commit();
}

}  // namespace

std::optional<TRenderOptions> ParseRenderOptions(const QStringList& args, QString& error) {
  TRenderOptions options;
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
  // Nobody is there to answer a box, from the first one on: the archive's own included.
  platform::ScopedRecordingDialogs dialogs;
  if (!options.Dir.isEmpty()) platform::setProgramFolder(options.Dir);
  OpenPack(AppDir() + QStringLiteral("interface.dat"));
  platform::HtmlViewer viewer(std::make_unique<TResourceHtmlSource>());
  viewer.resize(options.Width, kViewHeight);
  const bool loaded = viewer.loadFile(options.Page);
  bool written = loaded;
  if (loaded && !options.Png.isEmpty() && !WritePagePng(viewer, options.Png)) {
    PrintError(QStringLiteral("cannot write ") + options.Png);
    written = false;
  }
  if (loaded && !options.Pdf.isEmpty() && !viewer.printToPdf(options.Pdf)) {
    PrintError(QStringLiteral("cannot write ") + options.Pdf);
    written = false;
  }
  PrintShownMessages(*dialogs);
  ClosePack();
  return written ? 0 : 1;
}
