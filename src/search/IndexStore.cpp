#include "search/IndexStore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "platform/Environment.h"
#include "resources/Containment.h"

namespace search {

namespace {

const QString kIndexSuffix = QStringLiteral(".idx");
const QString kNewMark = QStringLiteral(".new-");
// Older leftovers of a build are a shell's that was stopped, not one still writing.
constexpr qint64 kLeftoverAgeSeconds = 24 * 60 * 60;
constexpr qsizetype kLongestReadablePart = 40;

// The textbook's folder as a name that is safe anywhere: its last part for people to
// read, then a hash of the whole path so that two textbooks never share a folder.
QString storeKey(const QString& folder) {
  QString readable;
  for (const QChar c : QFileInfo(folder).fileName().left(kLongestReadablePart))
    readable += c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') ? c : QLatin1Char('_');
  const QByteArray hash =
      QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return (readable.isEmpty() ? QString() : readable + QLatin1Char('-')) + QString::fromLatin1(hash);
}

bool isLeftover(const QFileInfo& entry) {
  return entry.lastModified().secsTo(QDateTime::currentDateTime()) > kLeftoverAgeSeconds;
}

}  // namespace

QString DefaultStoreRoot() {
  return PathInside(platform::programDataFolder(), QStringLiteral("search")).value_or(QString());
}

IndexStore::IndexStore(const QString& root, const TextbookPages& book) {
  folder_ = PathInside(root, storeKey(book.folder)).value_or(QString());
  if (!folder_.isEmpty())
    current_ = folder_ + QLatin1Char('/') + QString::fromLatin1(book.stamp) + kIndexSuffix;
}

bool IndexStore::hasCurrent() const {
  return !current_.isEmpty() && QFileInfo(current_).isFile();
}

QString IndexStore::newFile() const {
  if (folder_.isEmpty() || !QDir().mkpath(folder_)) return QString();
  return current_ + kNewMark + QUuid::createUuid().toString(QUuid::Id128);
}

QString IndexStore::install(const QString& made) const {
  // Another shell may have put the same index in place meanwhile.
  if (hasCurrent()) {
    QFile::remove(made);
  } else if (!QFile::rename(made, current_)) {
    QFile::remove(made);
    return QStringLiteral("Не удалось записать указатель поиска в %1").arg(folder_);
  }
  removeOlder();
  return QString();
}

// Indexes of earlier stamps, and what a stopped build left. A file that is still open
// elsewhere (on Windows) stays until a later install.
void IndexStore::removeOlder() const {
  const QString currentName = QFileInfo(current_).fileName();
  const QFileInfoList entries = QDir(folder_).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QFileInfo& entry : entries) {
    const QString name = entry.fileName();
    if (name == currentName) continue;
    if (entry.isFile() && name.endsWith(kIndexSuffix)) {
      QFile::remove(entry.filePath());
    } else if (name.contains(kIndexSuffix) && isLeftover(entry)) {
      if (entry.isDir())
        QDir(entry.filePath()).removeRecursively();
      else
        QFile::remove(entry.filePath());
    }
  }
}

}  // namespace search
