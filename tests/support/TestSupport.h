#pragma once
// Helpers shared by the tests.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// A folder under tests/data.
QString dataPath(const QString& relative);
// Writes `bytes` to `dir`/`relative`, making folders; gives the full path.
QString writeFile(const QTemporaryDir& dir, const QString& relative, const QByteArray& bytes);
// Marks the file executable for its owner; gives the path back.
QString makeExecutable(const QString& path);
// CP1251 bytes of a text with "\n" turned into CR LF, as textbook files are written.
QByteArray cp1251Lines(const QString& text);

}  // namespace testing_support
