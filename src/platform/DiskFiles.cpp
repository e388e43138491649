/*
 * Resolves a name to a path that exists, in two attempts. findOnDisk() converts the separators and
 * tries the path as written; where that misses on a system other than Windows, findIgnoringCase()
 * walks it element by element and calls matchElement() for an element not there as spelled. An
 * empty string stands for "not found" all the way up to fileExistsOnDisk().
 */
#include "platform/DiskFiles.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

// On a case-sensitive file system: the entry of `dir` whose name equals `element`
// whatever its letter case; empty when there is none.
QString matchElement(const QString& dir, const QString& element) {
  const QString wanted = element.toLower();
  // Sorting by name settles which entry wins when several differ only in case.
  const QStringList entries =
      QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entry : entries)
    if (entry.toLower() == wanted) return entry;
  return QString();
}

QString findIgnoringCase(const QString& path) {
  const bool absolute = path.startsWith(QLatin1Char('/'));
  QString found = absolute ? QStringLiteral("/") : QString();
  const QStringList elements = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString& element : elements) {
    const QString dir = found.isEmpty() ? QStringLiteral(".") : found;
    QString next = element;
    // The listing leaves out "." and "..", so they are taken as they are. An exact spelling wins
    // over other cases.
    if (element != QStringLiteral(".") && element != QStringLiteral("..") &&
        !QFileInfo::exists(QDir(dir).filePath(element))) {
      next = matchElement(dir, element);
      if (next.isEmpty()) return QString();
    }
    found = found.isEmpty() ? next : QDir(found).filePath(next);
  }
  // Catches what the loop accepted unchecked, such as a final "..".
  return QFileInfo::exists(found) ? found : QString();
}

}  // namespace

QString toQtSeparators(const QString& name) {
  QString s = name;
  return s.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool isAbsoluteName(const QString& name) {
  if (name.size() >= 2 && name.at(1) == QLatin1Char(':')) return true;
#ifndef Q_OS_WIN
  if (name.startsWith(QLatin1Char('/'))) return true;
#endif
  return false;
}

QString findOnDisk(const QString& name) {
  if (name.isEmpty()) return QString();
  const QString path = toQtSeparators(name);
  if (QFileInfo::exists(path)) return path;
#ifdef Q_OS_WIN
  return QString();  // names on Windows are found whatever their case already
#else
  return findIgnoringCase(path);
#endif
}

bool fileExistsOnDisk(const QString& name) {
  const QString found = findOnDisk(name);
  return !found.isEmpty() && QFileInfo(found).isFile();
}

}  // namespace platform
