// Which pages of a textbook are lessons: not the test folder of options.txt, the
// templates its question files name, the question files or the journal's template.
#include <gtest/gtest.h>

#include <QDir>

#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "resources/PackBytes.h"
#include "resources/uPack.h"
#include "search/ExcludedPages.h"
#include "search/TextbookPages.h"
#include "support/TestSupport.h"

namespace {

using testing_support::cp1251Lines;
using testing_support::writeFile;

// Writes small textbooks into a temporary folder and compares what ListTextbookPages() returns:
// names in listing order, and a stamp. The program folder and the open archive are shared by the
// whole process, so SetUp points them at this test's folder and TearDown clears them before that
// folder is deleted. The listing reads the disk when it is called, so a test writes its files
// first.
class LessonPages : public ::testing::Test {
protected:
  void SetUp() override {
    // An archive left open by an earlier test would bring its own pages into the listing.
    ClosePack();
    platform::setProgramFolder(dir_.path());
  }
  void TearDown() override {
    ClosePack();
    platform::setProgramFolder(QString());
  }
  void write(const QString& name, const QString& text) { writeFile(dir_, name, cp1251Lines(text)); }
  QStringList pages() {
    QStringList names;
    for (const search::PageSource& page : search::ListTextbookPages().pages) names << page.name;
    return names;
  }

  platform::ScopedRecordingDialogs dialogs_;
  QTemporaryDir dir_;
};

TEST_F(LessonPages, LeavesOutTheTemplatesTheQuestionFilesNameWithoutATestFolder) {
  // An empty dir_test names no test folder. The file list carries spaces around a name and a
  // closing semicolon, and neither may spoil the names or count as another file.
  write("options.txt", "dir_test=\nfile_test= q_a.xml ;q_b.htm;\n");
  // The template is written Quest.htm here but the file is quest.htm, so names must match whatever
  // their letter case.
  write("q_a.xml",
        "<?xml version=\"1.0\"?>\n<LISTDATA title=\"title.htm\" template=\"Quest.htm\" rep_title=\"rt.htm\" "
        "rep_body=\"sub/rb.htm\"><g><q/></g></LISTDATA>");
  write("q_b.htm", "<LISTDATA template=\"quest_b.htm\"/>");
  // No question file names header.htm, footer.htm or content/Journal.htm, so these three have to
  // be known by their own names.
  for (const char* name : {"header.htm", "footer.htm", "title.htm", "quest.htm", "rt.htm", "sub/rb.htm",
                           "quest_b.htm", "content/Journal.htm", "lesson.htm", "sub/more.html"})
    write(QString::fromLatin1(name), "<p>текст</p>");
  EXPECT_EQ(pages(), QStringList({"lesson.htm", "sub\\more.html"}));
  EXPECT_TRUE(dialogs_->shown.empty());
}

TEST_F(LessonPages, LeavesOutTheTestFolderWhateverItsLetterCaseAndSeparators) {
  // Differs from the folder on disk in capitals, in the slash and in the closing backslash.
  write("options.txt", "dir_test=Tests/Geo\\\n");
  write("tests/geo/header.htm", "<p>шапка</p>");
  write("tests/geo/read.htm", "<p>текст для чтения</p>");
  // Lies in the parent of the test folder and must stay, so the whole path has to match and not
  // just its beginning.
  write("tests/history.htm", "<p>урок истории</p>");
  EXPECT_EQ(pages(), QStringList({"tests\\history.htm"}));
}

TEST_F(LessonPages, IndexesEveryPageWithoutAnOptionsFileAndSaysNothing) {
  write("a.htm", "<p>а</p>");
  // The extension counts in any letter case, but the listed name keeps its capitals and takes
  // backslashes.
  write("b/c.HTM", "<p>в</p>");
  write("notes.txt", "не страница");
  EXPECT_EQ(pages(), QStringList({"a.htm", "b\\c.HTM"}));
  // A textbook without options.txt is a normal case and must not bring up a message.
  EXPECT_TRUE(dialogs_->shown.empty());
}

TEST_F(LessonPages, StampChangesWithWhatIsLeftOut) {
  write("options.txt", "dir_test=test\\\n");
  write("a.htm", "<p>а</p>");
  const QByteArray before = search::ListTextbookPages().stamp;
  // A second listing shows first that the stamp holds still; without that, the difference checked
  // below would prove nothing.
  EXPECT_EQ(search::ListTextbookPages().stamp, before);
  // Neither folder holds a page, so the list is the same before and after. The stamp must
  // therefore take in the setting itself.
  write("options.txt", "dir_test=other\\\n");
  EXPECT_NE(search::ListTextbookPages().stamp, before);
}

TEST_F(LessonPages, TakesTheArchivesPagesAsTheStoreReadsThem) {
  const QByteArray page = cp1251Lines("<p>страница</p>");
  // The data of a.htm starts at offset 15 and the first b.htm follows it. Both hold the same page,
  // so the second b.htm starts at 15 + 2 * page.size(), which is the offset expected below.
  writeFile(dir_, "interface.dat",
            pack_bytes::archive({{"content\\a.htm", page, 1},
                                 {"content\\b.htm", page},
                                 {"content\\b.htm", cp1251Lines("<p>позже</p>")},
                                 {"content\\Capital.htm", page},
                                 {"content\\pic.gif", "GIF89a"}}));
  write("content/capital.htm", "<p>с диска</p>");
  // The archive also holds this page, so the copy on disk must not be listed. The offset expected
  // for b.htm proves which one was taken.
  write("content/b.htm", "<p>копия на диске</p>");
  ASSERT_TRUE(OpenPack(dir_.filePath("interface.dat")));
  const search::TextbookPages book = search::ListTextbookPages();
  QStringList names;
  for (const search::PageSource& page : book.pages)
    names << page.name + (page.entry ? QStringLiteral(" ") + QString::number(page.entry->Offset) : QString());
  // The later of two records wins; a name stored with capitals is never found in the
  // archive, so the page beside it is the one read.
  EXPECT_EQ(names,
            QStringList({"content\\a.htm 15", "content\\b.htm " + QString::number(15 + 2 * page.size()),
                         "content\\capital.htm"}));
}

TEST(PageKey, ComparesNamesAsTheStoreFindsThem) {
  EXPECT_EQ(search::PageKey(QStringLiteral("Content/Lesson1.HTM")), QStringLiteral("content\\lesson1.htm"));
  // The steps «.» and «..» are resolved before comparing: test\.. cancels out and leaves
  // test\header.htm.
  EXPECT_EQ(search::PageKey(QStringLiteral(".\\test\\..\\test\\Header.htm")),
            QStringLiteral("test\\header.htm"));
}

}  // namespace
