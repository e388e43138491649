#include "platform/html/PageText.h"

#include <QRegularExpression>

#include "platform/TextCodec.h"

namespace platform::html {

namespace {

// Meta tags belong in the head; looking further would only find text that mentions them.
constexpr qsizetype kHeadScanBytes = 4096;

}  // namespace

bool declaresUtf8(const QByteArray& bytes) {
  static const QRegularExpression meta(QStringLiteral(R"(<meta\b[^>]*charset\s*=\s*["']?\s*utf-?8)"),
                                       QRegularExpression::CaseInsensitiveOption);
  return meta.match(QString::fromLatin1(bytes.left(kHeadScanBytes))).hasMatch();
}

QString decodePage(const QByteArray& bytes) {
  if (hasUtf8Bom(bytes)) return decodeText(bytes);
  if (declaresUtf8(bytes)) return QString::fromUtf8(bytes);
  return decodeCp1251(bytes);
}

}  // namespace platform::html
