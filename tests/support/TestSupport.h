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
// Marks the file executable for its owner; gives the path back.
QString makeExecutable(const QString& path);
// CP1251 bytes of a text with "\n" turned into CR LF, as textbook files are written.
QByteArray cp1251Lines(const QString& text);
// The text on each page of a PDF file, as poppler's pdftotext reads it; a test
// failure (and nothing) when the file cannot be read.
QStringList pdfPageTexts(const QString& pdf);
// The runs of letters and of digits of a text in lower case, in order: what the text
// of a PDF and that of a page agree on, whatever the line breaks, punctuation and case.
QStringList words(const QString& text);

// HOME (and so the user's documents) in a temporary folder for the life of a test.
class TemporaryHome {
public:
  TemporaryHome();
  ~TemporaryHome();
  TemporaryHome(const TemporaryHome&) = delete;
  TemporaryHome& operator=(const TemporaryHome&) = delete;
  QString path() const { return folder_.path(); }

private:
  QTemporaryDir folder_;
  QByteArray home_;
  QByteArray config_;
};

}  // namespace testing_support
