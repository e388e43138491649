// Services of the operating system, reached through the platform seams.
#include <gtest/gtest.h>

#include <QDir>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "resources/SystemUtils.h"

using Kind = platform::RecordingDialogs::Kind;

namespace {

// Checks the operating-system helpers mostly through recorders: a scoped printer, dialog or shell
// recorder stands in for the platform within one test, the helper runs, and the recorder's lists
// are compared afterwards. Placement, drive and JPEG checks work on real Qt objects instead. The
// user's home and the skinned message handler outlive a test, so the test that sets one also puts
// it back before it ends.
TEST(FormPlacement, JoinsStateAndGeometry) {
  QWidget form;
  form.setGeometry(10, 20, 300, 200);
  EXPECT_EQ(FormPlacement(&form), QStringLiteral("0#10#20#300#200"));
  // The size of a maximized window depends on the window system, so only the state prefix and the
  // count of five fields are checked.
  form.showMaximized();
  EXPECT_TRUE(FormPlacement(&form).startsWith(QStringLiteral("1#")));
  EXPECT_EQ(FormPlacement(&form).split(QLatin1Char('#')).size(), 5);
}

TEST(DriveKind, NamesRamDisksAndUnknownDrives) {
  EXPECT_EQ(DriveKind(QStringLiteral("Q")), -1);
  EXPECT_EQ(DriveKind(QString()), -1);
  EXPECT_EQ(DriveKind(QStringLiteral("/no/such/folder/anywhere")), -1);
  const QStorageInfo shm(QStringLiteral("/dev/shm"));
  // A machine without a tmpfs mount at /dev/shm skips the last check; the three -1 checks above
  // have already run.
  if (shm.fileSystemType() != "tmpfs") GTEST_SKIP() << "/dev/shm is not a RAM disk here";
  EXPECT_EQ(DriveKind(QStringLiteral("/dev/shm")), 4);
}

TEST(DriveKind, TheProgramIsNotOnACdHere) {
  // Only the value 1 is ruled out, because which other kind holds the program depends on the
  // machine.
  EXPECT_NE(ProgramDriveKind(), 1);
}

TEST(Folders, SpecialFolderGivesTheUsersDataFolder) {
  QTemporaryDir home;
  platform::setUserHome(home.path());
  EXPECT_EQ(SpecialFolder(CSIDL_APPDATA), QDir::toNativeSeparators(home.path()));
  EXPECT_EQ(SpecialFolder(0x0005), QString());
  EXPECT_EQ(WindowsDir(), platform::programDataFolder());
  EXPECT_TRUE(WindowsDir().endsWith(QDir::separator()));
  // The temporary folder is deleted when home goes out of scope, so the setting must not go on
  // naming it in later tests.
  platform::setUserHome(QString());
}

TEST(Printers, NoPrinterShowsTheMessageOnlyWithoutAPrinter) {
  platform::ScopedRecordingPrinter printer;
  platform::ScopedRecordingDialogs dialogs;
  EXPECT_EQ(DefaultPrinter(), QStringLiteral("Test Printer"));
  EXPECT_FALSE(NoPrinter(QStringLiteral("Нет принтера")));
  printer->name.clear();
  // An empty message keeps the dialog away, while the result still reports that there is no
  // printer.
  EXPECT_TRUE(NoPrinter(QString()));
  EXPECT_TRUE(dialogs->shown.empty());
  EXPECT_TRUE(NoPrinter(QStringLiteral("Нет принтера")));
  EXPECT_EQ(dialogs->texts(Kind::Message), QStringList{"Нет принтера"});
}

TEST(Printers, TheSkinnedHandlerTakesTheMessageOnceInstalled) {
  platform::ScopedRecordingPrinter printer;
  platform::ScopedRecordingDialogs dialogs;
  printer->name.clear();
  QStringList skinned;
  SetSkinnedMessageHandler([&](const QString& text) { skinned << text; });
  EXPECT_TRUE(NoPrinter(QStringLiteral("Нет принтера")));
  // The handler captures skinned by reference, so it has to be removed before the list goes out of
  // scope.
  SetSkinnedMessageHandler(nullptr);
  EXPECT_EQ(skinned, QStringList{"Нет принтера"});
  EXPECT_TRUE(dialogs->shown.empty());
}

TEST(Shell, WallpaperAndOpenGoThroughTheShell) {
  platform::ScopedRecordingShell shell;
  SetWallpaper(QStringLiteral("/tmp/wallp.bmp"), false);
  EXPECT_TRUE(ShellOpen(QStringLiteral("book.pdf"), QString(), QStringLiteral("open")));
  // From here the recorder reports failure, and ShellOpen must hand that on. The call is still
  // recorded, which makes three calls in all.
  shell->result = false;
  EXPECT_FALSE(ShellOpen(QStringLiteral("edit.exe"), QStringLiteral("a b"), QStringLiteral("edit")));
  // ASSERT stops the test here, because the lines below index calls up to 2.
  ASSERT_EQ(shell->calls.size(), 3u);
  EXPECT_EQ(shell->calls[0].what, QStringLiteral("wallpaper"));
  EXPECT_EQ(shell->calls[0].file, QStringLiteral("/tmp/wallp.bmp"));
  EXPECT_EQ(shell->calls[0].params, QStringLiteral("0"));
  EXPECT_EQ(shell->calls[2].file, QStringLiteral("edit.exe"));
  EXPECT_EQ(shell->calls[2].params, QStringLiteral("a b"));
  EXPECT_EQ(shell->calls[2].verb, QStringLiteral("edit"));
  EXPECT_TRUE(shell->calls[2].workDir.isEmpty());
}

TEST(Jpeg, CompressesAtTheGivenQuality) {
  QImage picture(64, 48, QImage::Format_RGB32);
  // Varied pixels give the encoder detail to drop; a flat picture could come out almost equally
  // large at both qualities. The factors keep the channels within a byte: 63 * 4 = 252 and 47 * 5
  // = 235.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
  const QByteArray fine = BitmapToJpeg(picture, 95);
  const QByteArray coarse = BitmapToJpeg(picture, 5);
  EXPECT_TRUE(fine.startsWith("\xFF\xD8"));
  EXPECT_LT(coarse.size(), fine.size());
  EXPECT_EQ(QImage::fromData(fine, "JPEG").size(), picture.size());
  EXPECT_TRUE(BitmapToJpeg(QImage(), 80).isEmpty());
}

}  // namespace
