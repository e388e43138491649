#include "resources/uPack.h"

#include <QFileInfo>
#include <QtEndian>

#include "BuildConfig.h"
#include "platform/Dialogs.h"
#include "platform/DiskFiles.h"
#include "platform/Environment.h"
#include "platform/TextCodec.h"
#include "resources/Containment.h"
#include "resources/StringUtils.h"

static_assert(TAMIRON_PACK_KEY >= 0 && TAMIRON_PACK_KEY <= 0xFF, "TAMIRON_PACK_KEY must be one byte");

const quint8 PackKey = TAMIRON_PACK_KEY;
TDatPack DatPack;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool isSeparator(QChar c) {
  return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

bool endsWithSeparator(const QString& s) {
  return !s.isEmpty() && isSeparator(s.back());
}

// A folder name with a separator at its end, in the style the name already uses.
QString withTrailingSeparator(const QString& folder) {
  if (endsWithSeparator(folder)) return folder;
  return folder + (folder.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\'));
}

QString withoutTrailingSeparator(const QString& folder) {
  return endsWithSeparator(folder) ? folder.chopped(1) : folder;
}

qsizetype lastDelimiter(const QString& name) {
  for (qsizetype i = name.size() - 1; i >= 0; --i)
    if (isSeparator(name.at(i)) || name.at(i) == QLatin1Char(':')) return i;
  return -1;
}

// The folder that holds `folder`; a root ("C:\", "/") is its own parent.
QString parentFolder(const QString& folder) {
  const qsizetype at = lastDelimiter(folder);
  if (at < 0) return QString();
  const bool keepDelimiter =
      at == 0 || folder.at(at) == QLatin1Char(':') || folder.at(at - 1) == QLatin1Char(':');
  return folder.left(keepDelimiter ? at + 1 : at);
}

// The folder part of a file name with its trailing separator; empty when it has none.
QString folderPart(const QString& fileName) {
  return fileName.left(lastDelimiter(fileName) + 1);
}

// The extension of a file name with its dot ("a.b\c" has none).
QString extensionOf(const QString& name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot > lastDelimiter(name) ? name.mid(dot) : QString();
}

// Directory names are compared as lower-cased CP1251 bytes. ASCII names, nearly all
// of them, are lower-cased and converted in one pass.
QByteArray lookupKey(const QString& name) {
  QByteArray key(name.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name.at(i).unicode();
    if (c >= 0x80) return platform::encodeCp1251(name.toLower());
    key[i] = char(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
  }
  return key;
}

// Folds the "..\" steps out of a relative name: the text after the last step that
// something follows, and the number of such steps.
QString foldParentSteps(QString path, int& steps) {
  const QString step = QStringLiteral("..\\");
  steps = 0;
  for (qsizetype at = path.indexOf(step); at >= 0; at = path.indexOf(step)) {
    if (at + step.size() == path.size()) return path.left(at);
    path.remove(0, at + step.size());
    ++steps;
  }
  return path;
}

// The value the aliases give a name; empty when none.
QString aliasOf(const QString& name) {
  return DatPack.Aliases ? ValueOfName(*DatPack.Aliases, name) : QString();
}

// Reads the fields of directory records out of the directory's bytes.
class RecordReader {
public:
  explicit RecordReader(const QByteArray& bytes) : bytes_(bytes) {}
  bool atEnd() const { return pos_ >= bytes_.size(); }
  bool readByte(quint8& out) {
    if (bytes_.size() - pos_ < 1) return false;
    out = quint8(bytes_.at(pos_++));
    return true;
  }
  bool readInt32(qint32& out) {
    if (bytes_.size() - pos_ < 4) return false;
    quint32 value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | quint8(bytes_.at(pos_ + i));
    out = qint32(value);
    pos_ += 4;
    return true;
  }
  bool readBytes(int count, QByteArray& out) {
    if (bytes_.size() - pos_ < count) return false;
    out = bytes_.mid(pos_, count);
    pos_ += count;
    return true;
  }

private:
  const QByteArray& bytes_;
  qsizetype pos_ = 0;
};

bool readRecord(RecordReader& reader, TData& record) {
  return reader.readByte(record.NameLength) && reader.readBytes(record.NameLength, record.Name) &&
         reader.readInt32(record.Size) && reader.readInt32(record.Offset) &&
         reader.readByte(record.Scrambled);
}

enum class DirectoryRead { Ok, WrongSignature, Truncated };

DirectoryRead readPackDirectory() {
  QFile& file = *DatPack.Stream;
  const qint64 fileSize = file.size();
  if (fileSize == 0) return DirectoryRead::Ok;

  const QByteArray header = file.read(PackHeaderSize);
  if (header.size() < PackHeaderSize) return DirectoryRead::Truncated;
  DatPack.DirOffset = qFromLittleEndian<qint64>(header.constData() + PackDirOffsetAt);
  DatPack.DataStart = PackHeaderSize;
  if (!header.startsWith(PackSignature)) {
    platform::dialogs().message(QStringLiteral("Неверная сигнатура архива"));
    return DirectoryRead::WrongSignature;
  }

  // Only the low 32 bits position the directory; at least one record must follow.
  const qint64 dirStart = quint32(DatPack.DirOffset);
  if (dirStart >= fileSize || !file.seek(dirStart)) return DirectoryRead::Truncated;
  const QByteArray directory = file.read(fileSize - dirStart);
  RecordReader reader(directory);
  DatPack.Count = 0;
  do {
    TData record;
    if (!readRecord(reader, record)) return DirectoryRead::Truncated;
    DatPack.Index.insert(record.Name, DatPack.Count);
    DatPack.Entries->push_back(std::move(record));
    ++DatPack.Count;
  } while (!reader.atEnd());
  return DirectoryRead::Ok;
}

// The file on disk that `name` denotes, whatever its letter case; empty when none.
QString diskFile(const QString& name) {
  const QString found = platform::findOnDisk(name);
  return QFileInfo(found).isFile() ? found : QString();
}

// The first of the files on disk that a resource may be read from: the name itself,
// else the name taken against the archive's folder. Each look-up may walk the folders
// to match letter case, so each name is found once. `outside` tells whether one was
// found but lies outside the folders a textbook may read.
QString readableDiskFile(const QString& name, const QString& relative, bool& outside) {
  outside = false;
  for (const QString& candidate : {name, ResolvePath(relative, DatPack.BaseDir)}) {
    const QString found = diskFile(candidate);
    if (found.isEmpty()) continue;
    if (MayReadFromDisk(found)) return found;
    outside = true;
  }
  return QString();
}

bool readDiskFile(const QString& path, QByteArray& dest) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  dest = file.readAll();
  return true;
}

}  // namespace

QString AppDir() {
  return platform::programFolder();
}

QString ResolveAppPath(const QString& name) {
  if (name.isEmpty()) return QString();
  if (platform::isAbsoluteName(name)) return name;
  return AppDir() + (name.startsWith(QLatin1Char('\\')) ? name.mid(1) : name);
}

QString ResolvePath(const QString& path, const QString& base) {
  QString folder = base.isEmpty() ? AppDir() : base;
  if (path.isEmpty() || folder.isEmpty() || platform::isAbsoluteName(path)) return path;
  folder = withTrailingSeparator(folder);
  QString relative = path;
  relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
  int steps = 0;
  relative = foldParentSteps(relative, steps);
  if (steps > 0) {
    folder = withoutTrailingSeparator(folder);
    for (int i = 0; i < steps; ++i) folder = parentFolder(folder);
    folder = withTrailingSeparator(folder);
  }
  return folder + relative;
}

QString StripBaseDir(const QString& name, const QString& base) {
  if (name.isEmpty() || base.isEmpty() || !platform::isAbsoluteName(name) || name.size() < base.size())
    return name;
  // Only a name under `base` is reduced; one elsewhere keeps its full name.
  const QString head = platform::toQtSeparators(name.left(base.size()));
  if (head.compare(platform::toQtSeparators(base), Qt::CaseInsensitive) != 0) return name;
  return name.mid(base.size());
}

bool OpenPack(const QString& fileName) {
  DatPack.BaseDir = AppDir();
  if (!DatPack.Aliases) DatPack.Aliases.emplace();
  if (!platform::fileExistsOnDisk(fileName)) return false;

  // Opening the open archive again reads it afresh.
  ClosePack();
  DatPack.FileName = fileName;
  const QString folder = folderPart(fileName);
  if (!folder.isEmpty()) DatPack.BaseDir = folder;
  DatPack.Entries.emplace();
  DatPack.Stream = std::make_unique<QFile>(platform::findOnDisk(fileName));
  if (!DatPack.Stream->open(QIODevice::ReadOnly) || readPackDirectory() != DirectoryRead::Ok) {
    ClosePack();
    return false;
  }
  return true;
}

void ClosePack() {
  DatPack.Entries.reset();
  DatPack.Index.clear();
  DatPack.Stream.reset();
  DatPack.Count = 0;
  DatPack.FileName.clear();
}

int FindPackEntry(const QString& name) {
  if (!DatPack.Entries) return -1;
  return DatPack.Index.value(lookupKey(name), -1);
}

void ReadPackEntry(int index, QByteArray& dest) {
  if (index < 0 || !DatPack.Entries || index >= int(DatPack.Entries->size()) || !DatPack.Stream) return;
  dest = ReadEntryBytes(*DatPack.Stream, (*DatPack.Entries)[index]);
}

QByteArray ReadEntryBytes(QIODevice& archive, const TData& entry) {
  // At most Size bytes: fewer where the file ends first.
  const qint64 available = archive.size() - entry.Offset;
  if (entry.Offset < 0 || entry.Size <= 0 || available <= 0 || !archive.seek(entry.Offset))
    return QByteArray();
  const QByteArray stored = archive.read(qMin<qint64>(entry.Size, available));
  if (entry.Scrambled != 1) return stored;
  QByteArray plain;
  UnscrambleStream(plain, stored);
  return plain;
}

void UnscrambleStream(QByteArray& dest, const QByteArray& source) {
  dest.resize(source.size());
  for (qsizetype i = 0; i < source.size(); ++i) dest[i] = char(quint8(source.at(i)) ^ PackKey);
}

bool LoadResource(const QString& name, QByteArray& dest) {
  dest.clear();
  if (name.isEmpty()) return false;
  QString relative = StripBaseDir(name, DatPack.BaseDir).toLower();
  const QString alias = aliasOf(relative);
  if (!alias.isEmpty()) relative = alias;
  const int index = FindPackEntry(relative);
  if (index >= 0) {
    ReadPackEntry(index, dest);
    return true;
  }
  bool outside = false;
  const QString diskPath = readableDiskFile(name, relative, outside);
  if (!diskPath.isEmpty() && readDiskFile(diskPath, dest)) return true;
  platform::dialogs().message(
      (outside ? QStringLiteral("Файл вне папки учебника не читается") : QStringLiteral("Не найден файл ")) +
      kCrLf + name);
  return false;
}

TPack::TPack(const QString& name) {
  QByteArray bytes;
  LoadResource(name, bytes);
  setData(bytes);
  open(QIODevice::ReadWrite);
}

std::unique_ptr<TPack> LoadResourceStream(const QString& name) {
  return std::make_unique<TPack>(name);
}

QString LoadResourceText(const QString& name, const QString& param) {
  QString text;
  for (const QString& line : LoadResourceList(name)) text += line + kCrLf;
  if (!param.isEmpty()) text.replace(QStringLiteral("%s"), param, Qt::CaseInsensitive);
  return text;
}

QStringList LoadResourceList(const QString& name) {
  QByteArray bytes;
  LoadResource(name, bytes);
  return SplitLines(platform::decodeText(bytes));
}

QImage LoadResourceBitmap(const QString& name) {
  const TPack pack(name);
  const char* format = extensionOf(name).toLower() == QLatin1String(".bmp") ? "BMP" : "JPEG";
  return QImage::fromData(pack.data(), format);
}

bool ResourceExists(const QString& name) {
  if (name.isEmpty()) return false;
  if (platform::isAbsoluteName(name))
    return !ReadableDiskFile(name).isEmpty() || FindPackEntry(StripBaseDir(name, DatPack.BaseDir)) >= 0;
  return FindPackEntry(name) >= 0 || !ReadableDiskFile(ResolveAppPath(name)).isEmpty();
}
