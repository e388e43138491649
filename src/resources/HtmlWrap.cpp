/*
 * Wraps a list of HTML lines in place; each opening piece goes in at index 0, hence the reversed
 * order.
 */
#include "resources/HtmlWrap.h"

void WrapHtmlHead(QStringList& lines, const QString& bodyAttributes) {
  lines.insert(0, QStringLiteral("<body ") + bodyAttributes + QLatin1Char('>'));
  lines.insert(0, QStringLiteral("<head></head>"));
  lines.insert(0, QStringLiteral("<html>"));
}

void WrapHtmlTail(QStringList& lines) {
  lines.append(QStringLiteral("</body>"));
  lines.append(QStringLiteral("</html>"));
}
