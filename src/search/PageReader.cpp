#include "search/PageReader.h"

#include <QFileInfo>

namespace search {

namespace {

const QString kArchiveChanged = QStringLiteral("Архив учебника изменился, пока строился указатель поиска");

}  // namespace

PageReader::PageReader(const TextbookPages& book) : book_(book) {}

QString PageReader::open() {
  if (book_.archivePath.isEmpty()) return QString();
  if (!archiveUnchanged()) return kArchiveChanged;
  archive_.setFileName(book_.archivePath);
  if (!archive_.open(QIODevice::ReadOnly))
    return QStringLiteral("Не удалось открыть архив учебника %1").arg(book_.archivePath);
  return QString();
}

QString PageReader::finish() const {
  return archiveUnchanged() ? QString() : kArchiveChanged;
}

bool PageReader::archiveUnchanged() const {
  if (book_.archivePath.isEmpty()) return true;
  const QFileInfo now(book_.archivePath);
  return now.exists() && now.size() == book_.archiveSize && now.lastModified() == book_.archiveModified;
}

std::optional<QByteArray> PageReader::read(const PageSource& page, QString& note) {
  if (page.size > kLargestPage) {
    note =
        QStringLiteral("Страница %1 больше %2 МБ и в поиск не входит").arg(page.name).arg(kLargestPage >> 20);
    return std::nullopt;
  }
  if (page.entry) return ReadEntryBytes(archive_, *page.entry);
  QFile file(page.diskPath);
  if (!file.open(QIODevice::ReadOnly)) {
    note = QStringLiteral("Страница %1 не читается").arg(page.name);
    return std::nullopt;
  }
  return file.read(kLargestPage);
}

}  // namespace search
