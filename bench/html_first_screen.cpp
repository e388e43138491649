// Opening a page and showing its first screen, as a whole process to time beside a
// browser's: the textbook's page is read through the resource store, loaded into a shown
// viewer of the window's size, and the program ends once the viewer has painted the
// first screen completely (with --png, after writing that screen). The page is not torn
// down at the end: a reader sees the screen long before that would happen.
//
//   html_first_screen PAGE [--dir TEXTBOOK] [--width 800] [--height 600] [--png OUT.png]
//
// Prints to the error output how long the process took up to the painted screen.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include "controls/ResourceHtmlSource.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/html/HtmlViewer.h"
#include "resources/uPack.h"

namespace {

struct Options {
  QString page;
  QString dir;
  QString png;
  QSize window{800, 600};
};

bool readOptions(const QStringList& args, Options& options) {
  for (int i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    const bool valued = arg.startsWith(QLatin1String("--"));
    if (valued && i + 1 >= args.size()) return false;
    if (arg == QLatin1String("--dir")) {
      options.dir = args[++i];
    } else if (arg == QLatin1String("--png")) {
      options.png = args[++i];
    } else if (arg == QLatin1String("--width")) {
      options.window.setWidth(args[++i].toInt());
    } else if (arg == QLatin1String("--height")) {
      options.window.setHeight(args[++i].toInt());
    } else if (valued || !options.page.isEmpty()) {
      return false;
    } else {
      options.page = arg;
    }
  }
  return !options.page.isEmpty() && !options.window.isEmpty();
}

// The viewer that tells when it has painted all of itself once.
class WatchedViewer : public platform::HtmlViewer {
public:
  using HtmlViewer::HtmlViewer;
  std::function<void()> painted;

protected:
  void paintEvent(QPaintEvent* event) override {
    HtmlViewer::paintEvent(event);
    if (painted && event->rect().contains(rect())) std::exchange(painted, {})();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Options options;
  if (!readOptions(app.arguments().mid(1), options)) {
    std::fputs("usage: html_first_screen PAGE [--dir TEXTBOOK] [--width 800] [--height 600] [--png OUT.png]\n",
               stderr);
    return 2;
  }
  platform::ScopedRecordingDialogs dialogs;
  if (!options.dir.isEmpty()) platform::setProgramFolder(options.dir);
  OpenPack(AppDir() + QStringLiteral("interface.dat"));
  WatchedViewer viewer(std::make_unique<TResourceHtmlSource>());
  viewer.resize(options.window);
  viewer.show();
  if (!viewer.loadFile(options.page)) {
    std::fprintf(stderr, "html_first_screen: cannot open %s\n", qPrintable(options.page));
    return 1;
  }
  viewer.painted = [&] {
    std::fprintf(stderr, "first screen after %lld ms\n", clock.elapsed());
    // The picture is taken once the paint is over, from the bands it painted.
    QMetaObject::invokeMethod(
        &viewer,
        [&] {
          const bool saved = options.png.isEmpty() || viewer.grab().save(options.png);
          std::fflush(stderr);
          std::_Exit(saved ? 0 : 1);
        },
        Qt::QueuedConnection);
  };
  return app.exec();
}
