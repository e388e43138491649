#pragma once
// The main window on the demo textbook as the program runs it, with the user's
// folders and settings in a temporary home and every seam recording.
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "ScopedProgramFolders.h"
#include "TestSupport.h"
#include "app/uMain.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Printer.h"
#include "platform/Registry.h"
#include "platform/Shell.h"

namespace app_test {

class DemoMainWindow : public ::testing::Test {
protected:
  static QString demoFolder() { return testing_support::dataPath(QStringLiteral("../../content/demo")); }
  void SetUp() override {
    // As the program runs: without a journal its template is read from the current folder.
    QDir::setCurrent(demoFolder());
    main = std::make_unique<TfrmMain>(QStringLiteral("/opt/launcher"));
    main->show();
  }
  void TearDown() override {
    main.reset();
    QDir::setCurrent(startFolder);
  }

  const QString startFolder = QDir::currentPath();
  QTemporaryDir home;
  testing_support::ScopedProgramFolders folders{demoFolder(), home.path(), home.path()};
  platform::ScopedRecordingDialogs dialogs;
  platform::ScopedRecordingShell shell;
  platform::ScopedRecordingPrinter printer;
  std::unique_ptr<TfrmMain> main;
};

}  // namespace app_test
