/*
 * Brings the search index of a textbook up to date and answers queries from it. Opening lists the
 * pages and tries the index already in the store; if that gives no open searcher, prepare() starts
 * a worker that copies the packed index or builds a new one. The worker leaves its result in
 * madeFrom_, workerError_ and workerNotes_, which finishPreparing() reads on this object's thread
 * once the worker has ended. Until a searcher is open, search() returns an error.
 */
#include "search/TextbookIndex.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include "resources/Containment.h"
#include "search/IndexBuild.h"
#include "search/IndexFormat.h"
#include "search/IndexSearcher.h"

namespace search {

namespace {

const QString kNoStoreFolder = QStringLiteral("Нет папки для указателя поиска");

// What the worker made: where from, why not, and the pages it left out.
struct Prepared {
  TextbookIndex::Origin origin = TextbookIndex::Origin::None;
  QString error;
  QStringList notes;
};

// The textbook's own index, copied into the store, when it was made from the pages
// as they are now. False when it was not, and a build is to follow.
bool takePacked(const TextbookPages& book, const IndexStore& store, const QString& packed,
                const BuildControl& control, Prepared& prepared) {
  const QByteArray packedStamp = ContentStampIn(packed);
  if (packedStamp.isEmpty()) return false;
  const std::optional<QByteArray> now = ContentStampOf(book, control, prepared.error);
  // A differing stamp without an error gives false, and a build follows. An error met while the
  // stamp was computed gives true, so that prepareIndex() stops and reports it instead of
  // building.
  if (!now || *now != packedStamp) return !prepared.error.isEmpty();
  const QString made = store.newFile();
  // QFile::copy never overwrites, so `made` has to be a path where no file exists yet.
  if (made.isEmpty() || !QFile::copy(packed, made)) {
    prepared.error = QStringLiteral("Не удалось скопировать указатель поиска %1").arg(packed);
    return true;
  }
  prepared.error = store.install(made);
  // Set even when install() returns an error; finishPreparing() takes the origin over only after a
  // run without one.
  prepared.origin = TextbookIndex::Origin::Packed;
  return true;
}

Prepared prepareIndex(const TextbookPages& book, const IndexStore& store, const QString& packed,
                      const BuildControl& control) {
  Prepared prepared;
  if (!packed.isEmpty() && takePacked(book, store, packed, control, prepared)) return prepared;
  const QString made = store.newFile();
  if (made.isEmpty()) {
    prepared.error = kNoStoreFolder;
    return prepared;
  }
  const BuildOutcome built = BuildIndexFile(book, made, control);
  prepared.notes = built.notes;
  prepared.error = built.error;
  if (!prepared.error.isEmpty()) {
    QFile::remove(made);
    return prepared;
  }
  prepared.error = store.install(made);
  prepared.origin = TextbookIndex::Origin::Built;
  return prepared;
}

}  // namespace

std::unique_ptr<TextbookIndex> TextbookIndex::open(const QString& storeRoot) {
  std::unique_ptr<TextbookIndex> index(new TextbookIndex(ListTextbookPages(), storeRoot));
  index->openCurrent();
  if (index->isReady()) index->origin_ = Origin::Kept;
  return index;
}

// `book_` is declared before the other members, so it is already filled when they are initialised
// from it.
TextbookIndex::TextbookIndex(TextbookPages book, const QString& storeRoot)
    : book_(std::move(book)),
      store_(storeRoot, book_),
      packedFile_(ReadableDiskFile(QDir(book_.folder).filePath(kPackedIndexName))),
      notes_(book_.notes) {}

TextbookIndex::~TextbookIndex() {
  if (!worker_) return;
  // The worker uses `this` and its members, so they must not go away before it has ended.
  cancel_ = true;
  worker_->wait();
}

bool TextbookIndex::isReady() const {
  return searcher_ && searcher_->isOpen();
}

// A current file that does not open is removed, so that the next build replaces it.
void TextbookIndex::openCurrent() {
  if (!store_.hasCurrent()) return;
  searcher_ = std::make_unique<IndexSearcher>(store_.currentFile());
  // The searcher that failed is kept, as finishPreparing() takes the error text from it.
  if (!searcher_->isOpen()) QFile::remove(store_.currentFile());
}

void TextbookIndex::prepare() {
  if (isReady() || worker_) return;
  cancel_ = false;
  worker_.reset(QThread::create([this] {
    BuildControl control;
    control.progress = [this](int done, int total) { Q_EMIT progress(done, total); };
    control.cancel = &cancel_;
    Prepared prepared = prepareIndex(book_, store_, packedFile_, control);
    madeFrom_ = prepared.origin;
    workerError_ = prepared.error;
    workerNotes_ = prepared.notes;
  }));
  // finished() is emitted on the worker thread; the queued connection moves the slot to this
  // object's thread, where the QThread can be destroyed.
  connect(worker_.get(), &QThread::finished, this, &TextbookIndex::finishPreparing, Qt::QueuedConnection);
  worker_->start(QThread::LowPriority);
}

void TextbookIndex::finishPreparing() {
  worker_->wait();
  // Cleared before any signal goes out, so that a handler of failed() can call prepare() again.
  worker_.reset();
  notes_ = book_.notes + workerNotes_;
  QString error = workerError_;
  if (error.isEmpty()) {
    openCurrent();
    if (!isReady()) error = searcher_ ? searcher_->error() : kNoStoreFolder;
  }
  if (!error.isEmpty()) {
    Q_EMIT failed(error);
    return;
  }
  origin_ = madeFrom_;
  Q_EMIT ready();
}

SearchResults TextbookIndex::search(const QString& query, int limit) const {
  if (!isReady()) {
    SearchResults results;
    results.error = QStringLiteral("Указатель поиска ещё не готов");
    return results;
  }
  return searcher_->search(query, limit);
}

}  // namespace search
