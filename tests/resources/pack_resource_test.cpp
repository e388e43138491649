// Reading resources by name: the pack first, then the disk, as bytes, text, lines,
// pictures and INI files.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>

#include "PackBytes.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/TextCodec.h"
#include "resources/uIniFiles.h"
#include "resources/uPack.h"
#include "support/TestSupport.h"

using namespace pack_bytes;
using Kind = platform::RecordingDialogs::Kind;

namespace {

// The tests compare whole messages, so the CR LF and the name, spelled as the caller asked for it,
// must match exactly.
QString notFound(const QString& name) {
  return QStringLiteral("Не найден файл \r\n") + name;
}

// Encodes a picture in memory, so no image files are needed beside the tests. The uneven size of 3
// by 2 lets a test recognise a decoded picture and would show swapped sides.
QByteArray picture(const char* format) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// The open pack, its aliases and the program folder are global state shared by all tests in the
// process. The fixture sets the folder up front, and each test opens its own archive when it needs
// one.
class Resources : public ::testing::Test {
protected:
  void SetUp() override { platform::setProgramFolder(dir.path()); }
  // Aliases are dropped as well as the pack, since a rename left behind would change lookups in a
  // later test.
  void TearDown() override {
    ClosePack();
    DatPack.Aliases.reset();
    platform::setProgramFolder(QString());
  }
  // Returns the full path of the written file, which openPack hands on to OpenPack.
  QString write(const QString& relative, const QByteArray& bytes) {
    return testing_support::writeFile(dir, relative, bytes);
  }
  // The archive is written into the program folder, so here the archive's folder and the program
  // folder are the same. A failed ASSERT leaves only this helper; the calling test runs on and
  // reports further failures.
  void openPack(const std::vector<Entry>& entries) {
    ASSERT_TRUE(OpenPack(write(QStringLiteral("interface.dat"), archive(entries))));
  }
  // Drops the result of LoadResource, so a missing resource and an empty one look alike here.
  // Tests that must tell them apart call LoadResource themselves.
  QByteArray load(const QString& name) {
    QByteArray bytes;
    LoadResource(name, bytes);
    return bytes;
  }
  // Ends with a separator, so names can be appended directly.
  QString base() const { return platform::programFolder(); }

