/*
 * Exercises RegistryKey, a key and value store kept in a registry.ini file inside a folder that is
 * set for the whole class. The fixture points that folder at a fresh temporary directory before a
 * test body runs and clears it afterwards, so the tests start from an empty store. Values are
 * written through one key object and read back through the same object, through another open
 * beside it, or through one opened later, which shows that key objects share the stored data. The
 * folder has to be set before a key is opened, because paths are looked up in whichever store is
 * current.
 */
#include "platform/Registry.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using platform::RegistryKey;

namespace {

// Three levels deep, so creating this key also has to create the two above it.
const QString kPath = QStringLiteral("Software\\Vor\\Brunsalvoxia");

class RegistryTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here makes googletest skip the test body, so no test writes to a store
    // without a folder.
    ASSERT_TRUE(store.isValid());
    RegistryKey::setStoreFolder(store.path());
  }
  // Runs before the member store is destroyed, so the static folder setting does not outlive the
  // directory it names.
  void TearDown() override { RegistryKey::setStoreFolder(QString()); }

  QTemporaryDir store;
};

TEST_F(RegistryTest, OpeningWithoutCreatingFailsOnAMissingKey) {
  RegistryKey key(kPath, false);
  EXPECT_FALSE(key.isOpen());
  EXPECT_FALSE(RegistryKey::keyExists(kPath));
  // A key that is not open reads nothing and writes nothing.
  key.writeString(QStringLiteral("EditHtml"), QStringLiteral("notepad"));
  EXPECT_FALSE(key.valueExists(QStringLiteral("EditHtml")));
  EXPECT_EQ(key.readString(QStringLiteral("EditHtml")), QString());
  // Asked again after the write above, which must not create the key as a side effect.
  EXPECT_FALSE(RegistryKey::keyExists(kPath));
}

TEST_F(RegistryTest, OpeningWithCreatingMakesTheKeyAndItsParents) {
  {
    // The inner scope ends the key's life before the checks, so they see what is stored and not
    // what an open object holds.
    RegistryKey key(kPath, true);
    EXPECT_TRUE(key.isOpen());
    EXPECT_FALSE(key.valueExists(QStringLiteral("pos_frmMain")));
  }
  EXPECT_TRUE(RegistryKey::keyExists(kPath));
  EXPECT_TRUE(RegistryKey::keyExists(QStringLiteral("Software\\Vor")));
  EXPECT_TRUE(RegistryKey(kPath, false).isOpen());
  EXPECT_FALSE(RegistryKey::keyExists(kPath + QStringLiteral("\\Deeper")));
}

TEST_F(RegistryTest, KeyPathsAreComparedWithoutRegardToCaseOrLeadingSeparator) {
  // The temporary key is gone at the end of the statement, so its value must be in the store by
  // then.
  RegistryKey(kPath, true).writeString(QStringLiteral("EditHtml"), QStringLiteral("editor.exe"));
  // The spellings differ by a leading separator, by case with a trailing separator, and by a
  // doubled separator with mixed case.
  for (const QString& spelling :
       {QStringLiteral("\\Software\\Vor\\Brunsalvoxia"), QStringLiteral("SOFTWARE\\vor\\BRUNSALVOXIA\\"),
        QStringLiteral("software\\\\Vor\\brunsalvoxia")}) {
    EXPECT_TRUE(RegistryKey::keyExists(spelling)) << spelling.toStdString();
    EXPECT_EQ(RegistryKey(spelling, false).readString(QStringLiteral("EditHtml")),
              QStringLiteral("editor.exe"))
        << spelling.toStdString();
  }
  // Cyrillic key names fold too.
  RegistryKey(QStringLiteral("Software\\Учебник"), true)
      .writeString(QStringLiteral("a"), QStringLiteral("1"));
  // Folding only A to Z would miss this key, as the two spellings differ in Cyrillic letters as
  // well.
  EXPECT_EQ(RegistryKey(QStringLiteral("SOFTWARE\\УЧЕБНИК"), false).readString(QStringLiteral("a")),
            QStringLiteral("1"));
  // Creating under another spelling opens the same key.
  RegistryKey(QStringLiteral("software\\VOR\\brunsalvoxia"), true)
      .writeString(QStringLiteral("ViewFlash"), QStringLiteral("player.exe"));
  EXPECT_EQ(RegistryKey(kPath, false).readString(QStringLiteral("ViewFlash")), QStringLiteral("player.exe"));
}

