#pragma once
// The main window on the demo textbook as the program runs it, with the user's
// folders and settings in a temporary home and every seam recording.
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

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
  void SetUp() override {
    const QString demo = testing_support::dataPath(QStringLiteral("../../content/demo"));
    platform::setProgramFolder(demo);
    // As the program runs: without a journal its template is read from the current folder.
    QDir::setCurrent(demo);
    platform::setUserHome(home.path());
    platform::RegistryKey::setStoreFolder(home.path());
    main = std::make_unique<TfrmMain>(QStringLiteral("/opt/launcher"));
    main->show();
  }
  void TearDown() override {
    main.reset();
    QDir::setCurrent(startFolder);
    platform::setProgramFolder(QString());
    platform::setUserHome(QString());
    platform::RegistryKey::setStoreFolder(QString());
  }

  const QString startFolder = QDir::currentPath();
  QTemporaryDir home;
  platform::ScopedRecordingDialogs dialogs;
  platform::ScopedRecordingShell shell;
  platform::ScopedRecordingPrinter printer;
  std::unique_ptr<TfrmMain> main;
};

}  // namespace app_test
