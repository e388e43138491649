#include "search/IndexBuild.h"

#include <xapian.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

#include "platform/html/PageText.h"
#include "search/ExcludedPages.h"
#include "search/IndexFormat.h"
#include "search/PageContent.h"
#include "search/PageReader.h"
#include "search/SearchText.h"
#include "search/StampHash.h"
#include "search/XapianText.h"

namespace search {

namespace {

// A word of the title counts as much as this many in the text.
constexpr unsigned kTitleWeight = 5;
// Longer runs of letters are no words a pupil types.
constexpr unsigned kLongestWord = 64;
// Pages are written out after about this many bytes of them: Xapian's changes held
// in memory grow slower to add to the larger they are.
constexpr qint64 kBytesPerCommit = 2 * 1024 * 1024;

// Progress reported at most once for each hundredth of the pages.
class ProgressSteps {
public:
  ProgressSteps(const BuildControl& control, int total) : control_(control), total_(total) { report(0); }
  bool cancelled() const { return control_.cancel && control_.cancel->load(); }
  void report(int done) {
    const int step = total_ > 0 ? int(qint64(done) * 100 / total_) : 100;
    if (!control_.progress || (step == lastStep_ && done != total_)) return;
    lastStep_ = step;
    control_.progress(done, total_);
  }

private:
  const BuildControl& control_;
  int total_;
  int lastStep_ = -1;
};

const QString kCancelled = QStringLiteral("Построение указателя поиска прервано");

// The pages of a book read in order, each with its bytes added to the content stamp.
class PageWalk {
public:
  PageWalk(const TextbookPages& book, const BuildControl& control)
      : book_(book), reader_(book), steps_(control, int(book.pages.size())) {}

  // Calls `take` for each page that reads; empty, or why the walk stopped.
  QString run(const std::function<void(const PageSource&, const QByteArray&)>& take, QStringList& notes) {
    const QString error = reader_.open();
    if (!error.isEmpty()) return error;
    for (size_t i = 0; i < book_.pages.size(); ++i) {
      if (steps_.cancelled()) return kCancelled;
      const PageSource& page = book_.pages[i];
      QString note;
      const std::optional<QByteArray> bytes = reader_.read(page, note);
      stamp_.add(page.name);
      if (bytes) {
        stamp_.add(QCryptographicHash::hash(*bytes, QCryptographicHash::Sha1));
        take(page, *bytes);
      } else {
        stamp_.add(page.size);
        notes << note;
      }
      steps_.report(int(i + 1));
    }
    return reader_.finish();
  }
  QByteArray stamp() { return stamp_.hex(); }

private:
  const TextbookPages& book_;
  PageReader reader_;
  ProgressSteps steps_;
  StampHash stamp_;
};

Xapian::Document pageDocument(const PageSource& page, const QByteArray& bytes, Xapian::TermGenerator& words) {
  const PageContent content = ReadPageContent(platform::html::decodePage(bytes));
  const QString title = content.title.isEmpty() ? page.name : content.title;
  Xapian::Document doc;
  words.set_document(doc);
  // Without positions: less than half the size and faster to build; a phrase is then
  // matched as its words.
  words.index_text_without_positions(utf8(FoldForSearch(content.title)), kTitleWeight);
  words.index_text_without_positions(utf8(FoldForSearch(content.text)));
  doc.set_data(utf8(content.text));
  doc.add_value(kNameSlot, utf8(page.name));
  doc.add_value(kTitleSlot, utf8(title));
  std::string nameTerm = kNamePrefix;
  nameTerm += utf8(PageKey(page.name));
  doc.add_boolean_term(nameTerm);
  return doc;
}

Xapian::TermGenerator russianWords() {
  Xapian::TermGenerator words;
  words.set_stemmer(Xapian::Stem("russian"));
  words.set_stemming_strategy(Xapian::TermGenerator::STEM_SOME);
  words.set_max_word_length(kLongestWord);
  return words;
}

}  // namespace

BuildOutcome BuildIndexFile(const TextbookPages& book, const QString& file, const BuildControl& control) {
  BuildOutcome outcome;
  // The pages go into a folder of their own first; the file is that folder compacted.
  QTemporaryDir work(file + QStringLiteral(".build-XXXXXX"));
  if (!work.isValid()) {
    outcome.error = QStringLiteral("Не удалось создать папку %1").arg(QFileInfo(file).absolutePath());
    return outcome;
  }
  try {
    Xapian::WritableDatabase db(fileName(work.path()), Xapian::DB_CREATE_OR_OVERWRITE |
                                                           Xapian::DB_BACKEND_GLASS | Xapian::DB_NO_SYNC);
    Xapian::TermGenerator words = russianWords();
    PageWalk walk(book, control);
    qint64 uncommitted = 0;
    outcome.error = walk.run(
        [&](const PageSource& page, const QByteArray& bytes) {
          db.add_document(pageDocument(page, bytes, words));
          ++outcome.pages;
          uncommitted += bytes.size();
          if (uncommitted < kBytesPerCommit) return;
          db.commit();
          uncommitted = 0;
        },
        outcome.notes);
    if (!outcome.error.isEmpty()) return outcome;
    db.set_metadata(kFormatKey, kIndexFormat);
    db.set_metadata(kContentKey, walk.stamp().toStdString());
    db.commit();
    db.compact(fileName(file), Xapian::DBCOMPACT_SINGLE_FILE);
  } catch (const Xapian::Error& e) {
    outcome.error = QStringLiteral("Не удалось построить указатель поиска: %1")
                        .arg(QString::fromStdString(e.get_description()));
    QFile::remove(file);
  }
  return outcome;
}

std::optional<QByteArray> ContentStampOf(const TextbookPages& book, const BuildControl& control,
                                         QString& error) {
  PageWalk walk(book, control);
  QStringList notes;
  error = walk.run([](const PageSource&, const QByteArray&) {}, notes);
  if (!error.isEmpty()) return std::nullopt;
  return walk.stamp();
}

QByteArray ContentStampIn(const QString& file) {
  if (!QFileInfo(file).isFile()) return QByteArray();
  try {
    const Xapian::Database db(fileName(file));
    if (db.get_metadata(kFormatKey) != kIndexFormat) return QByteArray();
    return QByteArray::fromStdString(db.get_metadata(kContentKey));
  } catch (const Xapian::Error&) {
    return QByteArray();
  }
}

}  // namespace search