TEST_F(RegistryTest, ValueNamesAreComparedWithoutRegardToCase) {
  RegistryKey key(kPath, true);
  key.writeString(QStringLiteral("EditHtml"), QStringLiteral("first"));
  // Replaces the value written above instead of adding a second one, so either spelling now reads
  // "second".
  key.writeString(QStringLiteral("EDITHTML"), QStringLiteral("second"));
  EXPECT_TRUE(key.valueExists(QStringLiteral("edithtml")));
  EXPECT_EQ(key.readString(QStringLiteral("EditHtml")), QStringLiteral("second"));
  key.deleteValue(QStringLiteral("editHTML"));
  EXPECT_FALSE(key.valueExists(QStringLiteral("EditHtml")));
}

struct Text {
  const char* label;
  QString name;
  QString value;
};

// googletest finds this overload through the argument's namespace and prints the label; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const Text& t, std::ostream* os) {
  *os << t.label;
}

// RegistryTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RegistryRoundTripTest : public RegistryTest, public ::testing::WithParamInterface<Text> {};

TEST_P(RegistryRoundTripTest, ValuesReadBackExactlyAfterReopening) {
  RegistryKey(kPath, true).writeString(GetParam().name, GetParam().value);
  // Opened without creating, so this succeeds only if the write above stored the key as well.
  RegistryKey key(kPath, false);
  ASSERT_TRUE(key.isOpen());
  EXPECT_TRUE(key.valueExists(GetParam().name));
  EXPECT_EQ(key.readString(GetParam().name), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RegistryRoundTripTest,
    ::testing::Values(
        Text{"position", QStringLiteral("pos_frmMain"), QStringLiteral("10;20;640;480;0")},
        Text{"favourite", QStringLiteral("favorite_0"), QStringLiteral("Урок 1=lesson1.htm")},
        Text{"separators", QStringLiteral("favorite_1"), QStringLiteral("a=b;c#d*e\\f//g,h")},
        Text{"windows_path", QStringLiteral("EditHtml"), QStringLiteral("C:\\Program Files\\Ed\\ed.exe")},
        Text{"quotes_and_blanks", QStringLiteral("ViewFlash"), QStringLiteral(" \"player\" \"%1\" ")},
        Text{"line_breaks", QStringLiteral("text"), QStringLiteral("one\r\ntwo\tthree")},
        Text{"looks_like_a_variant", QStringLiteral("v"), QStringLiteral("@Variant(0)")},
        Text{"empty", QStringLiteral("empty"), QString()},
        Text{"cyrillic_name", QStringLiteral("избранное_0"), QStringLiteral("Ёлка=ёлка.htm")},
        Text{"comment_like", QStringLiteral("c"), QStringLiteral("; not a comment # nor this")}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RegistryTest, WritesReachTheStoreAtOnce) {
  RegistryKey key(kPath, true);
  key.writeString(QStringLiteral("favorite_0"), QStringLiteral("Урок=lesson.htm"));

  // A copy of the file, read by a settings object of its own, sees the value while the key is open.
  const QString copy = store.filePath(QStringLiteral("copy.ini"));
  // The copy has a path of its own because QSettings objects on the same file share their unsaved
  // changes within a process; reading the original could succeed with nothing written to disk.
  ASSERT_TRUE(QFile::copy(store.filePath(QStringLiteral("registry.ini")), copy));
  QSettings copied(copy, QSettings::IniFormat);
  // The backslashes of the key path appear as slashes in the settings file, with the value name as
  // the last part.
  EXPECT_EQ(copied.value(QStringLiteral("Software/Vor/Brunsalvoxia/favorite_0")).toString(),
            QStringLiteral("Урок=lesson.htm"));
}

TEST_F(RegistryTest, KeysOpenAtTheSameTimeLoseNoWrites) {
  RegistryKey first(kPath, true);
  // Opens without creating, so the key made by first must already be visible here.
  RegistryKey second(kPath, false);
  first.writeString(QStringLiteral("pos_frmMain"), QStringLiteral("1;2;3;4;0"));
  second.writeString(QStringLiteral("favorite_0"), QStringLiteral("A=a.htm"));
  // Each object reads what the other wrote after both were open, so neither may work on a snapshot
  // taken at opening.
  EXPECT_EQ(second.readString(QStringLiteral("pos_frmMain")), QStringLiteral("1;2;3;4;0"));
  EXPECT_EQ(first.readString(QStringLiteral("favorite_0")), QStringLiteral("A=a.htm"));

  RegistryKey reopened(kPath, false);
  EXPECT_EQ(reopened.readString(QStringLiteral("pos_frmMain")), QStringLiteral("1;2;3;4;0"));
  EXPECT_EQ(reopened.readString(QStringLiteral("favorite_0")), QStringLiteral("A=a.htm"));
}

TEST_F(RegistryTest, DeletingAValueLeavesTheOthersAndTheKey) {
  RegistryKey key(kPath, true);
  key.writeString(QStringLiteral("favorite_0"), QStringLiteral("A=a.htm"));
  key.writeString(QStringLiteral("favorite_1"), QStringLiteral("B=b.htm"));
  key.deleteValue(QStringLiteral("favorite_0"));
  key.deleteValue(QStringLiteral("favorite_7"));  // missing: nothing happens

  RegistryKey reopened(kPath, false);
  EXPECT_FALSE(reopened.valueExists(QStringLiteral("favorite_0")));
  // A missing value reads as an empty string, so only valueExists tells it from a stored empty
  // one.
  EXPECT_EQ(reopened.readString(QStringLiteral("favorite_0")), QString());
  EXPECT_EQ(reopened.readString(QStringLiteral("favorite_1")), QStringLiteral("B=b.htm"));

  reopened.deleteValue(QStringLiteral("favorite_1"));
  // The key outlives its last value.
  EXPECT_TRUE(RegistryKey::keyExists(kPath));
}

TEST_F(RegistryTest, KeysDoNotShareValues) {
  RegistryKey(QStringLiteral("Software\\First"), true)
      .writeString(QStringLiteral("pos_frm"), QStringLiteral("1"));
  RegistryKey(QStringLiteral("Software\\Second"), true)
      .writeString(QStringLiteral("pos_frm"), QStringLiteral("2"));
  // A value and a subkey of the same name live side by side.
  RegistryKey(QStringLiteral("Software"), true).writeString(QStringLiteral("First"), QStringLiteral("value"));

  EXPECT_EQ(RegistryKey(QStringLiteral("Software\\First"), false).readString(QStringLiteral("pos_frm")),
            QStringLiteral("1"));
  EXPECT_EQ(RegistryKey(QStringLiteral("Software\\Second"), false).readString(QStringLiteral("pos_frm")),
            QStringLiteral("2"));
  EXPECT_EQ(RegistryKey(QStringLiteral("Software"), false).readString(QStringLiteral("First")),
            QStringLiteral("value"));
  // The lookup does not descend: pos_frm exists only in the subkeys First and Second.
  EXPECT_FALSE(RegistryKey(QStringLiteral("Software"), false).valueExists(QStringLiteral("pos_frm")));
}

TEST_F(RegistryTest, EachStoreFolderHasItsOwnValues) {
  RegistryKey(kPath, true).writeString(QStringLiteral("pos_frm"), QStringLiteral("here"));
  QTemporaryDir other;
  // Keys opened from here on use the other folder, which has no registry data yet. The first
  // folder is set again before the last reads, and its value is still there.
  RegistryKey::setStoreFolder(other.path());
  EXPECT_FALSE(RegistryKey::keyExists(kPath));
  RegistryKey::setStoreFolder(store.path());
  EXPECT_EQ(RegistryKey(kPath, false).readString(QStringLiteral("pos_frm")), QStringLiteral("here"));
  EXPECT_TRUE(QFile::exists(store.filePath(QStringLiteral("registry.ini"))));
}

}  // namespace
