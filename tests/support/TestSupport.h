#pragma once
// Helpers shared by the tests.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testing_support {

// A folder under tests/data.
QString dataPath(const QString& relative);
// Writes `bytes` to `dir`/`relative`, making folders; gives the full path.
QString writeFile(const QTemporaryDir& dir, const QString& relative, const QByteArray& bytes);
// CP1251 bytes of a text with "\n" turned into CR LF, as textbook files are written.
QByteArray cp1251Lines(const QString& text);
// The text on each page of a PDF file, as poppler's pdftotext reads it; a test
// failure (and nothing) when the file cannot be read.
QStringList pdfPageTexts(const QString& pdf);
// The words of a text, in order.
QStringList words(const QString& text);

}  // namespace testing_support
