#pragma once
// Strings between Qt and litehtml: UTF-8 where litehtml is built for it (Linux,
// Debian's package), wide characters where it is not (a Windows build).
#include <litehtml/os_types.h>

#include <QString>

namespace platform::html {

litehtml::tstring toLite(const QString& text);
QString fromLite(const litehtml::tchar_t* text);
inline QString fromLite(const litehtml::tstring& text) {
  return fromLite(text.c_str());
}

}  // namespace platform::html
