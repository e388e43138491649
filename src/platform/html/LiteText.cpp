/*
 * Converts between QString and litehtml's strings, with LITEHTML_UTF8 choosing the character type
 * at compile time; either fromLite turns a null pointer into an empty QString.
 */
#include "platform/html/LiteText.h"

namespace platform::html {

#ifdef LITEHTML_UTF8
litehtml::tstring toLite(const QString& text) {
  return text.toStdString();
}

QString fromLite(const litehtml::tchar_t* text) {
  return text ? QString::fromUtf8(text) : QString();
}
#else
litehtml::tstring toLite(const QString& text) {
  return text.toStdWString();
}

QString fromLite(const litehtml::tchar_t* text) {
  return text ? QString::fromWCharArray(text) : QString();
}
#endif

}  // namespace platform::html
