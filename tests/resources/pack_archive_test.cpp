// Opening the pack archive, reading its directory and its entries, whole or broken.
#include <gtest/gtest.h>

#include "PackBytes.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/TextCodec.h"
#include "resources/uPack.h"
#include "support/TestSupport.h"

using namespace pack_bytes;
using Kind = platform::RecordingDialogs::Kind;

namespace {

// The one message OpenPack is expected to show in these tests; other kinds of damage make it fail
// silently.
const QString kWrongSignature = QStringLiteral("Неверная сигнатура архива");

// Each test writes its archive into a fresh folder and then looks at DatPack, the global state
// that OpenPack fills and ClosePack clears.
class PackArchive : public ::testing::Test {
protected:
  void SetUp() override { platform::setProgramFolder(dir.path()); }
  // DatPack outlives the fixture, so the archive is closed before the temporary folder goes and
  // the next test starts.
  void TearDown() override {
    ClosePack();
    platform::setProgramFolder(QString());
  }
  QString write(const QString& relative, const QByteArray& bytes) {
    return testing_support::writeFile(dir, relative, bytes);
  }
  // Without a second argument the same file is written over, which lets a test change an archive
  // and open it again under one path.
  bool openBytes(const QByteArray& bytes, const QString& relative = QStringLiteral("interface.dat")) {
    return OpenPack(write(relative, bytes));
  }
  // The buffer starts with a marker, so an entry that was read as empty can be told from one that
  // was not read at all: an unknown name leaves "untouched".
  QByteArray entry(const QString& name) {
    QByteArray bytes("untouched");
    ReadPackEntry(FindPackEntry(name), bytes);
    return bytes;
  }

