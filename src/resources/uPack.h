#pragma once
// The pack archive interface.dat and every read of a resource: a name is looked up
// in the pack first (lower-cased) and read from disk only when the pack lacks it.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// The byte that scrambles archive entries; a build setting shared with tamiron-pack.
extern const quint8 PackKey;
// The archive's header: the signature, then at PackDirOffsetAt the directory's offset
// as 64 bits little-endian; the contents follow it.
inline constexpr char PackSignature[] = "BMA";
inline constexpr qint64 PackHeaderSize = 15;
inline constexpr int PackDirOffsetAt = 7;

// One directory record as read from the archive.
struct TData {
  quint8 NameLength = 0;
  QByteArray Name;  // the name bytes (CP1251), exactly as stored
  qint32 Offset = 0;
  qint32 Size = 0;
  quint8 Scrambled = 0;
};

// The process-wide state of the open archive.
struct TDatPack {
  qint64 DirOffset = 0;
  qint64 DataStart = 0;
  qint32 Count = 0;
  std::unique_ptr<QFile> Stream;              // none while closed
  std::optional<std::vector<TData>> Entries;  // none while closed
  QString FileName;                           // empty while closed
  std::optional<QStringList> Aliases;         // name=value lines; made by the first OpenPack
  QString BaseDir;                            // folder names are taken against, trailing separator
  // Lower-cased name bytes -> index of the last record of that name.
  QHash<QByteArray, int> Index;
};
extern TDatPack DatPack;

// Path helpers. Names are written the Windows way ("\" between folders).
QString AppDir();  // the textbook's folder, with a trailing separator
QString ResolveAppPath(const QString& name);
QString ResolvePath(const QString& path, const QString& base);
QString StripBaseDir(const QString& name, const QString& base);

// The archive.
bool OpenPack(const QString& fileName);
void ClosePack();
int FindPackEntry(const QString& name);
void ReadPackEntry(int index, QByteArray& dest);
// The content of `entry` read from `archive`, an open archive file of the caller's
// own: other threads read entries this way, as the store's file is not theirs.
QByteArray ReadEntryBytes(QIODevice& archive, const TData& entry);
void UnscrambleStream(QByteArray& dest, const QByteArray& source);

// Resources. The disk is read only inside the textbook's folder, the archive's folder
// and the program's own folder (Containment.h); a file elsewhere is not read.
// Fills `dest` with the resource (empty when there is none, after the not-found or
// the outside message); true when the pack or the disk held it.
bool LoadResource(const QString& name, QByteArray& dest);

// One resource's bytes in a memory stream, open for reading and writing at position 0.
class TPack : public QBuffer {
public:
  explicit TPack(const QString& name);
};
std::unique_ptr<TPack> LoadResourceStream(const QString& name);

// The resource as text (CP1251, or UTF-8 after a byte-order mark), every line ended
// by CR LF; a non-empty `param` replaces each "%s" (either case of the letter).
QString LoadResourceText(const QString& name, const QString& param = QString());
// The resource's lines, split at CR, LF or CR LF.
QStringList LoadResourceList(const QString& name);
// ".bmp" names decode as Windows bitmaps, every other name as JPEG.
QImage LoadResourceBitmap(const QString& name);
bool ResourceExists(const QString& name);
