#pragma once
// The search fixture textbook (tests/data/search/textbook) set up as a shell finds
// one: pack/ packed into interface.dat, loose/ beside it, the resource store open on
// it, and a user's folder of its own for the index.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "PackWriter.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "resources/uPack.h"
#include "search/TextbookIndex.h"
#include "support/TestSupport.h"

namespace search_fixture {

inline QString fixture(const QString& part) {
  return testing_support::dataPath(QStringLiteral("search/textbook/") + part);
}

inline bool copyTree(const QString& from, const QString& to) {
  const QDir source(from);
  for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString target = QDir(to).filePath(entry.fileName());
    if (entry.isDir() ? !(QDir().mkpath(target) && copyTree(entry.filePath(), target))
                      : !QFile::copy(entry.filePath(), target))
      return false;
  }
  return true;
}

// Packs `folder` into `archive` as the build packs the demo.
inline QString pack(const QString& folder, const QString& archive) {
  QString error;
  const std::vector<PackFile> files = collectFiles(folder, {QStringLiteral("*.htm")}, archive, error);
  return error.isEmpty() ? writeArchive(files, archive) : error;
}

// Waits for the index to be made; empty, or the failure.
inline QString waitPrepared(search::TextbookIndex& index) {
  if (index.isReady()) return QString();
  QString result = QStringLiteral("timed out");
  QEventLoop loop;
  QObject::connect(&index, &search::TextbookIndex::ready, &loop, [&] {
    result.clear();
    loop.quit();
  });
  QObject::connect(&index, &search::TextbookIndex::failed, &loop, [&](const QString& message) {
    result = message;
    loop.quit();
  });
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  index.prepare();
  loop.exec();
  return result;
}

inline QStringList pagesOf(const search::SearchResults& results) {
  QStringList pages;
  for (const search::SearchHit& hit : results.hits) pages << hit.page;
  return pages;
}

class Textbook {
public:
  Textbook() {
    folder_ = dir_.filePath(QStringLiteral("book"));
    QDir().mkpath(folder_);
    packError_ = pack(fixture(QStringLiteral("pack")), archive());
    if (packError_.isEmpty() && !copyTree(fixture(QStringLiteral("loose")), folder_))
      packError_ = QStringLiteral("loose pages not copied");
    open();
  }
  ~Textbook() {
    ClosePack();
    platform::setProgramFolder(QString());
  }

  // Opens the resource store on the textbook again, as a new start of the shell does.
  void open() {
    ClosePack();
    platform::setProgramFolder(folder_);
    OpenPack(QDir::toNativeSeparators(archive()));
  }
  // Opens the index as a shell started on the textbook does.
  std::unique_ptr<search::TextbookIndex> index() {
    open();
    return search::TextbookIndex::open(storeRoot());
  }
  // Writes a file beside the archive with a later time than the one it replaces.
  void writeLoose(const QString& relative, const QString& text) {
    const QString path = QDir(folder_).filePath(relative);
    const QDateTime before = QFileInfo(path).lastModified();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(testing_support::cp1251Lines(text));
    f.close();
    if (before.isValid()) setModified(path, before.addSecs(10));
  }
  static void setModified(const QString& path, const QDateTime& when) {
    QFile f(path);
    if (f.open(QIODevice::ReadWrite)) f.setFileTime(when, QFileDevice::FileModificationTime);
  }

  QString folder() const { return folder_; }
  QString archive() const { return QDir(folder_).filePath(QStringLiteral("interface.dat")); }
  QString storeRoot() const { return dir_.filePath(QStringLiteral("home/search")); }
  QString packError() const { return packError_; }
  QString path(const QString& relative) const { return dir_.filePath(relative); }

private:
  platform::ScopedRecordingDialogs dialogs_;
  QTemporaryDir dir_;
  QString folder_;
  QString packError_;
};

}  // namespace search_fixture