  QTemporaryDir dir;
  platform::ScopedRecordingDialogs dialogs;
};

// The expected outcome of one OpenPack call: its result, the number of records, and whether the
// signature message appears.
struct OpenCase {
  const char* name;
  QByteArray bytes;
  bool opens;
  int count;
  bool signatureMessage;
};

// The file is 26 bytes whatever the argument: 15 of header and 11 of record. Only 15 points at the
// record, so other offsets test how the directory is found.
QByteArray oneRecordArchive(quint64 dirOffset) {
  return header(dirOffset) + record("a", 0, 15);
}

// The directory runs to the end of the file, so a stray byte breaks it while a further whole
// record simply counts. Offset 24 in the 26-byte file reads a zero as the name length and then has
// one byte left for a size of four. Only the low 32 bits of the offset matter: 0x10000000F acts as
// 15. An empty file opens with no records, but a bare header does not.
std::vector<OpenCase> openCases() {
  const QByteArray valid = archive({{"a.txt", "hello"}});
  return {
      {"EmptyFile", QByteArray(), true, 0, false},
      {"OneRecord", valid, true, 1, false},
      {"HeaderWithoutDirectory", header(15), false, 0, false},
      {"TruncatedHeader", header(15).left(10), false, 0, false},
      {"TwoBytes", "BM", false, 0, false},
      {"WrongSignature", header(15, "BMX") + record("a", 0, 15), false, 0, true},
      {"LowerCaseSignature", header(15, "bma") + record("a", 0, 15), false, 0, true},
      {"DirectoryBeyondEnd", oneRecordArchive(1000), false, 0, false},
      {"DirectoryNearTheEnd", oneRecordArchive(24), false, 0, false},
      {"HighBitsOfDirectoryOffsetIgnored", oneRecordArchive(0x1'0000'000FULL), true, 1, false},
      {"DirectoryOffsetLow32BitsBeyondEnd", oneRecordArchive(0xFFFF'FFFFULL), false, 0, false},
      {"NameRunsPastEnd",
       header(15) + "\x14"
                    "abc",
       false, 0, false},
      {"RecordWithoutFlag", header(15) + record("a", 0, 15).chopped(1), false, 0, false},
      {"StrayByteAfterDirectory", valid + QByteArray(1, '\0'), false, 0, false},
      {"BytesAfterDirectoryReadAsRecord", valid + record("b", 0, 15), true, 2, false},
      {"EmptyName", header(15) + record("", 0, 15), true, 1, false},
      {"LongestName", header(15) + record(QByteArray(255, 'n'), 0, 15), true, 1, false},
      {"NegativeSizeAndOffset", header(15) + record("a", -5, -7), true, 1, false},
  };
}

// Joins the shared fixture with a parameter, so each case gets its own folder, dialogs and
// cleanup.
class PackOpen : public PackArchive, public ::testing::WithParamInterface<OpenCase> {};

// A failed open must leave no half-filled state: records, stream and file name are present
// together after success and absent together after failure.
TEST_P(PackOpen, OpensOrFailsCleanly) {
  const OpenCase& c = GetParam();
  EXPECT_EQ(openBytes(c.bytes), c.opens);
  EXPECT_EQ(DatPack.Count, c.count);
  EXPECT_EQ(DatPack.Entries.has_value(), c.opens);
  EXPECT_EQ(DatPack.Stream != nullptr, c.opens);
  EXPECT_EQ(DatPack.FileName.isEmpty(), !c.opens);
  EXPECT_EQ(dialogs->texts(Kind::Message), c.signatureMessage ? QStringList{kWrongSignature} : QStringList{});
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Archives, PackOpen, ::testing::ValuesIn(openCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Contents start after the 15-byte header: "hello" takes 15 to 19, so the second entry starts at
// 20, and its three bytes put the directory at 23. The flag is kept as stored.
TEST_F(PackArchive, KeepsTheDirectoryRecordsAsRead) {
  ASSERT_TRUE(openBytes(archive({{"a.txt", "hello"}, {"img\\b.gif", "GIF", 1}})));
  ASSERT_EQ(DatPack.Entries->size(), 2u);
  const TData& second = DatPack.Entries->at(1);
  EXPECT_EQ(second.NameLength, 9);
  EXPECT_EQ(second.Name, QByteArray("img\\b.gif"));
  EXPECT_EQ(second.Offset, 20);
  EXPECT_EQ(second.Size, 3);
  EXPECT_EQ(second.Scrambled, 1);
  EXPECT_EQ(DatPack.DirOffset, 23);
  EXPECT_EQ(DatPack.DataStart, 15);
}

// The program folder is the parent here, so a result ending in "sub/" shows that the base comes
// from the archive's path. It keeps its closing slash.
TEST_F(PackArchive, SetsTheBaseFolderToTheArchivesFolder) {
  ASSERT_TRUE(openBytes(archive({{"a", "x"}}), QStringLiteral("sub/interface.dat")));
  EXPECT_EQ(DatPack.BaseDir, dir.filePath(QStringLiteral("sub/")));
  EXPECT_TRUE(DatPack.Aliases.has_value());
}

// The archive in each case holds an entry named "a"; expected is what reading it gives back.
struct EntryCase {
  const char* name;
  QByteArray bytes;
  QByteArray expected;
};

// A size past the end is cut to what remains, even if that includes the directory: an entry at 15
// in a 26-byte file yields 11 bytes, the record itself. With size 0x7FFFFFFF, adding the offset in
// 32 bits would overflow. In the files with "hello" the length is 15 + 5 + 11 = 31, so offset 31
// is the first with nothing to read. Flag 2 is not unscrambled; only 1 is.
std::vector<EntryCase> entryCases() {
  return {
      {"Plain", archive({{"a", "hello"}}), "hello"},
      {"Scrambled", archive({{"a", "hello", 1}}), "hello"},
      {"OtherFlagStoredAsIs", header(20) + scrambled("hello") + record("a", 5, 15, 2), scrambled("hello")},
      {"EmptyEntry", header(15) + record("a", 0, 15), ""},
      {"RunsPastEndGivesWhatIsThere", header(15) + record("a", 1000, 15), record("a", 1000, 15)},
      {"HugeSizeGivesWhatIsThere", header(20) + "hello" + record("a", 0x7FFFFFFF, 15),
       "hello" + record("a", 0x7FFFFFFF, 15)},
      {"NegativeOffset", header(20) + "hello" + record("a", 5, -1), ""},
      {"NegativeSize", header(20) + "hello" + record("a", -5, 15), ""},
      {"OffsetBeyondFile", header(20) + "hello" + record("a", 5, 1 << 30), ""},
      {"OffsetIsTheFileSize", header(20) + "hello" + record("a", 5, 31), ""},
  };
}

class PackEntry : public PackArchive, public ::testing::WithParamInterface<EntryCase> {};

// Opening must succeed first, because bad sizes and offsets are not checked until the entry is
// read.
TEST_P(PackEntry, ReadsWhatTheFileHolds) {
  ASSERT_TRUE(openBytes(GetParam().bytes));
  EXPECT_EQ(entry(QStringLiteral("a")), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Entries, PackEntry, ::testing::ValuesIn(entryCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The name asked for is lowered, Cyrillic included, but the stored one is not, so a stored
// "Capital.txt" can never be found. Separators and trailing blanks are compared as they are: "/"
// does not match "\".
TEST_F(PackArchive, LooksNamesUpInLowerCase) {
  const QByteArray lesson = platform::encodeCp1251(QStringLiteral("уроки\\урок1.htm"));
  ASSERT_TRUE(openBytes(archive({{"struct_main.txt", "main"}, {"Capital.txt", "never"}, {lesson, "урок"}})));
  EXPECT_EQ(FindPackEntry(QStringLiteral("Struct_Main.TXT")), 0);
  EXPECT_EQ(FindPackEntry(QStringLiteral("Capital.txt")), -1);
  EXPECT_EQ(FindPackEntry(QStringLiteral("capital.txt")), -1);
  EXPECT_EQ(FindPackEntry(QStringLiteral("УРОКИ\\Урок1.HTM")), 2);
  EXPECT_EQ(FindPackEntry(QStringLiteral("struct_main.txt ")), -1);
  EXPECT_EQ(FindPackEntry(QStringLiteral("уроки/урок1.htm")), -1);
}

// Of the two records for a.txt, index 2 is returned and not 0, so a later record overrides an
// earlier one of the same name.
TEST_F(PackArchive, TheRecordNearestTheEndWins) {
  ASSERT_TRUE(openBytes(archive({{"a.txt", "first"}, {"b.txt", "other"}, {"a.txt", "second"}})));
  EXPECT_EQ(FindPackEntry(QStringLiteral("A.txt")), 2);
  EXPECT_EQ(entry(QStringLiteral("a.txt")), QByteArray("second"));
}

// With one record, 0 is the sole valid index. Both -1, which FindPackEntry returns for an unknown
// name, and 1 leave the caller's buffer as it was.
TEST_F(PackArchive, ANegativeIndexReadsNothing) {
  ASSERT_TRUE(openBytes(archive({{"a", "x"}})));
  QByteArray bytes("untouched");
  ReadPackEntry(-1, bytes);
  ReadPackEntry(1, bytes);
  EXPECT_EQ(bytes, QByteArray("untouched"));
}

// Closing clears the records and the file name but keeps the base folder.
TEST_F(PackArchive, AClosedArchiveFindsNothing) {
  ASSERT_TRUE(openBytes(archive({{"a", "x"}})));
  ClosePack();
  EXPECT_EQ(FindPackEntry(QStringLiteral("a")), -1);
  EXPECT_EQ(DatPack.Count, 0);
  EXPECT_TRUE(DatPack.FileName.isEmpty());
  EXPECT_FALSE(DatPack.BaseDir.isEmpty());
}

// A path with no file fails before the open archive is touched, so its entries can still be read
// and no message is shown.
TEST_F(PackArchive, AMissingFileLeavesTheOpenArchiveOpen) {
  ASSERT_TRUE(openBytes(archive({{"a", "x"}})));
  EXPECT_FALSE(OpenPack(dir.filePath(QStringLiteral("missing.dat"))));
  EXPECT_EQ(entry(QStringLiteral("a")), QByteArray("x"));
  EXPECT_TRUE(dialogs->shown.empty());
}

// Nothing is merged: the first archive's names are gone and the count is that of the second alone.
TEST_F(PackArchive, AnotherArchiveReplacesTheOpenOne) {
  ASSERT_TRUE(openBytes(archive({{"a", "x"}})));
  ASSERT_TRUE(openBytes(archive({{"b", "y"}}), QStringLiteral("other.dat")));
  EXPECT_EQ(FindPackEntry(QStringLiteral("a")), -1);
  EXPECT_EQ(entry(QStringLiteral("b")), QByteArray("y"));
  EXPECT_EQ(DatPack.Count, 1);
}

// The path is the same both times, so this fails if OpenPack took an equal name to mean that
// nothing changed.
TEST_F(PackArchive, ReopeningTheSameArchiveReadsItAfresh) {
  ASSERT_TRUE(openBytes(archive({{"a", "x"}})));
  ASSERT_TRUE(openBytes(archive({{"a", "changed"}, {"b", "y"}})));
  EXPECT_EQ(DatPack.Count, 2);
  EXPECT_EQ(entry(QStringLiteral("a")), QByteArray("changed"));
}

// Unlike a missing file, an existing one that cannot be read as an archive costs the open archive:
// it is closed and not restored.
TEST_F(PackArchive, ABrokenArchiveClosesTheOpenOne) {
  ASSERT_TRUE(openBytes(archive({{"a", "x"}})));
  EXPECT_FALSE(openBytes(header(15), QStringLiteral("broken.dat")));
  EXPECT_EQ(FindPackEntry(QStringLiteral("a")), -1);
}

// Each byte is XORed with the same key, and doing that twice gives the byte back, so one function
// serves both directions. The length 8 is passed because the data starts with a zero byte, which
// would otherwise end the string at once.
TEST_F(PackArchive, UnscramblingIsItsOwnInverse) {
  const QByteArray plain("\x00\x01\xFF text", 8);
  QByteArray once, twice;
  UnscrambleStream(once, plain);
  UnscrambleStream(twice, once);
  EXPECT_EQ(once, scrambled(plain));
  EXPECT_EQ(twice, plain);
  EXPECT_EQ(PackKey, quint8(TAMIRON_PACK_KEY));
}

}  // namespace
