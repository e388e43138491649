#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

// Finding a converter by name costs more than converting a short name, so each
// thread keeps one; the code page is stateless, so a reset between texts suffices.
QString decodeCp1251(const QByteArray& bytes) {
  thread_local QStringDecoder decoder("windows-1251");
  decoder.resetState();
  return decoder.decode(bytes);
}

QByteArray encodeCp1251(const QString& text) {
  thread_local QStringEncoder encoder("windows-1251");
  encoder.resetState();
  return encoder.encode(text);
}

bool hasUtf8Bom(const QByteArray& bytes) {
  return bytes.startsWith("\xEF\xBB\xBF");
}

QString decodeText(const QByteArray& bytes) {
  if (hasUtf8Bom(bytes)) return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
  return decodeCp1251(bytes);
}

QString decodeXmlText(const QByteArray& bytes) {
  if (hasUtf8Bom(bytes)) return decodeText(bytes);
  const QByteArray declaration = bytes.left(bytes.indexOf("?>")).toLower().replace('\'', '"');
  if (declaration.startsWith("<?xml") && declaration.contains("encoding=\"utf-8\""))
    return QString::fromUtf8(bytes);
  return decodeCp1251(bytes);
}

}  // namespace platform
