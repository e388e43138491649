#include "resources/uKeepData.h"

#include "platform/TextCodec.h"
#include "resources/uStrUtils.h"

void TKeepData::SetLines(const QStringList& lines) {
  Lines = lines;
}

void TKeepData::LoadFromStream(const QByteArray& bytes) {
  Lines = SplitLines(platform::decodeText(bytes));
}

QString TKeepData::GetString(const QString& name) const {
  const QString wanted = name.toLower();
  for (const QString& line : Lines) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq >= 0 && line.left(eq).toLower() == wanted) return line.mid(eq + 1);
  }
  return QString();
}

int TKeepData::GetInt(const QString& name) const {
  return StrToIntDef(GetString(name), 0);
}
