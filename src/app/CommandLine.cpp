/*
 * Sorts a mode's command line into option values and plain arguments, and writes its messages to
 * stderr. ReadArguments calls the setters while it is still reading, so when it fails on a later
 * word, the options before that word have already been applied.
 */
#include "app/CommandLine.h"

#include <cstdio>

#include "platform/Dialogs.h"

QStringList ArgumentsAfter(int argc, char** argv, int first) {
  QStringList args;
  for (int i = first; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

std::optional<QStringList> ReadArguments(const QStringList& args, const TOptionSetters& options,
                                         QString& error) {
  QStringList plain;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (!arg.startsWith(QLatin1String("--"))) {
      plain << arg;
      continue;
    }
    const auto setter = options.constFind(arg);
    if (setter == options.constEnd()) {
      error = QStringLiteral("unknown option ") + arg;
      return std::nullopt;
    }
    // The next word is the value even if it begins with "--": "--dir --run x" hands "--run" to the
    // setter of "--dir" and leaves x as a plain argument.
    if (i + 1 >= args.size() || args[i + 1].isEmpty()) {
      error = arg + QStringLiteral(" needs a value");
      return std::nullopt;
    }
    (*setter)(args[++i]);
  }
  return plain;
}

void PrintError(const QString& text) {
  std::fprintf(stderr, "tamiron: %s\n", qPrintable(text));
}

void PrintShownMessages(const platform::RecordingDialogs& dialogs) {
  for (const QString& text : dialogs.allMessages())
    PrintError(QString(text).replace(QStringLiteral("\r\n"), " "));
}
