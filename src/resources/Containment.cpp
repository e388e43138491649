/*
 * Checks names in two stages: first as plain text, without touching the disk, then as real files
 * with their links resolved. Paths are compared only in canonical form, for the allowed folders as
 * for the chosen files, so both sides of a comparison must be resolved first.
 */
#include "resources/Containment.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include "platform/DiskFiles.h"
#include "platform/Environment.h"
#include "resources/uPack.h"

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

// Windows drops trailing dots and blanks from a name, so ". ." or "..." could step
// out like ".." does.
bool onlyDotsAndBlanks(const QString& part) {
  for (const QChar c : part)
    if (c != QLatin1Char('.') && c != QLatin1Char(' ')) return false;
  return true;
}

bool liesInside(const QString& canonicalPath, const QString& folder) {
  if (folder.isEmpty()) return false;
  QString root = QFileInfo(folder).canonicalFilePath();
  if (root.isEmpty()) return false;
  // The closing slash keeps "/books/a" from taking in "/books/ab/page".
  if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
  return canonicalPath.startsWith(root, kPathCase);
}

// Holds canonical paths for the whole run; nothing takes one out again.
QSet<QString>& chosenFiles() {
  static QSet<QString> files;
  return files;
}

}  // namespace

std::optional<QString> ContainedName(const QString& name) {
  if (platform::isAbsoluteName(name) || name.contains(QLatin1Char(':'))) return std::nullopt;
  QStringList kept;
  for (const QString& part : platform::toQtSeparators(name).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (part == QLatin1String(".")) continue;
    // "a/b/../c" gives "a/c", while "a/../../b" fails at the second "..", when nothing is left to
    // remove. This must come before the dots-and-blanks test, which would refuse every "..".
    if (part == QLatin1String("..")) {
      if (kept.isEmpty()) return std::nullopt;
      kept.removeLast();
      continue;
    }
    if (onlyDotsAndBlanks(part)) return std::nullopt;
    kept << part;
  }
  return kept.join(QLatin1Char('/'));
}

std::optional<QString> PathInside(const QString& folder, const QString& name) {
  const std::optional<QString> contained = ContainedName(name);
  if (!contained) return std::nullopt;
  QString path = platform::toQtSeparators(folder);
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  return path + *contained;
}

void AllowChosenFile(const QString& path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  if (!canonical.isEmpty()) chosenFiles().insert(canonical);
}

bool MayReadFromDisk(const QString& path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  // A file that does not exist has no canonical path and is refused.
  if (canonical.isEmpty()) return false;
  return chosenFiles().contains(canonical) || liesInside(canonical, AppDir()) ||
         liesInside(canonical, DatPack.BaseDir) || liesInside(canonical, platform::programDataFolder());
}

QString ReadableDiskFile(const QString& name) {
  const QString found = platform::findOnDisk(name);
  // The folder test comes after the search, because findOnDisk may return a path spelled
  // differently from `name`.
  if (found.isEmpty() || !QFileInfo(found).isFile() || !MayReadFromDisk(found)) return QString();
  return found;
}
