#include "resources/skCommand.h"

#include "platform/Dialogs.h"
#include "resources/uStrUtils.h"

namespace {

const QString kCommandDelim = QStringLiteral("//");
const QString kParamDelim = QStringLiteral("*");

QStringList nonEmptyParams(QString text) {
  QStringList params;
  QString piece;
  while (!text.isEmpty()) {
    SplitHead(text, kParamDelim, piece);
    if (!piece.isEmpty()) params << piece;
  }
  return params;
}

// The extension between "(" and ")" of open_file(.ext), lower-cased.
QString openFileExtension(const QString& lowered) {
  const qsizetype open = lowered.indexOf(QLatin1Char('('));
  if (open < 0) return QString();
  const qsizetype close = lowered.indexOf(QLatin1Char(')'), open + 1);
  return close < 0 ? lowered.mid(open + 1) : lowered.mid(open + 1, close - open - 1);
}

}  // namespace

TSkCommand::TSkCommand(const QString& s) {
  QString remaining = s, text, name;
  do {
    SplitHead(remaining, kCommandDelim, text);
    SplitHead(text, kParamDelim, name);
    if (name.isEmpty()) continue;
    Items.push_back({name.toLower(), text, nonEmptyParams(text), remaining});
  } while (!remaining.isEmpty());
}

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
  return platform::dialogs().openFile(QLatin1Char('*') + openFileExtension(lowered));
}
