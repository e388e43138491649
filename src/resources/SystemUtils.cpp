/*
 * Answers questions about drives, folders, printers and windows, and passes requests to the
 * desktop, mostly by forwarding to the platform layer. DriveKind does work of its own: it looks
 * the file-system type up in a table and asks the device only when the table has no answer.
 * Messages go through one replaceable handler shared by the whole program, with the plain dialog
 * as the fallback; NoPrinter reports through it.
 */
#include "resources/SystemUtils.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QWidget>

#include "platform/Dialogs.h"
#include "platform/Environment.h"
#include "platform/Printer.h"
#include "platform/Shell.h"

namespace {

enum DriveKinds { kUnknownDrive = -1, kFixed = 0, kCdRom = 1, kRemovable = 2, kNetwork = 3, kRamDisk = 4 };

struct FileSystemKind {
  QLatin1String type;  // lower-cased file-system type
  int kind;
};

// Types are compared whole and in lower case, so each variant, such as nfs and nfs4, needs its own
// row.
const FileSystemKind kFileSystemKinds[] = {
    {QLatin1String("iso9660"), kCdRom}, {QLatin1String("udf"), kCdRom},
    {QLatin1String("cdfs"), kCdRom},    {QLatin1String("nfs"), kNetwork},
    {QLatin1String("nfs4"), kNetwork},  {QLatin1String("cifs"), kNetwork},
    {QLatin1String("smb3"), kNetwork},  {QLatin1String("smbfs"), kNetwork},
    {QLatin1String("sshfs"), kNetwork}, {QLatin1String("fuse.sshfs"), kNetwork},
    {QLatin1String("9p"), kNetwork},    {QLatin1String("tmpfs"), kRamDisk},
    {QLatin1String("ramfs"), kRamDisk},
};

// A local static is built on the first call, so a handler can be installed even during static
// initialisation elsewhere.
std::function<void(const QString&)>& skinnedMessageHandler() {
  static std::function<void(const QString&)> handler;
  return handler;
}

// A lone letter, or a letter and ":", names the root of that drive.
QString driveRoot(const QString& letterOrPath) {
  // "d" and "d:" both become "d:/"; longer text is taken as a path and left alone.
  const bool letterOnly =
      letterOrPath.size() == 1 || (letterOrPath.size() == 2 && letterOrPath.at(1) == QLatin1Char(':'));
  return letterOnly ? letterOrPath.left(1) + QStringLiteral(":/") : letterOrPath;
}

// Whether the block device behind a mounted file system says it is removable.
bool isRemovableDevice(const QByteArray& device) {
#ifdef Q_OS_LINUX
  // The device file's last part is the kernel's name for it: "/dev/sda1" gives "sda1".
  const QString name = QFileInfo(QString::fromLocal8Bit(device)).fileName();
  if (name.isEmpty()) return false;
  // A partition's flag lives on its disk, the folder above it.
  for (const QString& flag : {QStringLiteral("/sys/class/block/%1/removable"),
                              QStringLiteral("/sys/class/block/%1/../removable")}) {
    QFile file(flag.arg(name));
    // The first flag file that opens decides. A whole disk has its own; a partition has none, so
    // the loop goes on to its disk, since the class entry is a link into the disk's folder.
    if (file.open(QIODevice::ReadOnly)) return file.readAll().trimmed() == "1";
  }
  return false;
#else
  Q_UNUSED(device);
  return false;
#endif
}

}  // namespace

// A normal window might give "0#10#20#800#600". The geometry excludes the window frame, and a null
// form gives empty text.
QString FormPlacement(const QWidget* form) {
  if (!form) return QString();
  const QRect g = form->geometry();
  return QStringList{form->isMaximized() ? QStringLiteral("1") : QStringLiteral("0"),
                     QString::number(g.left()), QString::number(g.top()), QString::number(g.width()),
                     QString::number(g.height())}
      .join(QLatin1Char('#'));
}

int DriveKind(const QString& letterOrPath) {
  if (letterOrPath.isEmpty()) return kUnknownDrive;
  const QStorageInfo storage(driveRoot(letterOrPath));
  // A path that leads to no mounted, ready volume counts as unknown, not as a fixed disk.
  if (!storage.isValid() || !storage.isReady()) return kUnknownDrive;
  const QString type = QString::fromLatin1(storage.fileSystemType()).toLower();
  for (const FileSystemKind& fs : kFileSystemKinds)
    if (type == fs.type) return fs.kind;
  // Ordinary disk types such as ext4 are not in the table and end up here. Where the device cannot
  // be asked, the answer is a fixed disk.
  return isRemovableDevice(storage.device()) ? kRemovable : kFixed;
}

int ProgramDriveKind() {
  return DriveKind(platform::programFile());
}

QString SpecialFolder(int id) {
  return id == CSIDL_APPDATA ? platform::userDataFolder() : QString();
}

QString WindowsDir() {
  return platform::programDataFolder();
}

QString DefaultPrinter() {
  return platform::printer().defaultPrinterName();
}

bool NoPrinter(const QString& msg) {
  // DefaultPrinter is read afresh on each call. An empty msg makes this a silent test.
  if (!DefaultPrinter().isEmpty()) return false;
  if (!msg.isEmpty()) ShowSkinnedText(msg);
  return true;
}

void SetWallpaper(const QString& file, bool tile) {
  platform::shell().setWallpaper(file, tile);
}

bool ShellOpen(const QString& file, const QString& params, const QString& verb) {
  return platform::shell().open(file, params, verb, QString());
}

QByteArray BitmapToJpeg(const QImage& bitmap, int quality) {
  if (bitmap.isNull()) return QByteArray();
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  // Quality is clamped, so 0 becomes 1 and 150 becomes 100. The buffer writes straight into jpeg.
  bitmap.save(&buffer, "JPEG", qBound(1, quality, 100));
  return jpeg;
}

// Replaces the earlier handler; an empty function brings the plain dialogs back.
void SetSkinnedMessageHandler(std::function<void(const QString&)> handler) {
  skinnedMessageHandler() = std::move(handler);
}

void ShowSkinnedText(const QString& text) {
  if (skinnedMessageHandler())
    skinnedMessageHandler()(text);
  else
    platform::dialogs().message(text);
}
