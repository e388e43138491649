/*
 * Carries out the build, list, cat and index commands. Each checks its arguments, then its paths,
 * and only then does the work, so a usage error touches nothing. Results go to standard output and
 * complaints to standard error, which keeps the output fit for redirection. Reading goes through
 * the shell's own pack code, which works on process-wide state: the program folder, the current
 * folder and the opened DatPack. These are set and not restored, so the order of path handling and
 * opening matters within a command.
 */
#include "PackCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "PackWriter.h"
#include "platform/DiskFiles.h"
#include "platform/Environment.h"
#include "platform/TextCodec.h"
#include "resources/uPack.h"
#include "search/IndexBuild.h"
#include "search/IndexFormat.h"
#include "search/TextbookPages.h"

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

const QString kScrambleOption = QStringLiteral("--scramble");
const QString kOutOption = QStringLiteral("--out");
const QString kArchiveName = QStringLiteral("interface.dat");

void printError(const QString& text) {
  std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

void writeStdout(const QByteArray& bytes) {
#ifdef Q_OS_WIN
  // In text mode Windows would write each LF as CR LF and so damage the binary contents that cat
  // gives out.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  // The length is passed explicitly, so zero bytes inside a resource do not cut the output short.
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
  std::fflush(stdout);
}

// Opens the archive as the shell does, with the textbook's folder where the archive
// lies. Without a message of the system's own, says that the archive did not open.
bool openArchive(const QString& file, const StderrDialogs& messages) {
  const QFileInfo info(file);
  platform::setProgramFolder(info.absolutePath());
  // OpenPack may report the reason itself through the installed dialogs. An unchanged count
  // afterwards means it stayed silent, and only then is the general message printed.
  const int shownBefore = messages.messagesShown();
  if (OpenPack(QDir::toNativeSeparators(info.absoluteFilePath()))) return true;
  if (messages.messagesShown() == shownBefore)
    printError(QStringLiteral("Не удалось открыть архив %1").arg(file));
  return false;
}

// Opens the textbook in `folder` as the shell does: its archive when it has one, and
// the folder as the one its names are taken against.
bool openTextbook(const QString& folder, const StderrDialogs& messages) {
  const QString archive = platform::findOnDisk(QDir(folder).filePath(kArchiveName));
  // From here on relative paths resolve inside the textbook, so `folder` must be absolute: "book"
  // would otherwise be looked up below as book/book.
  QDir::setCurrent(folder);
  // A textbook without an archive is no error; its loose files are used.
  if (archive.isEmpty()) {
    platform::setProgramFolder(QFileInfo(folder).absoluteFilePath());
    return true;
  }
  return openArchive(archive, messages);
}

// Puts `made` in the place of `out`; empty, or why not.
QString replaceFile(const QString& made, const QString& out) {
  // QFile::rename does not overwrite an existing file, so the old one has to go first.
  QFile::remove(out);
  if (QFile::rename(made, out)) return QString();
  QFile::remove(made);
  return QStringLiteral("Не удалось записать %1").arg(out);
}

}  // namespace

int buildCommand(const QStringList& args, const StderrDialogs&) {
  if (args.size() < 2) return kUsage;
  const QString folder = args.at(0), outFile = args.at(1);
  QStringList globs;
  // Options are read in pairs. With four arguments the glob at index 3 belongs to the option at 2;
  // with three the option has no glob, which is a usage error.
  for (qsizetype i = 2; i < args.size(); i += 2) {
    if (args.at(i) != kScrambleOption || i + 1 >= args.size()) return kUsage;
    globs << args.at(i + 1);
  }
  if (!QFileInfo(folder).isDir()) {
    printError(QStringLiteral("Нет папки %1").arg(folder));
    return kFailed;
  }
  QString error;
  // The output file is left out of the collection, so an archive built earlier inside the same
  // folder does not end up in the new one.
  const std::vector<PackFile> files = collectFiles(folder, globs, outFile, error);
  // An empty list comes from a refused name as well as from an empty folder; a reason already set
  // is kept.
  if (files.empty() && error.isEmpty()) error = QStringLiteral("В папке %1 нет файлов").arg(folder);
  if (error.isEmpty()) error = writeArchive(files, outFile);
  if (error.isEmpty()) return kOk;
  printError(error);
  return kFailed;
}

int listCommand(const QStringList& args, const StderrDialogs& messages) {
  if (args.size() != 1) return kUsage;
  if (!openArchive(args.at(0), messages)) return kNotAnArchive;
  QByteArray listing;
  for (const TData& entry : *DatPack.Entries)
    listing += QStringLiteral("%1\t%2\t%3\t%4\n")
                   .arg(platform::decodeCp1251(entry.Name))
                   .arg(entry.Size)
                   .arg(entry.Offset)
                   .arg(entry.Scrambled)
                   .toUtf8();
  writeStdout(listing);
  return kOk;
}

int catCommand(const QStringList& args, const StderrDialogs& messages) {
  if (args.size() != 2 || args.at(1).isEmpty()) return kUsage;
  if (!openArchive(args.at(0), messages)) return kNotAnArchive;
  // A relative name found in the current folder is read from there, so that is the
  // archive's folder too.
  QDir::setCurrent(QFileInfo(args.at(0)).absolutePath());
  QByteArray bytes;
  if (!LoadResource(args.at(1), bytes)) return kFailed;
  writeStdout(bytes);
  return kOk;
}

int indexCommand(const QStringList& args, const StderrDialogs& messages) {
  if (args.size() != 1 && !(args.size() == 3 && args.at(1) == kOutOption)) return kUsage;
  // Both paths are made absolute before openTextbook changes the current folder, so they keep the
  // meaning they had on the command line.
  const QString folder = QFileInfo(args.at(0)).absoluteFilePath();
  const QString outFolder = QFileInfo(args.size() == 3 ? args.at(2) : folder).absoluteFilePath();
  if (!QFileInfo(folder).isDir()) {
    printError(QStringLiteral("Нет папки %1").arg(args.at(0)));
    return kFailed;
  }
  if (!openTextbook(folder, messages)) return kNotAnArchive;
  if (!QDir().mkpath(outFolder)) {
    printError(QStringLiteral("Не удалось создать папку %1").arg(outFolder));
    return kFailed;
  }
  const search::TextbookPages book = search::ListTextbookPages();
  const QString out = QDir(outFolder).filePath(search::kPackedIndexName);
  // The index is built beside its final place, so an earlier index stays usable until the new one
  // is complete.
  const QString made = out + QStringLiteral(".new");
  // Clears what an interrupted run may have left under this name.
  QFile::remove(made);
  const search::BuildOutcome built = search::BuildIndexFile(book, made);
  // Notes are printed but don't fail the command; only an error changes the exit code.
  for (const QString& note : book.notes + built.notes) printError(note);
  const QString error = built.error.isEmpty() ? replaceFile(made, out) : built.error;
  if (!error.isEmpty()) {
    printError(error);
    return kFailed;
  }
  writeStdout(
      QStringLiteral("%1\t%2 стр.\t%3 байт\n").arg(out).arg(built.pages).arg(QFileInfo(out).size()).toUtf8());
  return kOk;
}
