#include "FuzzHarness.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace fuzz {

namespace {

void CopyFolder(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::copy(file, target);
  }
}

}  // namespace

QApplication& Application() {
  static int argc = 1;
  static char name[] = "tamiron-fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: libFuzzer ends its jobs with exit(), and Qt torn down among the
  // other statics would crash there, which would count as a finding.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

Harness::Harness(const QString& seedTextbook)
    : app_(Application()), closeModals_([](TSkForm& form) { form.close(); }) {
  if (!seedTextbook.isEmpty()) CopyFolder(seedTextbook, book_.path());
  QDir::setCurrent(book_.path());
}

void Harness::Write(const QString& relative, const QByteArray& bytes) const {
  const QString path = book_.filePath(relative);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

void Harness::Forget() {
  dialogs_->shown.clear();
  shell_->calls.clear();
  printer_->jobs.clear();
}

}  // namespace fuzz
