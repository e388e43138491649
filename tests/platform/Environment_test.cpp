/*
 * Checks where the program and the user's data are said to live, first by default and then after a
 * test chooses other folders. The choices are process-wide settings, so the fixture clears them
 * after each test. Real temporary folders are used, since one of the calls has to create a folder.
 */
#include "platform/Environment.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Gives the expected form of a folder: native separators and one at the end, which
// QTemporaryDir::path() lacks.
QString withSeparator(const QString& folder) {
  return QDir::toNativeSeparators(folder) + QDir::separator();
}

class EnvironmentTest : public ::testing::Test {
protected:
  void TearDown() override {
    // An empty name withdraws the choice and brings the default back.
    platform::setProgramFolder(QString());
    platform::setUserHome(QString());
  }
  QTemporaryDir dir;
};

TEST_F(EnvironmentTest, TheProgramFolderIsTheExecutablesUnlessChosen) {
  EXPECT_EQ(platform::programFolder(), withSeparator(QCoreApplication::applicationDirPath()));
  EXPECT_EQ(platform::programFile(), QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));

  platform::setProgramFolder(dir.path());
  EXPECT_EQ(platform::programFolder(), withSeparator(dir.path()));
  // A trailing slash in the choice must not lead to a doubled separator.
  platform::setProgramFolder(dir.path() + QStringLiteral("/"));
  EXPECT_EQ(platform::programFolder(), withSeparator(dir.path()));

  platform::setProgramFolder(QString());
  EXPECT_EQ(platform::programFolder(), withSeparator(QCoreApplication::applicationDirPath()));
}

TEST_F(EnvironmentTest, ARelativeProgramFolderIsMadeAbsolute) {
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  QDir().mkdir(QStringLiteral("book"));
  platform::setProgramFolder(QStringLiteral("book"));
  // Restored before the folder is read, so the name must have been resolved when it was set.
  QDir::setCurrent(previous);
  EXPECT_EQ(platform::programFolder(), withSeparator(QDir(dir.path()).filePath(QStringLiteral("book"))));
}

TEST_F(EnvironmentTest, TheUserHomeMovesTheUsersFolders) {
  EXPECT_EQ(platform::userHome(), QString());
  platform::setUserHome(dir.path());
  EXPECT_EQ(platform::userHome(), dir.path());
  EXPECT_EQ(platform::userDataFolder(), QDir::toNativeSeparators(dir.path()));

  // Nothing in the test makes this subfolder, so it has to exist as a result of the calls.
  const QString programData = platform::programDataFolder();
  EXPECT_EQ(programData, withSeparator(QDir(dir.path()).filePath(QStringLiteral("tamiron"))));
  EXPECT_TRUE(QFileInfo(programData).isDir());

  platform::setUserHome(QString());
  EXPECT_EQ(platform::userHome(), QString());
#ifndef Q_OS_WIN
  EXPECT_EQ(platform::userDataFolder(),
            QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
#endif
}

}  // namespace