  QTemporaryDir dir;
  platform::ScopedRecordingDialogs dialogs;
};

// The same name exists in both places with different bytes, so the result shows which was read.
// The request also differs in case from the entry.
TEST_F(Resources, ThePackWinsOverTheDisk) {
  write(QStringLiteral("options.txt"), "disk");
  openPack({{"options.txt", "pack"}});
  EXPECT_EQ(load(QStringLiteral("Options.TXT")), QByteArray("pack"));
  EXPECT_TRUE(dialogs->shown.empty());
}

// The third field of the entry asks for a scrambled one; the other tests leave it out. The
// non-ASCII text also checks bytes above 127.
TEST_F(Resources, ScrambledEntriesComeBackPlain) {
  openPack({{"content\\a.htm", "<p>урок</p>", 1}});
  EXPECT_EQ(load(QStringLiteral("content\\A.htm")), QByteArray("<p>урок</p>"));
}

// Every part of the path is written in another case than on disk, folders included, and both kinds
// of slash are tried. On a case-sensitive file system this passes only if each level is searched
// ignoring case.
TEST_F(Resources, NamesMissingFromThePackComeFromTheDiskWhateverTheirCase) {
  write(QStringLiteral("Content/IMG/Pic.GIF"), "gif");
  openPack({{"other.txt", "x"}});
  EXPECT_EQ(load(QStringLiteral("content\\img\\pic.gif")), QByteArray("gif"));
  EXPECT_EQ(load(QStringLiteral("CONTENT/Img/PIC.gif")), QByteArray("gif"));
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(Resources, AMissingResourceIsEmptyAndReportedAtEachLoad) {
  openPack({{"a.txt", "x"}});
  // Starts with old content to prove that a failed load clears the caller's buffer instead of
  // leaving it.
  QByteArray bytes("old");
  EXPECT_FALSE(LoadResource(QStringLiteral("Content\\Missing.htm"), bytes));
  EXPECT_TRUE(bytes.isEmpty());
  load(QStringLiteral("Content\\Missing.htm"));
  // Two loads of the same name give two messages: a miss is not remembered. The name is shown with
  // the caller's spelling.
  EXPECT_EQ(dialogs->texts(Kind::Message), QStringList(2, notFound(QStringLiteral("Content\\Missing.htm"))));
}

// An empty name counts as nothing asked for, unlike a name that cannot be found, so the user is
// not told.
TEST_F(Resources, AnEmptyNameIsEmptyWithoutAMessage) {
  openPack({{"a.txt", "x"}});
  EXPECT_TRUE(load(QString()).isEmpty());
  EXPECT_TRUE(dialogs->shown.empty());
}

// Found or missing is told by the returned bool, not by the size: an entry of zero bytes gives
// true and no message.
TEST_F(Resources, AnEmptyEntryIsFound) {
  openPack({{"empty.txt", ""}});
  QByteArray bytes;
  EXPECT_TRUE(LoadResource(QStringLiteral("empty.txt"), bytes));
  EXPECT_TRUE(dialogs->shown.empty());
}

// The archive's folder is cut off the front before the pack is searched, and the remaining
// IMG\a.bmp then matches img\a.bmp ignoring case.
TEST_F(Resources, AnAbsoluteNameUnderTheArchivesFolderIsLookedUpRelative) {
  openPack({{"img\\a.bmp", "pack"}});
  EXPECT_EQ(load(base() + QStringLiteral("IMG\\a.bmp")), QByteArray("pack"));
}

TEST_F(Resources, AnAbsoluteNameElsewhereIsNeitherTakenForAPackEntryNorRead) {
  // As long as the archive's folder, so that its tail would name a pack entry.
  QTemporaryDir elsewhere;
  const QString outside = testing_support::writeFile(elsewhere, QStringLiteral("img/a.bmp"), "disk");
  // The 9 is the length of img/a.bmp. If the two folders differed in length, cutting the name by
  // the length of the base would not leave a pack entry's name, and the test would pass without
  // checking anything.
  ASSERT_EQ(outside.size(), base().size() + 9);
  openPack({{"img/a.bmp", "pack"}});
  EXPECT_EQ(load(outside), QByteArray());
  // The file exists on disk, yet it is refused because of its place, with a message other than the
  // one for a missing file.
  EXPECT_EQ(dialogs->texts(Kind::Message),
            QStringList{QStringLiteral("Файл вне папки учебника не читается\r\n") + outside});
}

// The name before the equals sign is matched ignoring case. An alias with nothing after the sign
// does not rename to an empty name: blank.txt is still looked up as itself and comes from the
// disk. The lines are appended after openPack because the previous TearDown reset the list.
TEST_F(Resources, AliasesRenameBeforeTheLookup) {
  openPack({{"new.txt", "renamed"}});
  DatPack.Aliases->append(QStringLiteral("old.txt=new.txt"));
  DatPack.Aliases->append(QStringLiteral("blank.txt="));
  write(QStringLiteral("blank.txt"), "disk");
  EXPECT_EQ(load(QStringLiteral("OLD.txt")), QByteArray("renamed"));
  EXPECT_EQ(load(QStringLiteral("blank.txt")), QByteArray("disk"));
}

TEST_F(Resources, BeforeAnyArchiveResourcesComeFromTheProgramFolder) {
  // Recreates the state before any OpenPack, whatever earlier tests left in BaseDir.
  DatPack.BaseDir.clear();
  write(QStringLiteral("struct_main.txt"), "disk");
  EXPECT_EQ(load(QStringLiteral("Struct_Main.txt")), QByteArray("disk"));
}

// OpenPack returns false for the missing archive but still leaves BaseDir at the program folder,
// so loading from disk goes on working.
TEST_F(Resources, AFailedOpenStillTakesNamesAgainstTheProgramFolder) {
  write(QStringLiteral("options.txt"), "disk");
  EXPECT_FALSE(OpenPack(dir.filePath(QStringLiteral("missing.dat"))));
  EXPECT_EQ(DatPack.BaseDir, base());
  EXPECT_EQ(load(QStringLiteral("options.txt")), QByteArray("disk"));
}

// The archive lies in a second folder while the program folder stays at dir. Finding the file
// shows that the disk search follows the archive and not the program.
TEST_F(Resources, TheDiskFallBackLooksBesideTheArchive) {
  QTemporaryDir textbook;
  testing_support::writeFile(textbook, QStringLiteral("content/a.htm"), "beside");
  ASSERT_TRUE(
      OpenPack(testing_support::writeFile(textbook, QStringLiteral("interface.dat"), archive({{"x", ""}}))));
  EXPECT_EQ(load(QStringLiteral("content\\a.htm")), QByteArray("beside"));
}

// A reader can start at once without seeking back. A TPack built from a missing name is an empty
// stream, so its size must be checked where that matters.
TEST_F(Resources, AStreamHoldsTheResourceAtPositionZero) {
  openPack({{"a.txt", "hello"}});
  const std::unique_ptr<TPack> pack = LoadResourceStream(QStringLiteral("a.txt"));
  EXPECT_EQ(pack->pos(), 0);
  EXPECT_EQ(pack->size(), 5);
  EXPECT_EQ(pack->readAll(), QByteArray("hello"));
  const TPack missing(QStringLiteral("none.txt"));
  EXPECT_EQ(missing.size(), 0);
}

struct TextCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores, as GoogleTest demands.
  const char* name;
  QByteArray bytes;
  QString param;
  QString expected;
};

// Only CR followed by LF counts as one break. In c, LF, CR, d there are two, which gives an empty
// line between c and d. Bytes without a UTF-8 mark are read as CP1251, and the mark itself is not
// part of the text. The parameter is put in without being searched again: %s with the parameter
// %s%s gives %s%s. An empty resource stays empty and gains no line end.
std::vector<TextCase> textCases() {
  return {
      {"NoFinalBreak", "one\r\ntwo", QString(), QStringLiteral("one\r\ntwo\r\n")},
      {"FinalBreakKept", "one\r\n", QString(), QStringLiteral("one\r\n")},
      {"LoneCrAndLf", "a\rb\nc\n\rd", QString(), QStringLiteral("a\r\nb\r\nc\r\n\r\nd\r\n")},
      {"Cp1251", platform::encodeCp1251(QStringLiteral("Урок")), QString(), QStringLiteral("Урок\r\n")},
      {"Utf8WithMark", "\xEF\xBB\xBF" + QStringLiteral("Урок").toUtf8(), QString(),
       QStringLiteral("Урок\r\n")},
      {"ParamReplacesEitherCase", "<img src=\"%s\"> %S", QStringLiteral("a.gif"),
       QStringLiteral("<img src=\"a.gif\"> a.gif\r\n")},
      {"EmptyParamKeepsThePlaceholder", "x=%s", QString(), QStringLiteral("x=%s\r\n")},
      {"ParamIsNotScannedAgain", "%s", QStringLiteral("%s%s"), QStringLiteral("%s%s\r\n")},
      {"Empty", "", QString(), QString()},
  };
}

// Resources already derives from Test, so only the parameter interface is added. TestWithParam
// would bring in Test a second time.
class ResourceText : public Resources, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ResourceText, EndsEveryLineWithCrLf) {
  openPack({{"t.txt", GetParam().bytes}});
  EXPECT_EQ(LoadResourceText(QStringLiteral("t.txt"), GetParam().param), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ResourceText, ::testing::ValuesIn(textCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A blank line between others is kept as an empty string, so positions in the list match lines of
// the resource. A missing list is empty and reported once.
TEST_F(Resources, ListsHoldTheLines) {
  openPack({{"list.txt", "a\r\n\r\nb\nc"}});
  EXPECT_EQ(LoadResourceList(QStringLiteral("list.txt")), (QStringList{"a", "", "b", "c"}));
  EXPECT_TRUE(LoadResourceList(QStringLiteral("none.txt")).isEmpty());
  EXPECT_EQ(dialogs->texts(Kind::Message), QStringList{notFound(QStringLiteral("none.txt"))});
}

// The extension picks the decoder, ignoring case, and a name without one is taken as JPEG. In
// dot.in\folder the dot belongs to the folder part, so that name has no extension.
TEST_F(Resources, BitmapsDecodeByTheirExtension) {
  openPack({{"a.bmp", picture("BMP")},
            {"b.jpg", picture("JPEG")},
            {"c.jpeg", picture("JPEG")},
            {"noext", picture("JPEG")},
            {"d.bmp", picture("JPEG")},
            {"dot.in\\folder", picture("JPEG")}});
  for (const QString name : {"A.BMP", "b.jpg", "c.jpeg", "noext", "dot.in\\folder"}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(LoadResourceBitmap(name).size(), QSize(3, 2));
  }
  // The bytes are a valid JPEG, so the null picture shows that the content is not used to guess
  // another format.
  EXPECT_TRUE(LoadResourceBitmap(QStringLiteral("d.bmp")).isNull());
}

// One message only: the failed load is reported, and the null picture that follows adds nothing.
TEST_F(Resources, AMissingBitmapIsNullAndReported) {
  openPack({{"a.txt", "x"}});
  EXPECT_TRUE(LoadResourceBitmap(QStringLiteral("none.jpg")).isNull());
  EXPECT_EQ(dialogs->texts(Kind::Message).size(), 1);
}

// Aliases are not applied here: old.txt does not exist although loading it would give new.txt. A
// leading backslash is ignored, and an absolute name under the base is found in the pack as well
// as on the disk.
TEST_F(Resources, ExistenceAsksThePackThenTheDiskSilently) {
  write(QStringLiteral("Disk/Only.txt"), "d");
  openPack({{"in\\pack.txt", "p"}, {"new.txt", "n"}});
  DatPack.Aliases->append(QStringLiteral("old.txt=new.txt"));
  const struct {
    QString name;
    bool exists;
  } cases[] = {
      {QString(), false},
      {QStringLiteral("In\\Pack.txt"), true},
      {QStringLiteral("disk\\only.txt"), true},
      {QStringLiteral("\\disk\\only.txt"), true},
      {QStringLiteral("missing.txt"), false},
      {QStringLiteral("old.txt"), false},
      {base() + QStringLiteral("in\\pack.txt"), true},
      {base() + QStringLiteral("Disk/Only.txt"), true},
      {base() + QStringLiteral("missing.txt"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(ResourceExists(c.name), c.exists);
  }
  EXPECT_TRUE(dialogs->shown.empty());
}

// Section and key are matched ignoring case, in Cyrillic too, and blanks around the equals sign
// are not part of the value. A missing file gives an object without sections and a message, not an
// exception.
TEST_F(Resources, IniFilesComeFromThePack) {
  openPack({{"struct_main.txt", platform::encodeCp1251(QStringLiteral("[Форма]\r\ntype = form\r\n"))}});
  const TPakIniFile ini(QStringLiteral("Struct_Main.txt"));
  EXPECT_EQ(ini.ReadString(QStringLiteral("форма"), QStringLiteral("TYPE")), QStringLiteral("form"));
  const TPakIniFile missing(QStringLiteral("struct_none.txt"));
  EXPECT_TRUE(missing.ReadSections().isEmpty());
  EXPECT_EQ(dialogs->texts(Kind::Message), QStringList{notFound(QStringLiteral("struct_none.txt"))});
}

}  // namespace
