#pragma once
// The text of a page: CP1251 unless it begins with a UTF-8 byte-order mark or
// declares UTF-8 in a meta tag.
#include <QByteArray>
#include <QString>

namespace platform::html {

QString decodePage(const QByteArray& bytes);
// True when a meta tag near the start of the page names the charset UTF-8.
bool declaresUtf8(const QByteArray& bytes);

}  // namespace platform::html
