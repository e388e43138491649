// The program's entry: it picks the mode from the command line and hands over to
// the unit of that mode.
#include <QApplication>
#include <QTextStream>
#include <cstdio>

#include "app/uInspect.h"
#include "app/uRender.h"

namespace {

const char kUsage[] =
    "usage: tamiron --inspect DESCRIPTION [--dir TEXTBOOK] [--run \"COMMAND STRING\"]...\n"
    "       tamiron --render PAGE [--dir TEXTBOOK] [--width 800] [--png OUT.png] [--pdf OUT.pdf]\n";

QStringList argumentsAfter(int argc, char** argv, int first) {
  QStringList args;
  for (int i = first; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

int inspect(int argc, char** argv) {
  QString error;
  const std::optional<TInspectOptions> options = ParseInspectOptions(argumentsAfter(argc, argv, 2), error);
  if (!options) {
    std::fprintf(stderr, "tamiron: %s\n%s", qPrintable(error), kUsage);
    return 2;
  }
  // Nothing is shown on a screen: the window is built and laid out offscreen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunInspect(*options);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && qstrcmp(argv[1], "--inspect") == 0) return inspect(argc, argv);
  if (argc >= 2 && qstrcmp(argv[1], "--render") == 0) return RenderMain(argc, argv);
  std::fputs(kUsage, stderr);
  return 2;
}
