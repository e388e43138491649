// Resource names against the program's folder and against a base folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/Environment.h"
#include "resources/uPack.h"

namespace {

// Each test gets a new fixture object, and so its own temporary folder as the program folder. The
// setting is shared by the whole program, which is why TearDown clears it. That happens before the
// destructor of dir deletes the folder, so the setting does not outlive it.
class PackPaths : public ::testing::Test {
protected:
  void SetUp() override { platform::setProgramFolder(dir.path()); }
  void TearDown() override { platform::setProgramFolder(QString()); }
  QTemporaryDir dir;
};

// The trailing separator is a rule the other tests lean on: they build expected paths by appending
// a name straight to AppDir().
TEST_F(PackPaths, TheProgramFolderEndsWithASeparator) {
  EXPECT_EQ(AppDir(), QDir::toNativeSeparators(dir.path()) + QDir::separator());
}

// An empty name stays empty instead of turning into the folder itself. One leading backslash is
// dropped, and only one: a name starting with two keeps the second after the folder.
TEST_F(PackPaths, AppPathsAreTakenAgainstTheProgramFolder) {
  const struct {
    QString name, expected;
  } cases[] = {
      {QString(), QString()},
      {QStringLiteral("C:\\Other\\a.htm"), QStringLiteral("C:\\Other\\a.htm")},
      {QStringLiteral("content\\a.htm"), AppDir() + QStringLiteral("content\\a.htm")},
      {QStringLiteral("\\content\\a.htm"), AppDir() + QStringLiteral("content\\a.htm")},
      {QStringLiteral("\\\\twice"), AppDir() + QStringLiteral("\\twice")},
#ifndef Q_OS_WIN
      {QStringLiteral("/usr/share/a.htm"), QStringLiteral("/usr/share/a.htm")},
#endif
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveAppPath(c.name), c.expected) << c.name.toStdString();
}

struct ResolveCase {
  QString path, base, expected;
};

TEST_F(PackPaths, ParentStepsClimbTheBaseFolder) {
  const ResolveCase cases[] = {
      {QStringLiteral("../x.txt"), QStringLiteral("C:\\A\\B\\"), QStringLiteral("C:\\A\\x.txt")},
      {QStringLiteral("..\\..\\img\\a.bmp"), QStringLiteral("C:\\A\\B\\C\\"),
       QStringLiteral("C:\\A\\img\\a.bmp")},
      {QStringLiteral("a\\..\\b"), QStringLiteral("C:\\A\\B\\"), QStringLiteral("C:\\A\\b")},
      {QStringLiteral("a\\..\\b\\..\\"), QStringLiteral("C:\\A\\B\\"), QStringLiteral("C:\\A\\b\\")},
      {QStringLiteral("..\\"), QStringLiteral("C:\\A\\B\\"), QStringLiteral("C:\\A\\B\\")},
      {QStringLiteral("..\\..\\..\\..\\x"), QStringLiteral("C:\\A\\"), QStringLiteral("C:\\x")},
      {QStringLiteral("img/a.gif"), QStringLiteral("C:\\A"), QStringLiteral("C:\\A\\img\\a.gif")},
      {QStringLiteral("D:\\y.txt"), QStringLiteral("C:\\A\\"), QStringLiteral("D:\\y.txt")},
      {QString(), QStringLiteral("C:\\A\\"), QString()},
      {QStringLiteral("../x.txt"), QStringLiteral("/home/u/app/"), QStringLiteral("/home/u/x.txt")},
      {QStringLiteral("../../../x"), QStringLiteral("/home/"), QStringLiteral("/x")},
      {QStringLiteral("img\\a.gif"), QStringLiteral("/srv/book"), QStringLiteral("/srv/book/img\\a.gif")},
#ifndef Q_OS_WIN
      {QStringLiteral("/etc/x"), QStringLiteral("/home/u/"), QStringLiteral("/etc/x")},
#endif
  };
  for (const ResolveCase& c : cases)
    EXPECT_EQ(ResolvePath(c.path, c.base), c.expected)
        << c.path.toStdString() << " against " << c.base.toStdString();
}

// The expected value is the one ResolveAppPath gives for such a name.
TEST_F(PackPaths, AnEmptyBaseIsTheProgramFolder) {
  EXPECT_EQ(ResolvePath(QStringLiteral("a\\b.txt"), QString()), AppDir() + QStringLiteral("a\\b.txt"));
}

TEST_F(PackPaths, OnlyNamesUnderTheBaseLoseIt) {
  const struct {
    QString name, base, expected;
  } cases[] = {
      {QStringLiteral("C:\\App\\img\\a.bmp"), QStringLiteral("C:\\App\\"), QStringLiteral("img\\a.bmp")},
      {QStringLiteral("c:\\app\\img\\a.bmp"), QStringLiteral("C:\\App\\"), QStringLiteral("img\\a.bmp")},
      {QStringLiteral("C:/App/img/a.bmp"), QStringLiteral("C:\\App\\"), QStringLiteral("img/a.bmp")},
      {QStringLiteral("D:\\Xyz\\struct_main.txt"), QStringLiteral("C:\\App\\"),
       QStringLiteral("D:\\Xyz\\struct_main.txt")},
      {QStringLiteral("img\\a.bmp"), QStringLiteral("C:\\App\\"), QStringLiteral("img\\a.bmp")},
      {QStringLiteral("C:\\Ap"), QStringLiteral("C:\\App\\"), QStringLiteral("C:\\Ap")},
      {QStringLiteral("C:\\App\\"), QStringLiteral("C:\\App\\"), QString()},
      {QStringLiteral("C:\\App\\a"), QString(), QStringLiteral("C:\\App\\a")},
      {QString(), QStringLiteral("C:\\App\\"), QString()},
#ifndef Q_OS_WIN
      {QStringLiteral("/home/u/app/x.txt"), QStringLiteral("/home/u/app/"), QStringLiteral("x.txt")},
      {QStringLiteral("/home/u/doc/x.txt"), QStringLiteral("/home/u/app/"),
       QStringLiteral("/home/u/doc/x.txt")},
#endif
  };
  // EXPECT lets the loop go on after a wrong row, and the streamed name and base tell which row it
  // was.
  for (const auto& c : cases)
    EXPECT_EQ(StripBaseDir(c.name, c.base), c.expected)
        << c.name.toStdString() << " under " << c.base.toStdString();
}

}  // namespace
