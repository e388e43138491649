/*
 * Calls the setters while it walks the words, so when an error is found, those of earlier options
 * have already run.
 */
#include "app/uCommandLine.h"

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
    // A value may itself begin with "--": after a known "--dir", the word "--x" is its value.
    if (i + 1 >= args.size() || args[i + 1].isEmpty()) {
      error = arg + QStringLiteral(" needs a value");
      return std::nullopt;
    }
    (*setter)(args[++i]);
  }
  return plain;
}
