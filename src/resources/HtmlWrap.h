#pragma once
// Lines of HTML made into a whole page.
#include <QString>
#include <QStringList>

// Puts "<html>", "<head></head>" and "<body " + attributes + ">" in front of the lines.
void WrapHtmlHead(QStringList& lines, const QString& bodyAttributes);
// Appends "</body>" and "</html>".
void WrapHtmlTail(QStringList& lines);
