#include "app/Startup.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <functional>

#include "app/CommandLine.h"
#include "app/uMain.h"
#include "platform/Dialogs.h"
#include "platform/DiskFiles.h"
#include "platform/Environment.h"
#include "platform/Shell.h"
#include "resources/uPack.h"

namespace {

// Should the window never be painted (no screen to show it on), it is taken as it is.
constexpr int kScreenshotLatestMs = 10000;

// Runs `shoot` once, just after the first paint of `window` and all that paint
// brings with it (the children paint in the same pass).
class TFirstPaint : public QObject {
public:
  TFirstPaint(QWidget& window, std::function<void()> shoot) : shoot_(std::move(shoot)) {
    window.installEventFilter(this);
    QTimer::singleShot(kScreenshotLatestMs, this, [this] { Shoot(); });
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { Shoot(); });
    return QObject::eventFilter(watched, event);
  }

private:
  void Shoot() {
    if (!shoot_) return;
    const std::function<void()> shoot = std::move(shoot_);
    shoot_ = nullptr;
    shoot();
  }

  std::function<void()> shoot_;
};

bool HoldsTextbook() {
  const QString missing = MissingTextbook();
  if (missing.isEmpty()) return true;
  platform::dialogs().failure(missing);
  return false;
}

}  // namespace

std::optional<TStartOptions> ParseStartOptions(const QStringList& args, QString& error) {
  TStartOptions options;
  const std::optional<QStringList> positional =
      ReadArguments(args,
                    {{QStringLiteral("--dir"), [&](const QString& v) { options.Dir = v; }},
                     {QStringLiteral("--screenshot"), [&](const QString& v) { options.Screenshot = v; }}},
                    error);
  if (!positional) return std::nullopt;
  // Arguments beyond the second mean nothing; a launcher that passes more still starts us.
  if (positional->size() >= 2) options.ReturnProgram = positional->at(1);
  return options;
}

QString MissingTextbook() {
  if (platform::fileExistsOnDisk(AppDir() + QStringLiteral("interface.dat")) ||
      platform::fileExistsOnDisk(AppDir() + QStringLiteral("struct_main.txt")))
    return QString();
  return QStringLiteral("В папке %1 нет учебника: не найден файл interface.dat.")
      .arg(QDir::toNativeSeparators(QDir(AppDir()).absolutePath()));
}

bool EnterTextbookFolder(const QString& dir, QString& error) {
  if (!dir.isEmpty()) {
    if (!QFileInfo(dir).isDir()) {
      error = QStringLiteral("no such folder: ") + dir;
      return false;
    }
    platform::setProgramFolder(dir);
  }
  if (!QDir::setCurrent(AppDir())) {
    error = QStringLiteral("cannot enter ") + AppDir();
    return false;
  }
  return true;
}

QTranslator* InstallQtTranslations() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  // Qt's own folder, or one beside the program where a Windows build brings them.
  for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                QCoreApplication::applicationDirPath() + QStringLiteral("/translations")})
    if (translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator);
      return translator;
    }
  delete translator;
  return nullptr;
}

int RunTextbook(const TStartOptions& options) {
  InstallQtTranslations();
  QString error;
  // Named from where the program was started, before the textbook's folder is entered.
  const QString screenshot =
      options.Screenshot.isEmpty() ? QString() : QFileInfo(options.Screenshot).absoluteFilePath();
  if (!EnterTextbookFolder(options.Dir, error)) {
    PrintError(error);
    return 2;
  }
  if (screenshot.isEmpty()) {
    if (!HoldsTextbook()) return 1;
    TfrmMain main(options.ReturnProgram);
    main.show();
    return QApplication::exec();
  }
  // Nobody is there to answer a message: it goes to the error output instead; and
  // nobody to agree that a program of the textbook may start: nothing starts.
  platform::ScopedRecordingDialogs dialogs;
  platform::ScopedRecordingShell shell;
  if (!HoldsTextbook()) {
    PrintShownMessages(*dialogs);
    return 1;
  }
  TfrmMain main(options.ReturnProgram);
  int result = 0;
  const TFirstPaint firstPaint(main, [&] {
    if (!main.grab().save(screenshot)) {
      PrintError(QStringLiteral("cannot write ") + screenshot);
      result = 1;
    }
    QApplication::quit();
  });
  main.show();
  QApplication::exec();
  PrintShownMessages(*dialogs);
  return result;
}
