// tamiron-pack run as authors run it: build, list and cat, and its exit codes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "BuildConfig.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/TextCodec.h"
#include "resources/uPack.h"
#include "support/TestSupport.h"

namespace {

struct ToolRun {
  int exitCode = -1;
  QByteArray out, err;
};

ToolRun tool(const QStringList& args, const QString& workDir = QString()) {
  QProcess p;
  p.setProgram(QStringLiteral(TAMIRON_PACK_TOOL));
  p.setArguments(args);
  if (!workDir.isEmpty()) p.setWorkingDirectory(workDir);
  p.start();
  p.waitForFinished(60000);
  ToolRun r;
  // After a crash the code stays -1, which no test expects.
  if (p.exitStatus() == QProcess::NormalExit) r.exitCode = p.exitCode();
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// With no argument this is the textbook folder itself, as the build command takes it.
QString textbook(const QString& relative = QString()) {
  return testing_support::dataPath(QStringLiteral("tools/textbook/") + relative);
}

struct Record {
  QString name;
  qint32 size = 0, offset = 0;
  quint8 flag = 0;
};

// The little-endian number of sizeof(T) bytes at `pos`.
template <class T>
T numberAt(const QByteArray& a, qsizetype pos) {
  // Goes from the highest byte down, so the bytes 0F 00 00 00 give 15.
  quint64 v = 0;
  for (int i = int(sizeof(T)) - 1; i >= 0; --i) v = (v << 8) | quint8(a.at(pos + i));
  return T(v);
}

// The directory as the file format lays it out, read here without the reader.
std::vector<Record> directoryOf(const QByteArray& a) {
  // An archive starts with a 15-byte header: the signature, and at byte 7 the 64-bit position of
  // the directory. The directory has no count of its records; they are read until the file ends,
  // so nothing may follow them.
  std::vector<Record> records;
  if (!a.startsWith("BMA") || a.size() < 15) return records;
  qsizetype pos = qsizetype(numberAt<quint64>(a, 7));
  while (pos < a.size()) {
    const int length = quint8(a.at(pos));
    // A record cut short discards the ones already read too, so a damaged directory cannot pass
    // for a shorter one.
    if (pos + 1 + length + 9 > a.size()) return {};
    Record r;
    // CP1251 has one byte for each character, so the length byte counts both.
    r.name = platform::decodeCp1251(a.mid(pos + 1, length));
    r.size = numberAt<qint32>(a, pos + 1 + length);
    r.offset = numberAt<qint32>(a, pos + 5 + length);
    r.flag = quint8(a.at(pos + 9 + length));
    records.push_back(r);
    // One length byte, the name, 4 bytes of size, 4 of offset and one of flag: "options.txt" has
    // 11 characters and takes 21 bytes.
    pos += 10 + length;
  }
  return records;
}

// XOR with the same key undoes itself, so this turns stored bytes back into the file's own.
QByteArray unscrambled(QByteArray bytes) {
  for (char& c : bytes) c = char(quint8(c) ^ quint8(TAMIRON_PACK_KEY));
  return bytes;
}

// The fixture's files by their stored names, and whether "*.htm" scrambles them.
const struct {
  const char* stored;
  const char* onDisk;
  bool scrambled;
} kFixture[] = {
    {"content\\img\\dot.gif", "Content/Img/dot.gif", false},
    {"content\\lesson1.htm", "Content/Lesson1.HTM", true},
    {"options.txt", "options.txt", false},
    {"уроки\\урок.htm", "Уроки/Урок.htm", true},
};

// Every test starts with an archive freshly built from the textbook in a temporary folder of its
// own. SetUp does not judge the build; the tests that need the archive assert its exit code first.
// The open pack and the program folder are global state, so TearDown resets both for the next
// test.
class PackTool : public ::testing::Test {
protected:
  void SetUp() override {
    archive = out.filePath(QStringLiteral("interface.dat"));
    built = tool({QStringLiteral("build"), textbook(), archive, QStringLiteral("--scramble"),
                  QStringLiteral("*.htm")});
  }
  void TearDown() override {
    ClosePack();
    platform::setProgramFolder(QString());
  }

  QTemporaryDir out;
  QString archive;
  ToolRun built;
};

// Compares by index, so the order of the directory is checked along with its contents; kFixture
// must stay in that order.
TEST_F(PackTool, BuildStoresEveryFileUnderItsLowerCaseName) {
  ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
  const QByteArray bytes = fileBytes(archive);
  const std::vector<Record> records = directoryOf(bytes);
  ASSERT_EQ(records.size(), std::size(kFixture));
  for (size_t i = 0; i < records.size(); ++i) {
    const Record& r = records[i];
    SCOPED_TRACE(r.name.toStdString());
    EXPECT_EQ(r.name, QString::fromUtf8(kFixture[i].stored));
    EXPECT_EQ(r.flag, kFixture[i].scrambled ? 1 : 0);
    const QByteArray expected = fileBytes(textbook(QString::fromUtf8(kFixture[i].onDisk)));
    ASSERT_EQ(r.size, expected.size());
    // Contents cannot begin inside the 15-byte header.
    ASSERT_GE(r.offset, 15);
    const QByteArray stored = bytes.mid(r.offset, r.size);
    // The flag found in the archive decides how the bytes are read, as it would for a reader.
    EXPECT_EQ(r.flag == 1 ? unscrambled(stored) : stored, expected);
  }
}

TEST_F(PackTool, TheReaderReadsWhatTheToolWrites) {
  ASSERT_EQ(built.exitCode, 0);
  platform::ScopedRecordingDialogs dialogs;
  // This folder holds the archive alone, so no loose textbook file could stand in for a stored
  // one.
  platform::setProgramFolder(out.path());
  ASSERT_TRUE(OpenPack(archive));
  for (const auto& f : kFixture) {
    QByteArray bytes;
    // Asked for in upper case, Cyrillic names included, while the archive stores lower case: the
    // lookup has to ignore case.
    LoadResource(QString::fromUtf8(f.stored).toUpper(), bytes);
    EXPECT_EQ(bytes, fileBytes(textbook(QString::fromUtf8(f.onDisk)))) << f.stored;
  }
  // A failed load could also show itself as a message, so none may have appeared.
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(PackTool, ListShowsOneLinePerRecordInDirectoryOrder) {
  ASSERT_EQ(built.exitCode, 0);
  const ToolRun listed = tool({QStringLiteral("list"), archive});
  EXPECT_EQ(listed.exitCode, 0);
  QString expected;
  // The expected lines come from the test's own parsing of the archive, not from the program's
  // reader.
  for (const Record& r : directoryOf(fileBytes(archive)))
    expected += QStringLiteral("%1\t%2\t%3\t%4\n").arg(r.name).arg(r.size).arg(r.offset).arg(r.flag);
  EXPECT_EQ(QString::fromUtf8(listed.out), expected);
  // Fixed names keep an empty listing from matching an empty directory. The Cyrillic one also
  // shows that names stored in CP1251 are printed in UTF-8.
  EXPECT_TRUE(QString::fromUtf8(listed.out).startsWith(QStringLiteral("content\\img\\dot.gif\t")));
  EXPECT_TRUE(QString::fromUtf8(listed.out).contains(QStringLiteral("уроки\\урок.htm\t")));
}

TEST_F(PackTool, CatGivesTheResourceAsTheReaderLoadsIt) {
  ASSERT_EQ(built.exitCode, 0);
  // This page is stored scrambled and the picture below is not; both must come out as they are on
  // disk.
  const ToolRun page = tool({QStringLiteral("cat"), archive, QStringLiteral("Content\\LESSON1.htm")});
  EXPECT_EQ(page.exitCode, 0);
  EXPECT_EQ(page.out, fileBytes(textbook(QStringLiteral("Content/Lesson1.HTM"))));
  const ToolRun picture = tool({QStringLiteral("cat"), archive, QStringLiteral("content\\img\\dot.gif")});
  EXPECT_EQ(picture.out, fileBytes(textbook(QStringLiteral("Content/Img/dot.gif"))));
}

// Two files answer to the same name, one beside the archive and one in the tool's current folder,
// with different texts to tell which was read. The first is written as Extra/Note.txt but asked
// for as extra\note.txt, so the disk lookup must also cope with case and backslashes.
TEST_F(PackTool, CatFallsBackToTheDiskBesideTheArchive) {
  ASSERT_EQ(built.exitCode, 0);
  testing_support::writeFile(out, QStringLiteral("Extra/Note.txt"), "beside the archive");
  QTemporaryDir elsewhere;
  testing_support::writeFile(elsewhere, QStringLiteral("extra/note.txt"), "in the current folder");
  const ToolRun r =
      tool({QStringLiteral("cat"), archive, QStringLiteral("extra\\note.txt")}, elsewhere.path());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, QByteArray("beside the archive"));
}

TEST_F(PackTool, CatOfAMissingNameExitsWithOne) {
  ASSERT_EQ(built.exitCode, 0);
  const ToolRun r = tool({QStringLiteral("cat"), archive, QStringLiteral("content\\missing.htm")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.out.isEmpty());
  // The message goes to the error output, leaving the standard output empty for whoever reads the
  // resource from it.
  EXPECT_EQ(QString::fromUtf8(r.err), QStringLiteral("Не найден файл \ncontent\\missing.htm\n"));
}

TEST_F(PackTool, WhatIsNoArchiveExitsWithTwo) {
  const QString text = testing_support::dataPath(QStringLiteral("tools/not_an_archive.dat"));
  const ToolRun listed = tool({QStringLiteral("list"), text});
  EXPECT_EQ(listed.exitCode, 2);
  EXPECT_EQ(QString::fromUtf8(listed.err), QStringLiteral("Неверная сигнатура архива\n"));
  EXPECT_EQ(tool({QStringLiteral("cat"), text, QStringLiteral("options.txt")}).exitCode, 2);
  // A file that does not exist gives the same code as one with a wrong signature; here the wording
  // of the message is left open.
  const ToolRun missing = tool({QStringLiteral("list"), out.filePath(QStringLiteral("none.dat"))});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_FALSE(missing.err.isEmpty());
}

TEST_F(PackTool, AnEmptyFolderMakesNoArchive) {
  QTemporaryDir empty;
  const QString target = out.filePath(QStringLiteral("empty.dat"));
  const ToolRun r = tool({QStringLiteral("build"), empty.path(), target});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_FALSE(r.err.isEmpty());
  // The refusal must come without leaving a file behind.
  EXPECT_FALSE(QFile::exists(target));
}

TEST_F(PackTool, SeveralGlobsAndTheArchiveInsideItsOwnFolder) {
  testing_support::writeFile(out, QStringLiteral("Book/A.TXT"), "a");
  testing_support::writeFile(out, QStringLiteral("Book/deep/b.gif"), "b");
  testing_support::writeFile(out, QStringLiteral("Book/c.htm"), "c");
  const QString book = out.filePath(QStringLiteral("Book"));
  const QString inside = out.filePath(QStringLiteral("Book/interface.dat"));
  const QStringList args{QStringLiteral("build"),
                         book,
                         inside,
                         QStringLiteral("--scramble"),
                         QStringLiteral("*.txt"),
                         QStringLiteral("--scramble"),
                         QStringLiteral("deep/*")};
  ASSERT_EQ(tool(args).exitCode, 0);
  // The second run finds the first one's archive lying in the folder being packed. Three records
  // afterwards, not four, show that it was left out.
  ASSERT_EQ(tool(args).exitCode, 0);
  const std::vector<Record> records = directoryOf(fileBytes(inside));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].name, QStringLiteral("a.txt"));
  EXPECT_EQ(records[0].flag, 1);
  EXPECT_EQ(records[1].name, QStringLiteral("c.htm"));
  EXPECT_EQ(records[1].flag, 0);
  EXPECT_EQ(records[2].name, QStringLiteral("deep\\b.gif"));
  EXPECT_EQ(records[2].flag, 1);
}

TEST_F(PackTool, WrongArgumentsShowTheUsage) {
  // In turn: no command, an unknown one, a build without its archive, an option without its
  // pattern, an unknown option, and list and cat each short of an argument. All must end with 3,
  // apart from the 1 and 2 of failed work.
  for (const QStringList& args : {QStringList{}, QStringList{"unpack"}, QStringList{"build", textbook()},
                                  QStringList{"build", textbook(), archive, "--scramble"},
                                  QStringList{"build", textbook(), archive, "--glob", "*.htm"},
                                  QStringList{"list"}, QStringList{"cat", archive}}) {
    const ToolRun r = tool(args);
    EXPECT_EQ(r.exitCode, 3) << args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains("tamiron-pack build"));
  }
}

}  // namespace
