#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

}  // namespace testing_support
