#pragma once
// The search across a textbook, as the shell uses it: the index of the textbook that
// the resource store has open, kept in the user's data folder and made current in
// the background when the textbook has changed, or taken from the textbook's own
// interface.idx (tamiron-pack index) when that one is current.
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

#include "search/IndexStore.h"
#include "search/SearchResults.h"
#include "search/TextbookPages.h"

class QThread;

namespace search {

class IndexSearcher;

class TextbookIndex : public QObject {
  Q_OBJECT

public:
  // Where the index in use came from.
  enum class Origin {
    None,    // there is none yet
    Kept,    // made earlier from the same pages
    Packed,  // the textbook's own, copied to the user's folder
    Built,   // made from the pages just now
  };

  // Lists the textbook's pages on the calling thread, the resource store's; an index
  // made earlier from the same pages is ready at once.
  static std::unique_ptr<TextbookIndex> open(const QString& storeRoot = DefaultStoreRoot());
  // Stops a build that runs and waits for it.
  ~TextbookIndex() override;

  bool isReady() const;
  bool isBuilding() const { return worker_ != nullptr; }
  Origin origin() const { return origin_; }
  const TextbookPages& pages() const { return book_; }
  // Pages left out of the search, and why.
  QStringList notes() const { return notes_; }

  // Makes the index current on a worker thread unless it is ready or on its way:
  // progress() as it goes, then ready() or failed().
  void prepare();
  // The pages that hold every word of `query`, best first; an error while not ready.
  SearchResults search(const QString& query, int limit = 50) const;

Q_SIGNALS:
  // Pages read of all; emitted from the worker thread, so connected queued or auto.
  void progress(int done, int total);
  void ready();
  void failed(const QString& message);

private:
  TextbookIndex(TextbookPages book, const QString& storeRoot);
  void openCurrent();
  void finishPreparing();

  TextbookPages book_;
  IndexStore store_;
  QString packedFile_;
  std::unique_ptr<IndexSearcher> searcher_;
  Origin origin_ = Origin::None;
  QStringList notes_;
  std::unique_ptr<QThread> worker_;
  std::atomic_bool cancel_{false};
  // Written by the worker before it ends, read after.
  Origin madeFrom_ = Origin::None;
  QString workerError_;
  QStringList workerNotes_;
};

}  // namespace search
