#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/DiskFiles.h"

#ifdef Q_OS_WIN
#include <shellapi.h>
#include <windows.h>
#endif

namespace platform {

namespace {

std::unique_ptr<Shell>& current() {
  static std::unique_ptr<Shell> s = std::make_unique<QtShell>();
  return s;
}

QUrl documentUrl(const QString& file) {
  if (file.contains(QStringLiteral("://"))) return QUrl(file);
  const QString found = findOnDisk(file);
  return QUrl::fromLocalFile(found.isEmpty() ? toQtSeparators(file) : found);
}

}  // namespace

Shell& shell() {
  return *current();
}

std::unique_ptr<Shell> installShell(std::unique_ptr<Shell> s) {
  std::swap(current(), s);
  return s;
}

bool QtShell::open(const QString& file, const QString& params, const QString& verb, const QString& workDir) {
  if (file.isEmpty()) return false;
#ifdef Q_OS_WIN
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, reinterpret_cast<LPCWSTR>(verb.utf16()), reinterpret_cast<LPCWSTR>(file.utf16()),
                    params.isEmpty() ? nullptr : reinterpret_cast<LPCWSTR>(params.utf16()),
                    workDir.isEmpty() ? nullptr : reinterpret_cast<LPCWSTR>(workDir.utf16()), SW_SHOW));
  return result > 32;
#else
  Q_UNUSED(verb);
  const QString found = findOnDisk(file);
  const QFileInfo info(found);
  if (!found.isEmpty() && info.isFile() && info.isExecutable()) {
    const QString dir = workDir.isEmpty() ? QString() : findOnDisk(workDir);
    return QProcess::startDetached(found, QProcess::splitCommand(params), dir);
  }
  // Documents open in their associated program; there is no separate "edit" verb here.
  return QDesktopServices::openUrl(documentUrl(file));
#endif
}

bool QtShell::setWallpaper(const QString& file, bool tile) {
#ifdef Q_OS_WIN
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                      nullptr) == ERROR_SUCCESS) {
    const std::wstring path = file.toStdWString();
    const std::wstring tiled = tile ? L"1" : L"0";
    RegSetValueExW(key, L"Wallpaper", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                   DWORD((path.size() + 1) * sizeof(wchar_t)));
    RegSetValueExW(key, L"TileWallpaper", 0, REG_SZ, reinterpret_cast<const BYTE*>(tiled.c_str()),
                   DWORD((tiled.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
  return SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, nullptr, SPIF_SENDCHANGE) != 0;
#else
  // GNOME and its relatives keep the wallpaper in gsettings; other desktops have no common tool.
  const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
  if (gsettings.isEmpty()) return false;
  const QString uri = QUrl::fromLocalFile(findOnDisk(file)).toString();
  const QString schema = QStringLiteral("org.gnome.desktop.background");
  const bool set =
      QProcess::execute(gsettings, {QStringLiteral("set"), schema, QStringLiteral("picture-uri"), uri}) == 0;
  QProcess::execute(gsettings, {QStringLiteral("set"), schema, QStringLiteral("picture-options"),
                                tile ? QStringLiteral("wallpaper") : QStringLiteral("centered")});
  return set;
#endif
}

bool QtShell::showHelp(const QString& file, const QString& topic) {
  QUrl url = documentUrl(file);
  // A topic of an HTML help file is an anchor in it.
  const bool html = file.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive) ||
                    file.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive);
  if (html && !topic.isEmpty()) url.setFragment(topic);
  return QDesktopServices::openUrl(url);
}

void QtShell::quitImmediately() {
  // Leaves every event loop, modal ones included, without asking windows to close.
  QCoreApplication::exit(0);
}

bool RecordingShell::open(const QString& file, const QString& params, const QString& verb,
                          const QString& workDir) {
  calls.push_back({QStringLiteral("open"), file, params, verb, workDir});
  return result;
}

bool RecordingShell::setWallpaper(const QString& file, bool tile) {
  calls.push_back(
      {QStringLiteral("wallpaper"), file, tile ? QStringLiteral("1") : QStringLiteral("0"), {}, {}});
  return result;
}

bool RecordingShell::showHelp(const QString& file, const QString& topic) {
  calls.push_back({QStringLiteral("help"), file, topic, {}, {}});
  return result;
}

void RecordingShell::quitImmediately() {
  calls.push_back({QStringLiteral("quit"), {}, {}, {}, {}});
}

}  // namespace platform
