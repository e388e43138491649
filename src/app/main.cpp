// The program's entry: it picks the mode from the command line and hands over to
// the unit of that mode.
#include <QApplication>
#include <QFile>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/InspectMode.h"
#include "app/RenderMode.h"
#include "app/ScriptMode.h"
#include "app/Startup.h"

namespace {

const char kUsage[] =
    "usage: tamiron [--dir TEXTBOOK] [--screenshot FILE] [ARG1 [RETURN_PROGRAM]]\n"
    "       tamiron --script STEPS [--dir TEXTBOOK] [--home DIR]\n"
    "       tamiron --inspect DESCRIPTION [--dir TEXTBOOK] [--run \"COMMAND STRING\"]...\n"
    "       tamiron --render PAGE [--dir TEXTBOOK] [--width 800] [--png OUT.png] [--pdf OUT.pdf]\n"
    "       tamiron --help | --version\n";

const char kHelp[] =
    "Runs an interactive textbook: its interface.dat and the files beside it.\n"
    "\n"
    "  --dir TEXTBOOK      the textbook's folder (default: the folder of this program)\n"
    "  --screenshot FILE   write a PNG of the main window once it is shown, then exit\n"
    "  RETURN_PROGRAM      the program started when the textbook is left (\"show_main\");\n"
    "                      the first positional argument is not used\n"
    "  --script STEPS      perform the steps of a file offscreen (see the README)\n"
    "  --inspect           print the objects of one description as JSON\n"
    "  --render            write one page as PNG or PDF\n"
    "  --help, --version   this text, the version\n";

// Repeats the --render line of kUsage, so the two have to change together.
const char kRenderUsage[] =
    "usage: tamiron --render PAGE [--dir TEXTBOOK] [--width 800] [--png OUT.png] [--pdf OUT.pdf]\n";

// The returned 2 travels through the mode's function and main to become the exit code.
int usageError(const QString& error, const char* usage = kUsage) {
  PrintError(error);
  std::fputs(usage, stderr);
  return 2;
}

// The options are parsed before the QApplication exists, so a wrong command line ends without
// starting the GUI, and Qt has not yet taken its own options out of argv.
int inspect(int argc, char** argv) {
  QString error;
  // The 2 leaves out the mode word too, which the parser would refuse as an unexpected argument.
  const std::optional<TInspectOptions> options = ParseInspectOptions(ArgumentsAfter(argc, argv, 2), error);
  if (!options) return usageError(error);
  // Nothing is shown on a screen: the window is built and laid out offscreen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunInspect(*options);
}

int render(int argc, char** argv) {
  QString error;
  const std::optional<TRenderOptions> options = ParseRenderOptions(ArgumentsAfter(argc, argv, 2), error);
  if (!options) return usageError(error, kRenderUsage);
  // Has to come before the QApplication, whose constructor picks the platform plugin; set later,
  // it would have no effect.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunRender(*options);
}

int script(int argc, char** argv) {
  QString error;
  const std::optional<TScriptOptions> options = ParseScriptOptions(ArgumentsAfter(argc, argv, 2), error);
  if (!options) return usageError(error);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QFile out, err;
  // A QFile opened on a C stream does not close it when destroyed, and Unbuffered keeps it from
  // holding output back.
  out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
  err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
  return RunScript(*options, out, err);
}

// The one mode that leaves QT_QPA_PLATFORM alone, as its window is meant to be seen. It has no
// mode word, so its arguments begin right after the program's name.
int textbook(int argc, char** argv) {
  QString error;
  const std::optional<TStartOptions> options = ParseStartOptions(ArgumentsAfter(argc, argv, 1), error);
  if (!options) return usageError(error);
  QApplication app(argc, argv);
  return RunTextbook(*options);
}

}  // namespace

int main(int argc, char** argv) {
  // A mode counts in the first place alone: "--dir X --script S" goes to the textbook mode.
  const char* mode = argc >= 2 ? argv[1] : "";
  // Help that was asked for goes to stdout with exit code 0, while a usage error writes to stderr
  // and gives 2. No QApplication is needed for it.
  if (qstrcmp(mode, "--help") == 0 || qstrcmp(mode, "-h") == 0) {
    std::fputs(kUsage, stdout);
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (qstrcmp(mode, "--version") == 0) {
    std::printf("tamiron %s\n", TAMIRON_VERSION);
    return 0;
  }
  if (qstrcmp(mode, "--inspect") == 0) return inspect(argc, argv);
  if (qstrcmp(mode, "--render") == 0) return render(argc, argv);
  if (qstrcmp(mode, "--script") == 0) return script(argc, argv);
  // A first word that names no mode is not refused here: it may be an option or a plain argument
  // of the textbook mode, whose parser decides.
  return textbook(argc, argv);
}
