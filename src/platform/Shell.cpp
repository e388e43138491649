/*
 * Carries out desktop actions through one replaceable Shell object that the whole process shares.
 * Callers reach it with shell(); installShell() swaps in another and hands back the previous one
 * for restoring. QtShell does the real work, with the Windows API on Windows and with QProcess,
 * QDesktopServices and gsettings elsewhere, while RecordingShell only notes the calls and returns
 * a preset result. isProgramFile() stands apart from that object and judges a file by its type and
 * by its extension or executable bit.
 */
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/DiskFiles.h"

#ifdef Q_OS_WIN
#include <shellapi.h>
#include <shlwapi.h>
#include <windows.h>
#endif

namespace platform {

namespace {

// The real shell is made on first use, so code that installs nothing gets a QtShell.
std::unique_ptr<Shell>& current() {
  static std::unique_ptr<Shell> s = std::make_unique<QtShell>();
  return s;
}

// Types that a desktop hands to an interpreter or loader when it opens them; scripts
// and native programs are all kinds of application/x-executable.
const char* const kRunningTypes[] = {
    "application/x-executable",     "application/x-sharedlib",    "application/x-ms-dos-executable",
    "application/x-msdownload",     "application/x-msi",          "application/x-ms-shortcut",
    "application/x-desktop",        "application/x-java-archive", "application/java-archive",
    "application/x-java-jnlp-file", "application/x-bat",          "application/x-ms-wim",
};

// inherits() also accepts descendants of a listed type, so a shell script matches through
// application/x-executable without an entry of its own.
bool isRunningType(const QMimeType& type) {
  for (const char* name : kRunningTypes)
    if (type.inherits(QLatin1String(name))) return true;
  return false;
}

#ifdef Q_OS_WIN
// What Windows itself runs when a name with this extension is opened.
bool hasProgramExtension(const QString& path) {
  // Windows drops trailing dots and blanks: "evil.bat." is "evil.bat".
  QString name = QFileInfo(path).fileName();
  while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))) name.chop(1);
  // Only the part after the last dot counts: "report.pdf.exe" yields "exe".
  const QString extension = QFileInfo(name).suffix();
  if (extension.isEmpty()) return false;
  // PATHEXT holds the extensions that this system runs by name; the fixed list stands in when the
  // variable is unset or empty.
  QString list = qEnvironmentVariable("PATHEXT");
  if (list.isEmpty()) list = QStringLiteral(".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH;.MSC");
  const QStringList programs = list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  // PATHEXT entries include their dot, so one is put before the extension. AssocIsDangerous adds
  // types that Windows itself rates as risky to open, even if PATHEXT lacks them.
  return programs.contains(QLatin1Char('.') + extension, Qt::CaseInsensitive) ||
         AssocIsDangerous(reinterpret_cast<LPCWSTR>((QLatin1Char('.') + extension).utf16()));
}
#endif

// Text with "://" is taken as a URL already; "C:\a.txt" has none and is treated as a path. A file
// that is not found still becomes a URL, which leaves the failure to whoever opens it.
QUrl documentUrl(const QString& file) {
  if (file.contains(QStringLiteral("://"))) return QUrl(file);
  const QString found = findOnDisk(file);
  return QUrl::fromLocalFile(found.isEmpty() ? toQtSeparators(file) : found);
}

}  // namespace

// Folders and missing files are never programs. For other files the extension (Windows) or the
// executable bit (elsewhere) is enough for a yes; a no from it still leaves the MIME type to
// decide.
bool isProgramFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) return false;
#ifdef Q_OS_WIN
  if (hasProgramExtension(path)) return true;
#else
  if (info.isExecutable()) return true;
#endif
  return isRunningType(QMimeDatabase().mimeTypeForFile(info));
}

Shell& shell() {
  return *current();
}

// After the swap `s` holds the previous shell, and the caller owns it. Pass no null pointer, since
// shell() dereferences whatever is installed.
std::unique_ptr<Shell> installShell(std::unique_ptr<Shell> s) {
  std::swap(current(), s);
  return s;
}

