/*
 * Turns a folder into a pack archive in two stages. collectFiles settles names and scrambling and
 * refuses what the format cannot hold, before any output exists. writeArchive then copies the
 * contents one after another, gathering a directory record for each, and appends the directory.
 * The directory's place is known only at the end, so it is written back into the header last.
 */
#include "PackWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtEndian>

#include "platform/TextCodec.h"
#include "resources/uPack.h"

namespace {

// The name's length is stored in a single byte.
constexpr int kMaxNameLength = 255;
// Sizes and offsets are stored as signed 32-bit numbers.
constexpr qint64 kMaxArchiveOffset = 0x7FFFFFFF;

// A glob as a whole-name pattern in which "*" also crosses folders.
QRegularExpression globPattern(const QString& glob) {
  const QString backslashed = QString(glob).replace(QLatin1Char('/'), QLatin1Char('\\'));
  QString pattern;
  for (const QChar c : backslashed) {
    if (c == QLatin1Char('*'))
      pattern += QStringLiteral(".*");
    else if (c == QLatin1Char('?'))
      pattern += QLatin1Char('.');
    else
      pattern += QRegularExpression::escape(QString(c));
  }
  // Anchoring makes the pattern cover the whole name: "*.gif" does not match "a.gif.txt".
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                            QRegularExpression::CaseInsensitiveOption);
}

bool matchesAny(const QString& name, const std::vector<QRegularExpression>& patterns) {
  return std::any_of(patterns.begin(), patterns.end(),
                     [&](const QRegularExpression& p) { return p.match(name).hasMatch(); });
}

QByteArray le32(qint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

QByteArray le64(qint64 v) {
  QByteArray b(8, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

// The record has no terminator; the leading length byte tells where the name ends. A five-byte
// name gives 1 + 5 + 4 + 4 + 1 = 15 bytes.
QByteArray directoryRecord(const QByteArray& name, qint32 size, qint32 offset, bool isScrambled) {
  return char(quint8(name.size())) + name + le32(size) + le32(offset) + char(isScrambled ? 1 : 0);
}

}  // namespace

std::vector<PackFile> collectFiles(const QString& folder, const QStringList& scrambleGlobs,
                                   const QString& exclude, QString& error) {
  std::vector<QRegularExpression> patterns;
  for (const QString& glob : scrambleGlobs) patterns.push_back(globPattern(glob));
  const QDir root(QFileInfo(folder).absoluteFilePath());
  const QString excluded = QFileInfo(exclude).absoluteFilePath();

  QStringList relativeNames;
  QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (QFileInfo(path).absoluteFilePath() != excluded) relativeNames << root.relativeFilePath(path);
  }
  // The iterator promises no order; sorting keeps the archive's order the same from run to run.
  relativeNames.sort();

  std::vector<PackFile> files;
  for (const QString& relative : relativeNames) {
    const QString name = QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\')).toLower();
    const QByteArray stored = platform::encodeCp1251(name);
    // A character missing from CP1251 does not survive the round trip, so a difference means the
    // name would be stored wrongly.
    if (platform::decodeCp1251(stored) != name) {
      error = QStringLiteral("Имя %1 не записывается в кодировке CP1251").arg(relative);
      return {};
    }
    if (stored.size() > kMaxNameLength) {
      error = QStringLiteral("Имя %1 длиннее %2 байт").arg(relative).arg(kMaxNameLength);
      return {};
    }
    files.push_back({root.filePath(relative), stored, matchesAny(name, patterns)});
  }
  return files;
}

QString writeArchive(const std::vector<PackFile>& files, const QString& outFile) {
  // QSaveFile replaces the target only on commit. Each early return below therefore discards the
  // partial archive and leaves an existing one as it was.
  QSaveFile out(outFile);
  if (!out.open(QIODevice::WriteOnly)) return QStringLiteral("Не удалось создать %1").arg(outFile);
  // Zeros reserve the whole header, including the directory offset filled in at the end.
  out.write(QByteArray(PackSignature).leftJustified(PackHeaderSize, '\0'));

  QByteArray directory;
  for (const PackFile& file : files) {
    QFile in(file.path);
    if (!in.open(QIODevice::ReadOnly)) return QStringLiteral("Не удалось прочитать %1").arg(file.path);
    const QByteArray content = in.readAll();
    const qint64 offset = out.pos();
    // Checked in 64 bits before the narrowing below: a file of 647 bytes at offset 2147483000
    // still fits, one of 648 does not.
    if (offset + content.size() > kMaxArchiveOffset) return QStringLiteral("Архив больше 2 ГБ");
    QByteArray stored = content;
    if (file.scrambled) UnscrambleStream(stored, content);  // the same XOR scrambles
    out.write(stored);
    directory += directoryRecord(file.name, qint32(content.size()), qint32(offset), file.scrambled);
  }
  const qint64 dirOffset = out.pos();
  out.write(directory);
  out.seek(PackDirOffsetAt);
  out.write(le64(dirOffset));
  // commit also fails when an earlier write did, so the writes above need no checks of their own.
  if (!out.commit()) return QStringLiteral("Не удалось записать %1").arg(outFile);
  return QString();
}
