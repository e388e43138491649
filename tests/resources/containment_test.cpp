// Names a textbook gives never reach outside its folder: resources are read only from
// the pack, the textbook's folder and the shell's own data folder, and names the
// shell writes under a folder of its own cannot leave it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "PackBytes.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "resources/Containment.h"
#include "resources/skCommand.h"
#include "resources/uPack.h"
#include "support/TestSupport.h"

using namespace pack_bytes;
using Kind = platform::RecordingDialogs::Kind;

namespace {

// The result uses "/" throughout and has its "." and ".." steps worked out. An empty string is a
// valid answer, meaning the folder itself, and must not be confused with nullopt, which means the
// name is refused.
TEST(ContainedName, KeepsNamesBelowTheirFolderWhateverTheSeparators) {
  struct Case {
    const char* name;
    std::optional<QString> contained;
  };
  // A ".." may only take back a step made earlier in the same name: "skin\..\img\a.png" returns to
  // the folder and goes on, while "a\..\..\b" drops below it at the second "..". A leading "/" is
  // refused although a leading "\" is not, and so is a colon, which covers both drives and file
  // streams.
  const Case cases[] = {
      {"img\\a.png", "img/a.png"},
      {"img/a.png", "img/a.png"},
      {"\\Tamiron\\Geo\\", "Tamiron/Geo"},  // a leading "\" is the folder itself
      {"skin\\..\\img\\a.png", "img/a.png"},
      {".\\a\\.\\b", "a/b"},
      {"", ""},
      {".", ""},
      {"..\\..\\..\\..\\t.qss", std::nullopt},
      {"../../../../.bashrc", std::nullopt},
      {"a\\..\\..\\b", std::nullopt},
      {"a/..\\../b", std::nullopt},
      {"..", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"C:\\Windows\\win.ini", std::nullopt},
      {"c:x", std::nullopt},
      {"a\\b.txt:stream", std::nullopt},
      {"a\\...\\b", std::nullopt},  // Windows reads "..." and ".. " as ".."
      {"a\\.. \\b", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ContainedName(QString::fromUtf8(c.name)), c.contained);
  }
  // The folder may end with a slash or not, and the joined path has exactly one. A refused name
  // passes through as nullopt, with no path built.
  EXPECT_EQ(PathInside("/data/cache", "img\\a.png"), QString("/data/cache/img/a.png"));
  EXPECT_EQ(PathInside("/data/cache/", "a/../b"), QString("/data/cache/b"));
  EXPECT_EQ(PathInside("/data/cache", "..\\b"), std::nullopt);
}

// A textbook folder with a secret file beside it, outside the textbook.
class ReadContainment : public ::testing::Test {
protected:
  // The pack holds just the entry "x", so the names tried by the read tests are not found there
  // and have to be settled against the disk. The secret lies directly in root, one level above the
  // textbook folder.
  void SetUp() override {
    secret = testing_support::writeFile(root, "secret.txt", "secret");
    testing_support::writeFile(root, "book/content/a.htm", "page");
    platform::setProgramFolder(book());
    platform::setUserHome(root.filePath("home"));
    ASSERT_TRUE(OpenPack(testing_support::writeFile(root, "book/interface.dat", archive({{"x", ""}}))));
  }
  // The open pack and both folders are state shared by the whole process, so they are reset here
  // to keep them from reaching the next test. This runs before the temporary folder is removed
  // with the fixture.
  void TearDown() override {
    ClosePack();
    platform::setProgramFolder(QString());
    platform::setUserHome(QString());
  }
  QString book() const { return root.filePath("book"); }
  // The success result is dropped and the buffer starts empty, so an empty return stands for a
  // refused or missing file as well as an empty one.
  QByteArray load(const QString& name) {
    QByteArray bytes;
    LoadResource(name, bytes);
    return bytes;
  }

  QTemporaryDir root;
  QString secret;
  platform::ScopedRecordingDialogs dialogs;
};

// Each refusal must empty the caller's buffer, return false and show exactly one message that ends
// with the name as it was given. ResourceExists has to agree, and since it runs before the message
// check, it must add no message of its own.
TEST_F(ReadContainment, NamesLeadingOutOfTheTextbookReadNothing) {
  // The link's own name is well inside the textbook, so judging the name alone would let it
  // through; the place it points to has to be checked as well.
  ASSERT_TRUE(QFile::link(secret, root.filePath("book/content/link.htm")));
  const QString outsideMessage = QStringLiteral("Файл вне папки учебника не читается\r\n");
  const QString notFound = QStringLiteral("Не найден файл \r\n");
  const struct {
    QString name;
    const QString& message;
  } cases[] = {
      {"..\\secret.txt", outsideMessage},
      {"../secret.txt", outsideMessage},
      {"content/../..\\secret.txt", notFound},  // a step from content\ goes above the root
      {"content\\..\\..\\secret.txt", notFound},
      {"..\\..\\..\\..\\..\\..\\..\\..\\" + QString(secret).mid(1), outsideMessage},
      {secret, outsideMessage},
      {"content\\link.htm", outsideMessage},  // a link inside that points out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    // The recorder lives for the whole test, so messages of the previous case would otherwise be
    // counted with this one.
    dialogs->shown.clear();
    QByteArray bytes("old");
    EXPECT_FALSE(LoadResource(c.name, bytes));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(ResourceExists(c.name));
    EXPECT_EQ(dialogs->texts(Kind::Message), QStringList{c.message + c.name});
  }
}

// "Content/A.HTM" has to find content/a.htm even where file names are case-sensitive. The shell's
// own file is given by its absolute path, which works there because that folder is one of the
// permitted ones.
TEST_F(ReadContainment, TheTextbookAndTheShellsOwnFolderAreRead) {
  const QString own = platform::programDataFolder() + QStringLiteral("wallp.bmp");
  QFile file(own);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("own");
  file.close();
  const struct {
    QString name;
    QByteArray bytes;
  } cases[] = {
      {"content\\a.htm", "page"},
      {"Content/A.HTM", "page"},
      {AppDir() + "content\\a.htm", "page"},  // reduced to its relative part
      {own, "own"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(load(c.name), c.bytes);
    EXPECT_TRUE(ResourceExists(c.name));
  }
  EXPECT_TRUE(dialogs->shown.empty());
}

// The answer is queued before the command asks for it, and the chosen path comes back unchanged.
// Choosing grants reading of that one path, not of its folder, so the file beside it and the
// secret still give nothing.
TEST_F(ReadContainment, AFileThePupilChoseIsReadWhereverItLies) {
  const QString other = testing_support::writeFile(root, "other/chosen.htm", "chosen");
  dialogs->openFileAnswers.push_back(other);
  EXPECT_EQ(CommandParam({QStringLiteral("open_file(htm)")}, 0), other);
  EXPECT_EQ(load(other), QByteArray("chosen"));
  // Choosing one file opens no other beside it.
  EXPECT_TRUE(load(testing_support::writeFile(root, "other/beside.htm", "beside")).isEmpty());
  EXPECT_TRUE(load(secret).isEmpty());
}

// A pack name is a key looked up in the directory and not a path on disk, so its ".." has no
// effect. The entry must win over the real file of that name, whose content is "secret".
TEST_F(ReadContainment, PackEntriesOfAnyNameAreStillRead) {
  ASSERT_TRUE(OpenPack(testing_support::writeFile(root, "book/interface.dat",
                                                  archive({{"..\\secret.txt", "from the pack"}}))));
  EXPECT_EQ(load("..\\secret.txt"), QByteArray("from the pack"));
}

}  // namespace
