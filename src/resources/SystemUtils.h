#pragma once
// Services of the operating system, reached through the platform layer.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

class QWidget;

constexpr int CSIDL_APPDATA = 0x001A;

// M#L#T#W#H: "1" when maximized, then left, top, width and height.
QString FormPlacement(const QWidget* form);

// 0 fixed disk, 1 CD-ROM, 2 removable, 3 network, 4 RAM disk, -1 unknown; for a drive
// letter, or for the file system that holds a path.
int DriveKind(const QString& letterOrPath);
int ProgramDriveKind();
// The folder of a CSIDL number without a trailing separator; empty for others.
QString SpecialFolder(int id);
QString WindowsDir();  // with a trailing separator
QString DefaultPrinter();
// True without a default printer; then a non-empty `msg` is shown as a skinned message.
bool NoPrinter(const QString& msg);
void SetWallpaper(const QString& file, bool tile);
bool ShellOpen(const QString& file, const QString& params, const QString& verb);
// JPEG data of the picture at quality 1..100; empty for a null image.
QByteArray BitmapToJpeg(const QImage& bitmap, int quality);

// The engine installs the skinned message box here; until then messages are plain.
void SetSkinnedMessageHandler(std::function<void(const QString&)> handler);
void ShowSkinnedText(const QString& text);
