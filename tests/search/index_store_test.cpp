// The index kept in the user's folder: made once in the background, reused while the
// textbook is unchanged, made again when its archive or a page beside it changes.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>

#include "SearchFixture.h"
#include "search/IndexStore.h"

using search::TextbookIndex;

namespace {

// Follows a kept index through its life on a fixture textbook in a temporary folder. A test opens
// the index, waits until it is prepared, then changes, damages or closes something and opens it
// again. What happened is read from origin(), which is None, Built or Kept, and from what searches
// find. The open resource store is shared by the whole process, so it is opened anew before pages
// are listed. Every test gets a new book_, so its store starts out empty.
class IndexKeeping : public ::testing::Test {
protected:
  // The Textbook constructor cannot use ASSERT, so it keeps its packing error as text. A fatal
  // failure here keeps the test body from running on half a textbook.
  void SetUp() override { ASSERT_EQ(book_.packError(), QString()); }

  // The index files in the textbook's folder of the store.
  QStringList storedIndexes() {
    // The page listing reads whichever resource store is open, and the index folder is worked out
    // from that listing.
    book_.open();
    const search::IndexStore store(book_.storeRoot(), search::ListTextbookPages());
    // Folders are listed along with files, so leftovers of either kind show in the size checks.
    return QDir(store.folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  }
  // Serves for making and for reusing an index, since waitPrepared returns at once when it is
  // ready; origin() tells which happened. A failure is reported with EXPECT because ASSERT cannot
  // be used in a function that returns a value.
  std::unique_ptr<TextbookIndex> built() {
    std::unique_ptr<TextbookIndex> index = book_.index();
    const QString error = search_fixture::waitPrepared(*index);
    EXPECT_EQ(error, QString());
    return index;
  }
  // No hit gives an empty string, which the tests use to prove that old text has left the index.
  static std::string found(const TextbookIndex& index, const QString& query) {
    return search_fixture::pagesOf(index.search(query)).join(' ').toStdString();
  }

  search_fixture::Textbook book_;
};

TEST_F(IndexKeeping, BuildsInTheBackgroundAndReportsProgress) {
  const std::unique_ptr<TextbookIndex> index = book_.index();
  EXPECT_FALSE(index->isReady());
  EXPECT_EQ(index->origin(), TextbookIndex::Origin::None);
  // A search before the index is ready must give an error, since an empty result would look like a
  // word that is not in the book.
  EXPECT_FALSE(index->search(QStringLiteral("река")).error.isEmpty());
  // The spy records only signals sent after it is connected, so it comes before the wait that
  // starts the build.
  QSignalSpy progress(index.get(), &TextbookIndex::progress);
  ASSERT_EQ(search_fixture::waitPrepared(*index), QString());
  EXPECT_EQ(index->origin(), TextbookIndex::Origin::Built);
  EXPECT_FALSE(index->isBuilding());
  ASSERT_FALSE(progress.isEmpty());
  // The fixture has five lessons, four in the archive and one beside it, so the last report must
  // read 5 of 5.
  EXPECT_EQ(progress.last().at(0).toInt(), 5);
  EXPECT_EQ(progress.last().at(1).toInt(), 5);
  EXPECT_EQ(found(*index, QStringLiteral("вулкан")), "content\\extra.htm");
}

TEST_F(IndexKeeping, ReusesTheIndexWhileTheTextbookIsUnchanged) {
  // The returned index is dropped at once, so the next start has nothing but the stored file to go
  // on.
  built();
  const std::unique_ptr<TextbookIndex> again = book_.index();
  EXPECT_TRUE(again->isReady());
  EXPECT_EQ(again->origin(), TextbookIndex::Origin::Kept);
  QSignalSpy progress(again.get(), &TextbookIndex::progress);
  again->prepare();
  EXPECT_FALSE(again->isBuilding());
  EXPECT_EQ(found(*again, QStringLiteral("вулкан")), "content\\extra.htm");
  EXPECT_EQ(storedIndexes().size(), 1);
}

TEST_F(IndexKeeping, BuildsAgainWhenAPageBesideTheArchiveChanges) {
  built();
  // writeLoose sets the file time ten seconds past the old one, so the change shows even when both
  // writes fall within one tick of the file system's clock.
  book_.writeLoose(QStringLiteral("content/extra.htm"), QStringLiteral("<p>Гейзеры Камчатки</p>"));
  const std::unique_ptr<TextbookIndex> index = built();
  EXPECT_EQ(index->origin(), TextbookIndex::Origin::Built);
  EXPECT_EQ(found(*index, QStringLiteral("гейзеры")), "content\\extra.htm");
  EXPECT_EQ(found(*index, QStringLiteral("вулкан")), "");
  // The new index replaces the outdated one instead of piling up beside it.
  EXPECT_EQ(storedIndexes().size(), 1);
}

TEST_F(IndexKeeping, BuildsAgainWhenAPageIsAddedBesideTheArchive) {
  built();
  // No file of this name existed, so there is no older time to compare with; the additional page
  // itself must make the kept index outdated.
  book_.writeLoose(QStringLiteral("content/lesson9.htm"),
                   QStringLiteral("<title>Ледники</title><p>Ледник</p>"));
  const std::unique_ptr<TextbookIndex> index = built();
  EXPECT_EQ(found(*index, QStringLiteral("ледники")), "content\\lesson9.htm");
}

TEST_F(IndexKeeping, BuildsAgainWhenTheArchiveChanges) {
  built();
  // The archive is packed again from an edited copy, which leaves the shared fixture data
  // untouched.
  const QString source = book_.path(QStringLiteral("source"));
  ASSERT_TRUE(QDir().mkpath(source));
  ASSERT_TRUE(search_fixture::copyTree(search_fixture::fixture(QStringLiteral("pack")), source));
  QFile lesson(QDir(source).filePath(QStringLiteral("content/lesson2.htm")));
  ASSERT_TRUE(lesson.open(QIODevice::WriteOnly));
  lesson.write(testing_support::cp1251Lines(QStringLiteral("<h1>Тундра</h1><p>В тундре растёт мох.</p>")));
  lesson.close();
  // The store is closed before its archive is overwritten; built() opens it again on the new file.
  ClosePack();
  ASSERT_EQ(search_fixture::pack(source, book_.archive()), QString());
  const std::unique_ptr<TextbookIndex> index = built();
  EXPECT_EQ(index->origin(), TextbookIndex::Origin::Built);
  EXPECT_EQ(found(*index, QStringLiteral("тундра")), "content\\lesson2.htm");
  EXPECT_EQ(found(*index, QStringLiteral("уральские")), "");
}

TEST_F(IndexKeeping, BuildsAgainWhenTheKeptIndexDoesNotOpen) {
  built();
  const QStringList files = storedIndexes();
  ASSERT_EQ(files.size(), 1);
  book_.open();
  // Built from the same root and page listing as the index, so currentFile() names the file the
  // next start will look for.
  const search::IndexStore store(book_.storeRoot(), search::ListTextbookPages());
  QFile kept(store.currentFile());
  // Only the contents are spoiled. The name still fits the textbook, so the damage comes to light
  // only when the file is opened.
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
  kept.write("damaged");
  kept.close();
  const std::unique_ptr<TextbookIndex> index = built();
  EXPECT_EQ(index->origin(), TextbookIndex::Origin::Built);
  EXPECT_EQ(found(*index, QStringLiteral("вулкан")), "content\\extra.htm");
}

TEST_F(IndexKeeping, KeepsEachTextbookInAFolderOfItsOwnUnderTheStore) {
  const std::unique_ptr<TextbookIndex> index = built();
  search::TextbookPages other = index->pages();
  // The two steps up lead out of the temporary folder. A store that copied this path into its own
  // would land outside the root.
  other.folder = book_.path(QStringLiteral("other/../../book"));
  const search::IndexStore mine(book_.storeRoot(), index->pages());
  const search::IndexStore theirs(book_.storeRoot(), other);
  EXPECT_NE(mine.folder(), theirs.folder());
  for (const search::IndexStore* store : {&mine, &theirs}) {
    EXPECT_TRUE(store->folder().startsWith(book_.storeRoot() + QLatin1Char('/')))
        << store->folder().toStdString();
    // The root is cut off first, so only the part the store added is looked at.
    EXPECT_FALSE(store->folder().mid(book_.storeRoot().size()).contains(QStringLiteral("..")));
  }
}

TEST_F(IndexKeeping, StopsABuildWhenTheIndexIsClosed) {
  std::unique_ptr<TextbookIndex> index = book_.index();
  index->prepare();
  EXPECT_TRUE(index->isBuilding());
  // Destroys the index while its build is still running; the same store is used again straight
  // away.
  index.reset();
  // Whatever it had written is gone or complete; a new start finds a usable index.
  const std::unique_ptr<TextbookIndex> again = built();
  EXPECT_EQ(found(*again, QStringLiteral("вулкан")), "content\\extra.htm");
  // A half-written file under a working name would show up here by its ending.
  for (const QString& name : storedIndexes())
    EXPECT_TRUE(name.endsWith(QStringLiteral(".idx"))) << name.toStdString();
}

}  // namespace