bool QtShell::open(const QString& file, const QString& params, const QString& verb, const QString& workDir) {
  if (file.isEmpty()) return false;
#ifdef Q_OS_WIN
  // ShellExecuteW reports success as a value above 32 in the guise of a handle, hence the cast to
  // an integer. Empty parameters and folder are passed as null, meaning none given.
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, reinterpret_cast<LPCWSTR>(verb.utf16()), reinterpret_cast<LPCWSTR>(file.utf16()),
                    params.isEmpty() ? nullptr : reinterpret_cast<LPCWSTR>(params.utf16()),
                    workDir.isEmpty() ? nullptr : reinterpret_cast<LPCWSTR>(workDir.utf16()), SW_SHOW));
  return result > 32;
#else
  Q_UNUSED(verb);
  const QString found = findOnDisk(file);
  const QFileInfo info(found);
  // Folders usually carry the executable bit too, so isFile() is needed to send them to the
  // desktop instead of trying to start them.
  if (!found.isEmpty() && info.isFile() && info.isExecutable()) {
    const QString dir = workDir.isEmpty() ? QString() : findOnDisk(workDir);
    // splitCommand() honours double quotes: -a "b c" becomes the two arguments -a and b c. The
    // result tells whether the process started, not how it ended.
    return QProcess::startDetached(found, QProcess::splitCommand(params), dir);
  }
  // Documents open in their associated program; there is no separate "edit" verb here.
  return QDesktopServices::openUrl(documentUrl(file));
#endif
}

bool QtShell::start(const QString& file, const QString& params, const QString& workDir) {
  // A bare name would be looked for along PATH.
  const QFileInfo info(file);
  // A relative path is refused even if it exists, so the current folder plays no part in which
  // program runs.
  if (!info.isAbsolute() || !info.isFile()) return false;
#ifdef Q_OS_WIN
  return open(file, params, QStringLiteral("open"), workDir);
#else
  // A file that runs only through its type (a Java archive, a launcher) goes to the desktop.
  if (!info.isExecutable()) return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
  return QProcess::startDetached(file, QProcess::splitCommand(params), workDir);
#endif
}

bool QtShell::setWallpaper(const QString& file, bool tile) {
#ifdef Q_OS_WIN
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                      nullptr) == ERROR_SUCCESS) {
    // The picture and its tiling reach the system only through these registry values, as the
    // SystemParametersInfoW call below passes no path. They must therefore be written first.
    const std::wstring path = file.toStdWString();
    const std::wstring tiled = tile ? L"1" : L"0";
    // The size is in bytes and includes the terminating null: a path of 10 characters takes (10 +
    // 1) × 2 = 22.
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
  // The picture-uri setting takes a file URL, not a plain path.
  const QString uri = QUrl::fromLocalFile(findOnDisk(file)).toString();
  const QString schema = QStringLiteral("org.gnome.desktop.background");
  // Each execute() waits for gsettings to finish. The returned result rests on this call alone;
  // the outcome of setting the tiling is not reported.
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
  // With topic "start", "help.htm" opens as "help.htm#start"; for other kinds of file the topic is
  // ignored.
  if (html && !topic.isEmpty()) url.setFragment(topic);
  return QDesktopServices::openUrl(url);
}

// exit() returns to its caller, so code after this call still runs until control is back in the
// event loop.
void QtShell::quitImmediately() {
  // Leaves every event loop, modal ones included, without asking windows to close.
  QCoreApplication::exit(0);
}

bool RecordingShell::open(const QString& file, const QString& params, const QString& verb,
                          const QString& workDir) {
  // The fields are filled by position: what, file, params, verb, workDir. Calls that lack one
  // leave it empty, and `result` is whatever the test set beforehand.
  calls.push_back({QStringLiteral("open"), file, params, verb, workDir});
  return result;
}

bool RecordingShell::start(const QString& file, const QString& params, const QString& workDir) {
  calls.push_back({QStringLiteral("start"), file, params, {}, workDir});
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
  // Only the request is noted; the event loop goes on, so a test can continue and inspect `calls`.
  calls.push_back({QStringLiteral("quit"), {}, {}, {}, {}});
}

}  // namespace platform
