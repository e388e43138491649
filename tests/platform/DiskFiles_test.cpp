/*
 * Looks up files by names in Windows style, with backslashes and any letter case, in a small
 * folder tree on the real disk. The fixture writes the tree to a temporary folder and makes that
 * the current directory, so relative names resolve inside it. Results are compared as canonical
 * paths, because the lookup may spell or root a path differently from the test. The remaining
 * tests need no files: they check the change of separators and the rule that tells absolute names
 * from relative ones.
 */
#include "platform/DiskFiles.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/TestSupport.h"

using platform::fileExistsOnDisk;
using platform::findOnDisk;
using platform::isAbsoluteName;

namespace {

// A textbook folder written on Windows and copied in lower case, run from its own folder.
class DiskFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    testing_support::writeFile(root, QStringLiteral("content/img/a.gif"), "GIF89a");
    testing_support::writeFile(root, QStringLiteral("content/Lesson1.htm"), "<html>");
    // Saved before the change, as the current directory belongs to the whole process.
    previous = QDir::currentPath();
    QDir::setCurrent(root.path());
  }
  // Runs before the members are destroyed, so the temporary folder is no longer the current
  // directory when it is removed.
  void TearDown() override { QDir::setCurrent(previous); }

  // Resolves symbolic links as well, so a temporary folder that is itself reached through a link
  // still compares equal.
  QString canonical(const QString& relative) const {
    return QFileInfo(root.filePath(relative)).canonicalFilePath();
  }
  // A relative result is resolved against the current directory, so this works while the fixture's
  // folder is still current.
  static QString canonicalOf(const QString& found) { return QFileInfo(found).canonicalFilePath(); }

  QTemporaryDir root;
  QString previous;
};

TEST_F(DiskFilesTest, AWindowsNameFindsTheFileWhateverTheCaseOfEachElement) {
  for (const QString& name : {QStringLiteral("Content\\IMG\\A.gif"), QStringLiteral("CONTENT\\img\\a.GIF"),
                              QStringLiteral("content\\img\\a.gif"), QStringLiteral("content/IMG/a.gif")}) {
    const QString found = findOnDisk(name);
    ASSERT_FALSE(found.isEmpty()) << name.toStdString();
    EXPECT_EQ(canonicalOf(found), canonical(QStringLiteral("content/img/a.gif"))) << name.toStdString();
    EXPECT_TRUE(fileExistsOnDisk(name)) << name.toStdString();
  }
}

TEST_F(DiskFilesTest, AnAbsoluteNameIsFoundToo) {
  // Outside Windows the root part keeps its "/", so the name mixes both separators.
  const QString name = QDir::toNativeSeparators(root.path()) + QStringLiteral("\\CONTENT\\lesson1.HTM");
  EXPECT_EQ(canonicalOf(findOnDisk(name)), canonical(QStringLiteral("content/Lesson1.htm")));
}

TEST_F(DiskFilesTest, DotElementsAreFollowed) {
  // Both "." and ".." must be followed during the search, with the folder names around them still
  // in the wrong case.
  EXPECT_EQ(canonicalOf(findOnDisk(QStringLiteral(".\\Content\\..\\CONTENT\\Img\\A.gif"))),
            canonical(QStringLiteral("content/img/a.gif")));
}

TEST_F(DiskFilesTest, AMissingElementGivesNothing) {
  // The gap is in the middle, at the end and at the start in turn, and the last name is empty.
  for (const QString& name :
       {QStringLiteral("Content\\Missing\\A.gif"), QStringLiteral("Content\\IMG\\B.gif"),
        QStringLiteral("Other\\IMG\\A.gif"), QString()}) {
    EXPECT_EQ(findOnDisk(name), QString()) << name.toStdString();
    EXPECT_FALSE(fileExistsOnDisk(name)) << name.toStdString();
  }
}

TEST_F(DiskFilesTest, AFolderIsFoundButIsNoFile) {
  EXPECT_EQ(canonicalOf(findOnDisk(QStringLiteral("CONTENT\\IMG"))),
            canonical(QStringLiteral("content/img")));
  // The lookup accepts a folder, while the existence check asks for a file.
  EXPECT_FALSE(fileExistsOnDisk(QStringLiteral("CONTENT\\IMG")));
}

#ifndef Q_OS_WIN
// Needs a file system that can hold a.gif and A.gif side by side. The folder is still asked for in
// the wrong case, so the exact match has to win for the last element even when an earlier one was
// found by ignoring case.
TEST_F(DiskFilesTest, TheExactSpellingWinsOverAnotherCase) {
  testing_support::writeFile(root, QStringLiteral("content/img/A.gif"), "other");
  EXPECT_EQ(canonicalOf(findOnDisk(QStringLiteral("Content\\img\\A.gif"))),
            canonical(QStringLiteral("content/img/A.gif")));
  EXPECT_EQ(canonicalOf(findOnDisk(QStringLiteral("Content\\img\\a.gif"))),
            canonical(QStringLiteral("content/img/a.gif")));
}
#endif

// Must hold on each platform. QDir::fromNativeSeparators would leave the backslashes alone outside
// Windows.
TEST(DiskFiles, BackslashesBecomeQtSeparators) {
  EXPECT_EQ(platform::toQtSeparators(QStringLiteral("content\\img\\a.gif")),
            QStringLiteral("content/img/a.gif"));
}

struct NameCase {
  const char* name;
  bool absolute;
};

class AbsoluteNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(AbsoluteNameTest, ADriveOrARootMakesANameAbsolute) {
  EXPECT_EQ(isAbsoluteName(QString::fromUtf8(GetParam().name)), GetParam().absolute) << GetParam().name;
}

// A drive letter with a colon is enough, so "d:" counts, but ":x" has no letter before the colon.
// The empty and one-letter names are too short to hold a drive.
INSTANTIATE_TEST_SUITE_P(Names, AbsoluteNameTest,
                         ::testing::Values(NameCase{"C:\\Textbook\\a.htm", true}, NameCase{"d:", true},
                                           NameCase{"content\\a.htm", false},
                                           // A leading "\" stays relative to the program's folder.
                                           NameCase{"\\content\\a.htm", false}, NameCase{":x", false},
                                           NameCase{"", false}, NameCase{"a", false}
#ifndef Q_OS_WIN
                                           ,
                                           NameCase{"/usr/share/a.htm", true}
#endif
                                           ));

}  // namespace
