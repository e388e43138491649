/*
 * Cuts a command string into records and reads their parameters. The constructor does all the
 * parsing, and GetText only joins the pieces again. CommandParam is separate: it returns a stored
 * parameter as it stands, unless it is an open_file request, which is answered by a file dialog.
 */
#include "resources/skCommand.h"

#include "platform/Dialogs.h"
#include "resources/Containment.h"
#include "resources/StringUtils.h"

namespace {

const QString kCommandDelim = QStringLiteral("//");
const QString kParamDelim = QStringLiteral("*");

QStringList nonEmptyParams(QStringView text) {
  QStringList params;
  for (const QStringView piece : text.split(kParamDelim, Qt::SkipEmptyParts)) params << piece.toString();
  return params;
}

// The extension between "(" and ")" of open_file(.ext), lower-cased.
QString openFileExtension(const QString& lowered) {
  const qsizetype open = lowered.indexOf(QLatin1Char('('));
  if (open < 0) return QString();
  const qsizetype close = lowered.indexOf(QLatin1Char(')'), open + 1);
  // Without a closing bracket the extension runs to the end of the text.
  return close < 0 ? lowered.mid(open + 1) : lowered.mid(open + 1, close - open - 1);
}

}  // namespace

// One pass over the string: every command and parameter is cut where it stands.
TSkCommand::TSkCommand(const QString& s) : text_(s) {
  // The views must look into the member text_, not the argument s, because Rest is used after the
  // constructor returns.
  const QStringView all(text_);
  qsizetype at = 0;
  while (at < all.size()) {
    const qsizetype delim = all.indexOf(kCommandDelim, at);
    const qsizetype end = delim < 0 ? all.size() : delim;
    const QStringView text = all.sliced(at, end - at);
    // Moved on before the name is checked, so a skipped piece cannot stall the loop. After the
    // last command Rest is empty.
    at = delim < 0 ? all.size() : delim + kCommandDelim.size();
    const qsizetype star = text.indexOf(kParamDelim);
    const QStringView name = star < 0 ? text : text.first(star);
    // Pieces without a name, as in "a////b" or "*x", make no command.
    if (name.isEmpty()) continue;
    const QStringView params = star < 0 ? QStringView() : text.sliced(star + kParamDelim.size());
    Items.push_back({name.toString().toLower(), params.toString(), nonEmptyParams(params), all.sliced(at)});
  }
}

// Built from the parsed pieces, so "Go*a**b" comes back as "go*a*b".
QString TSkCommand::GetText(int i) const {
  if (i < 0 || i >= Count()) return QString();
  const RCommand& c = Items[i];
  QString text = c.Name;
  for (const QString& p : c.ParamList) text += kParamDelim + p;
  return text;
}

QString CommandParam(const QStringList& paramList, int i) {
  if (i < 0 || i > paramList.size() - 1) return QString();
  const QString p = paramList.at(i);
  const QString lowered = p.toLower();
  if (TextBefore(lowered, QStringLiteral("(")) != QLatin1String("open_file")) return p;
  // open_file(.txt) asks with the filter "*.txt".
  const QString chosen = platform::dialogs().openFile(QLatin1Char('*') + openFileExtension(lowered));
  AllowChosenFile(chosen);
  return chosen;
}
