// tamiron-pack index at packing time, and the shell taking that index while it is
// current: wherever the textbook was copied to, and not once its pages changed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "SearchFixture.h"
#include "search/IndexBuild.h"

using search::TextbookIndex;

namespace {

// Runs the packing tool as a separate process, then opens the textbook in this one to see whether
// the index it wrote is taken. tool() returns the exit code with both outputs. The SearchTool
// tests pack an index, may copy or change the textbook, and read origin(): Packed while the pages
// match, Built when they do not or the file is no index, Kept on a later start. SearchToolUsage
// goes through bad command lines only.
struct ToolRun {
  // Stays -1 when the tool crashes, which no test here expects as an exit code.
  int exitCode = -1;
  QString out, err;
};

ToolRun tool(const QStringList& args) {
  QProcess p;
  // The arguments are passed as a list without a shell, so a folder with spaces in its path
  // arrives in one piece.
  p.start(QStringLiteral(TAMIRON_PACK_TOOL), args);
  // The limit is two minutes. QProcess collects both outputs while it waits, so they can be read
  // after the tool has ended.
  p.waitForFinished(120000);
  ToolRun r;
  if (p.exitStatus() == QProcess::NormalExit) r.exitCode = p.exitCode();
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

class SearchTool : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(book_.packError(), QString()); }
  // Where the tool writes, and the shell looks, when no other folder is given.
  QString packed() const { return QDir(book_.folder()).filePath(QStringLiteral("interface.idx")); }

  search_fixture::Textbook book_;
};

TEST_F(SearchTool, WritesTheIndexBesideTheArchive) {
  const ToolRun run = tool({QStringLiteral("index"), book_.folder()});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The five pages are the fixture's lessons, the same number the shell counts when it builds for
  // itself.
  EXPECT_TRUE(run.out.contains(QStringLiteral("5 стр."))) << run.out.toStdString();
  // A file of the right name is not enough; a content stamp must be readable from it.
  EXPECT_FALSE(search::ContentStampIn(packed()).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(packed() + QStringLiteral(".new")));
}

TEST_F(SearchTool, WritesTheIndexIntoTheFolderGiven) {
  // Nothing has made this folder yet, so the tool has to create it, both levels.
  const QString out = book_.path(QStringLiteral("dist/search"));
  const ToolRun run = tool({QStringLiteral("index"), book_.folder(), QStringLiteral("--out"), out});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_FALSE(search::ContentStampIn(QDir(out).filePath(QStringLiteral("interface.idx"))).isEmpty());
  // With --out the textbook's own folder must stay as it was.
  EXPECT_FALSE(QFileInfo::exists(packed()));
}

TEST_F(SearchTool, ShellTakesTheTextbooksIndexWhileItIsCurrent) {
  ASSERT_EQ(tool({QStringLiteral("index"), book_.folder()}).exitCode, 0);
  const std::unique_ptr<TextbookIndex> index = book_.index();
  // Opening alone does not take the packed index. That happens in prepare(), which waitPrepared
  // calls.
  EXPECT_FALSE(index->isReady());
  ASSERT_EQ(search_fixture::waitPrepared(*index), QString());
  EXPECT_EQ(index->origin(), TextbookIndex::Origin::Packed);
  EXPECT_EQ(search_fixture::pagesOf(index->search(QStringLiteral("камчаткой"))).join(' ').toStdString(),
            "content\\extra.htm");
  // Taken once, it is the user's own from then on.
  EXPECT_EQ(book_.index()->origin(), TextbookIndex::Origin::Kept);
}

TEST_F(SearchTool, ShellTakesTheIndexOfATextbookCopiedElsewhere) {
  // The index is written before the copy is made, so it travels with the textbook.
  ASSERT_EQ(tool({QStringLiteral("index"), book_.folder()}).exitCode, 0);
  // A copy, as on a pupil's computer: other folder, other file times.
  const QString copy = book_.path(QStringLiteral("installed"));
  ASSERT_TRUE(QDir().mkpath(copy));
  ASSERT_TRUE(search_fixture::copyTree(book_.folder(), copy));
  // Times three days ahead show that the index is judged by what the pages hold, not by their file
  // times.
  for (const QString& file : {QStringLiteral("interface.dat"), QStringLiteral("content/extra.htm")})
    search_fixture::Textbook::setModified(QDir(copy).filePath(file), QDateTime::currentDateTime().addDays(3));
  ClosePack();
  // book_.index() would open the original folder, so the steps are written out for the copy. The
  // destructor of book_ closes the store and resets the program folder afterwards.
  platform::setProgramFolder(copy);
  OpenPack(QDir::toNativeSeparators(QDir(copy).filePath(QStringLiteral("interface.dat"))));
  const std::unique_ptr<TextbookIndex> index = TextbookIndex::open(book_.storeRoot());
  ASSERT_EQ(search_fixture::waitPrepared(*index), QString());
  EXPECT_EQ(index->origin(), TextbookIndex::Origin::Packed);
}

TEST_F(SearchTool, ShellBuildsItsOwnWhenThePagesChangedSincePacking) {
  ASSERT_EQ(tool({QStringLiteral("index"), book_.folder()}).exitCode, 0);
  // The page changes after packing, so the index beside the archive is now outdated and must be
  // passed over.
  book_.writeLoose(QStringLiteral("content/extra.htm"), QStringLiteral("<p>Гейзеры Камчатки</p>"));
  const std::unique_ptr<TextbookIndex> index = book_.index();
  ASSERT_EQ(search_fixture::waitPrepared(*index), QString());
  EXPECT_EQ(index->origin(), TextbookIndex::Origin::Built);
  EXPECT_EQ(search_fixture::pagesOf(index->search(QStringLiteral("гейзер"))).join(' ').toStdString(),
            "content\\extra.htm");
  EXPECT_TRUE(index->search(QStringLiteral("вулкан")).hits.empty());
}

TEST_F(SearchTool, ShellBuildsItsOwnWhenTheTextbooksIndexIsNoIndex) {
  QFile broken(packed());
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not an index");
  broken.close();
  const std::unique_ptr<TextbookIndex> index = book_.index();
  // An unreadable packed index is no failure for the user: the wait ends without an error and the
  // index is built instead.
  ASSERT_EQ(search_fixture::waitPrepared(*index), QString());
  EXPECT_EQ(index->origin(), TextbookIndex::Origin::Built);
}

struct UsageCase {
  const char* name;
  QStringList args;
  int exitCode;
};

class SearchToolUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(SearchToolUsage, SaysWhatIsWrong) {
  const ToolRun run = tool(GetParam().args);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  // Only the presence of a message is checked, so its wording can change freely.
  EXPECT_FALSE(run.err.isEmpty());
}

// Exit code 3 stands for arguments that do not make a valid command, 1 for a valid command whose
// folder does not exist.
INSTANTIATE_TEST_SUITE_P(Cases, SearchToolUsage,
                         ::testing::Values(UsageCase{"NoFolder", {"index"}, 3},
                                           UsageCase{"OutWithoutFolder", {"index", "/tmp", "--out"}, 3},
                                           UsageCase{"UnknownOption", {"index", "/tmp", "--into", "/tmp"}, 3},
                                           UsageCase{"MissingFolder", {"index", "/nonexistent/textbook"}, 1}),
                         [](const ::testing::TestParamInfo<UsageCase>& info) {
                           // GoogleTest makes this part of the test's name, so the names must be
                           // unique and hold only letters, digits or underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
