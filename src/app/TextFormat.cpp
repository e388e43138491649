/*
 * Builds the result in one pass over the pattern, so a "%s" inside an inserted argument stays
 * plain text.
 */
#include "app/TextFormat.h"

QString FormatText(const QString& pattern, const QStringList& args) {
  QString result;
  result.reserve(pattern.size());
  qsizetype next = 0;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern.at(i);
    const QChar conversion = i + 1 < pattern.size() ? pattern.at(i + 1) : QChar();
    if (c != QLatin1Char('%') || (conversion != QLatin1Char('s') && conversion != QLatin1Char('d') &&
                                  conversion != QLatin1Char('%'))) {
      result += c;
      continue;
    }
    // Steps over the conversion character, so "%%d" comes out as "%d" and uses up no argument.
    ++i;
    if (conversion == QLatin1Char('%'))
      result += QLatin1Char('%');
    else if (next < args.size())
      result += args.at(next++);
    else
      ++next;
  }
  return result;
}
