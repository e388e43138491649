#pragma once
// Text resources are CP1251 unless they begin with a UTF-8 byte-order mark.
#include <QByteArray>
#include <QString>

namespace platform {

QString decodeCp1251(const QByteArray& bytes);
QByteArray encodeCp1251(const QString& text);
// CP1251, or UTF-8 (without the mark) when the bytes begin with EF BB BF.
QString decodeText(const QByteArray& bytes);
bool hasUtf8Bom(const QByteArray& bytes);
// An XML file (a question file): CP1251 unless a byte-order mark or the XML
// declaration says UTF-8.
QString decodeXmlText(const QByteArray& bytes);

}  // namespace platform
