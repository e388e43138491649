/*
 * Holds the options as plain lines and searches them afresh on each read, so both loaders just
 * replace Lines with nothing else to refresh.
 */
#include "resources/uKeepData.h"

#include "platform/TextCodec.h"
#include "resources/StringUtils.h"

void TKeepData::SetLines(const QStringList& lines) {
  Lines = lines;
}

void TKeepData::LoadFromStream(const QByteArray& bytes) {
  Lines = SplitLines(platform::decodeText(bytes));
}

QString TKeepData::GetString(const QString& name) const {
  return ValueOfName(Lines, name);
}

int TKeepData::GetInt(const QString& name) const {
  return StrToIntDef(GetString(name), 0);
}
