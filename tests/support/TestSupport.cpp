#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "platform/TextCodec.h"

namespace testing_support {

QString dataPath(const QString& relative) {
  return QStringLiteral(TAMIRON_TEST_DATA "/") + relative;
}

QString writeFile(const QTemporaryDir& dir, const QString& relative, const QByteArray& bytes) {
  const QString path = dir.filePath(relative);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  return path;
}

QString makeExecutable(const QString& path) {
  QFile file(path);
  file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
  return path;
}

QByteArray cp1251Lines(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return platform::encodeCp1251(t);
}

QStringList pdfPageTexts(const QString& pdf) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << pdf.toStdString() << ": "
                  << pdftotext.errorString().toStdString() << pdftotext.readAllStandardError().toStdString();
    return {};
  }
  // Every page ends with a form feed. -raw keeps a hyphen at the end of a line where
  // the page has one, instead of joining the two halves into one word.
  QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

QStringList words(const QString& text) {
  // Letters and digits apart, as pdftotext may lose a narrow space between them.
  static const QRegularExpression run(QStringLiteral("\\p{L}+|\\p{N}+"));
  QStringList found;
  for (auto it = run.globalMatch(text); it.hasNext();) found << it.next().captured().toLower();
  return found;
}

TemporaryHome::TemporaryHome() : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
  qputenv("HOME", folder_.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", folder_.filePath(QStringLiteral(".config")).toUtf8());
}

TemporaryHome::~TemporaryHome() {
  qputenv("HOME", home_);
  qputenv("XDG_CONFIG_HOME", config_);
}

}  // namespace testing_support
