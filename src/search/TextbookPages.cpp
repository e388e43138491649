/*
 * Lists the HTML pages of the open textbook that the search covers and computes the stamp that
 * shows when they have changed. Archive entries come first and leave their keys in `held`, so that
 * a disk file with the same key is passed over. The joint list is then sorted, cut to kMostPages
 * and stamped, in that order.
 */
#include "search/TextbookPages.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "platform/DiskFiles.h"
#include "platform/TextCodec.h"
#include "resources/Containment.h"
#include "search/ExcludedPages.h"
#include "search/StampHash.h"

namespace search {

namespace {

bool isPageName(const QString& key) {
  return key.endsWith(QLatin1String(".htm")) || key.endsWith(QLatin1String(".html"));
}

QString textbookFolder() {
  const QString base = DatPack.BaseDir.isEmpty() ? AppDir() : DatPack.BaseDir;
  const QFileInfo info(platform::toQtSeparators(base));
  // canonicalFilePath() is empty for a path that does not exist; the absolute path stands in then.
  return info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
}

void addArchivePages(TextbookPages& book, const ExcludedPages& excluded, QSet<QString>& held) {
  if (!DatPack.Entries || !DatPack.Stream) return;
  const QFileInfo archive(DatPack.Stream->fileName());
  book.archivePath = archive.absoluteFilePath();
  book.archiveSize = archive.size();
  book.archiveModified = archive.lastModified();
  for (auto it = DatPack.Index.cbegin(); it != DatPack.Index.cend(); ++it) {
    const QString name = platform::decodeCp1251(it.key());
    // The store looks names up lower-cased: an entry stored with capitals is never read.
    if (name != name.toLower()) continue;
    const QString key = PageKey(name);
    // Recorded before the filters below, so `held` also has the entries that are not listed as
    // pages.
    held.insert(key);
    if (!isPageName(key) || excluded.covers(key)) continue;
    const TData& entry = (*DatPack.Entries)[it.value()];
    book.pages.push_back({name, entry, QString(), entry.Size});
  }
}

void addDiskPages(TextbookPages& book, const ExcludedPages& excluded, const QSet<QString>& held) {
  const QDir root(book.folder);
  QDirIterator files(book.folder, {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files,
                     QDirIterator::Subdirectories);
  // The `<=` lets the walk go one page past the limit: at 50000 pages it still adds one, and the
  // 50001st tells ListTextbookPages() to cut the list and add the note.
  while (files.hasNext() && book.pages.size() <= size_t(kMostPages)) {
    const QString path = files.next();
    QString name = root.relativeFilePath(path);
    // Qt gives "content/lesson2.htm", while the textbook names it "content\lesson2.htm".
    name.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QString key = PageKey(name);
    if (held.contains(key) || excluded.covers(key) || !MayReadFromDisk(path)) continue;
    book.pages.push_back({name, std::nullopt, path, files.fileInfo().size()});
  }
}

QByteArray stampOf(const TextbookPages& book, const ExcludedPages& excluded) {
  StampHash hash;
  hash.add(book.archivePath);
  hash.add(book.archiveSize);
  hash.add(book.archiveModified.toMSecsSinceEpoch());
  if (DatPack.Entries)
    for (const TData& entry : *DatPack.Entries) {
      hash.add(entry.Name);
      hash.add(qint64(entry.Size));
      hash.add(qint64(entry.Offset));
      hash.add(qint64(entry.Scrambled));
    }
  for (const PageSource& page : book.pages) {
    // Archived pages are already in the stamp through the records hashed above.
    if (page.entry) continue;
    hash.add(page.name);
    hash.add(page.size);
    hash.add(QFileInfo(page.diskPath).lastModified().toMSecsSinceEpoch());
  }
  QStringList left = excluded.names.values();
  // Sorted so that the same names give the same stamp, whatever order values() returns them in.
  left.sort();
  hash.add(excluded.testFolder);
  hash.add(left.join(QLatin1Char('\n')));
  return hash.hex();
}

}  // namespace

TextbookPages ListTextbookPages() {
  TextbookPages book;
  book.folder = textbookFolder();
  const ExcludedPages excluded = ReadExcludedPages();
  QSet<QString> held;
  addArchivePages(book, excluded, held);
  addDiskPages(book, excluded, held);
  // A directory walk promises no order. Sorting makes stampOf() hash the disk pages in a
  // repeatable one and settles which pages the cut below keeps.
  std::sort(book.pages.begin(), book.pages.end(),
            [](const PageSource& a, const PageSource& b) { return PageKey(a.name) < PageKey(b.name); });
  if (book.pages.size() > size_t(kMostPages)) {
    book.notes << QStringLiteral("В учебнике больше %1 страниц: в поиск входят первые %1").arg(kMostPages);
    book.pages.resize(kMostPages);
  }
  book.stamp = stampOf(book, excluded);
  return book;
}

}  // namespace search
