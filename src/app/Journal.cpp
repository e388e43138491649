#include "app/Journal.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <chrono>
#include <functional>

#include "app/TextFormat.h"
#include "platform/Dialogs.h"
#include "platform/DiskFiles.h"
#include "platform/Environment.h"
#include "platform/TextCodec.h"
#include "resources/Containment.h"
#include "resources/StringUtils.h"
#include "resources/SystemUtils.h"
#include "resources/uPack.h"

const QString kJournalTemplate = QStringLiteral("content\\Journal.htm");

namespace {

const QString kJournalName = QStringLiteral("Journal.htm");
const QString kInsertMark = QStringLiteral("<insert>");
const QString kLineEnd = QStringLiteral("\r\n");
// Long enough for another copy of the program to finish its write, short enough for a
// pupil to wait.
std::chrono::milliseconds& LockWait() {
  static std::chrono::milliseconds wait{10000};
  return wait;
}

// A journal's text with the encoding it came in, so that it is written back the same way.
struct TJournalText {
  QString text;
  bool utf8 = false;
};

TJournalText Decode(const QByteArray& bytes) {
  return {platform::decodeText(bytes), platform::hasUtf8Bom(bytes)};
}

QByteArray Encode(const TJournalText& journal) {
  if (!journal.utf8) return platform::encodeCp1251(journal.text);
  return QByteArray("\xEF\xBB\xBF") + journal.text.toUtf8();
}

// Every line followed by CR LF, as the journal is always written.
QString JoinLines(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + kLineEnd;
  return text;
}

QString WithSeparator(const QString& folder) {
  return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')) ? folder
                                                                                 : folder + QLatin1Char('/');
}

void ReportFailure(const QString& what, const QString& path, const QString& reason) {
  platform::dialogs().failure(QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(path), reason));
}

std::optional<TJournalText> ReadDiskFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ReportFailure(QStringLiteral("Не удалось прочитать журнал"), path, file.errorString());
    return std::nullopt;
  }
  return Decode(file.readAll());
}

std::optional<TJournalText> ReadTemplate() {
  QByteArray bytes;
  LoadResource(kJournalTemplate, bytes);  // the store reports a missing template
  if (bytes.isEmpty()) return std::nullopt;
  return Decode(bytes);
}

bool MakeFolder(const QString& folder) {
  if (QDir().mkpath(folder)) return true;
  ReportFailure(QStringLiteral("Не удалось создать папку журнала"), folder, QStringLiteral("нет доступа"));
  return false;
}

// The folder that the textbook names, inside the user's data folder; none when the
// name would lead outside it.
std::optional<QString> NamedJournalDir(const QString& dirJournal) {
  return PathInside(SpecialFolder(CSIDL_APPDATA), dirJournal);
}

void ReportFolderOutside(const QString& dirJournal) {
  if (NamedJournalDir(dirJournal)) return;
  platform::dialogs().failure(
      QStringLiteral("Папка журнала «%1» ведёт за пределы папки данных пользователя; журнал ведётся в %2")
          .arg(dirJournal, QDir::toNativeSeparators(JournalDir(dirJournal))));
}

// Another copy of the program may write the same journal: each read and write of it is
// done holding a lock file beside it, so that no row is lost.
bool LockJournal(QLockFile& lock, const QString& path) {
  if (lock.tryLock(LockWait())) return true;
  ReportFailure(QStringLiteral("Не удалось записать журнал"), path,
                lock.error() == QLockFile::LockFailedError
                    ? QStringLiteral("его держит другая копия программы")
                    : QStringLiteral("нет доступа к папке журнала"));
  return false;
}

// A copy of the program killed in the middle of a write leaves its temporary journal
// behind; while the lock is held, no other one is being written.
void RemoveLeftovers(const QString& folder) {
  static const QRegularExpression leftover(QRegularExpression::anchoredPattern(
      QRegularExpression::escape(kJournalName) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
  QDir dir(folder);
  for (const QString& name : dir.entryList({kJournalName + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
    if (leftover.match(name).hasMatch()) dir.remove(name);
}

// Writes the whole journal to a temporary file and puts it in place of the old one.
bool WriteJournal(const QString& path, const TJournalText& journal) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(Encode(journal)) >= 0 && file.commit()) return true;
  ReportFailure(QStringLiteral("Не удалось записать журнал"), path, file.errorString());
  return false;
}

}  // namespace

void SetJournalLockWait(std::chrono::milliseconds wait) {
  LockWait() = wait;
}

// A name that would lead outside keeps the journal in the program's own folder, so
// that the pupil's results are still kept.
QString JournalDir(const QString& dirJournal) {
  const std::optional<QString> named = NamedJournalDir(dirJournal);
  return WithSeparator(named ? *named : platform::toQtSeparators(platform::programDataFolder()));
}

QString JournalFile(const QString& dirJournal) {
  return JournalDir(dirJournal) + kJournalName;
}

bool JournalExists(const QString& dirJournal) {
  return QFile::exists(JournalFile(dirJournal));
}

QString JournalRow(int correct, int total, const QString& grade, const QDate& date,
                   const QString& timeTaken) {
  return FormatText(
             QStringLiteral("<tr align=\"center\"> <td>%d/%d</td> <td>%s</td> <td>%s</td> <td>%s</td> </tr>"),
             {QString::number(correct), QString::number(total), grade, JournalDate(date), timeTaken}) +
         kLineEnd + kInsertMark;
}

// The short date of a Russian system, whatever the machine's own locale: the pupil
// reads the journal in Russian.
QString JournalDate(const QDate& date) {
  return QLocale(QLocale::Russian, QLocale::Russia).toString(date, QLocale::ShortFormat);
}

namespace {

// Reads the journal (the template for a new one), lets `change` make the new text and
// writes it, holding the journal's lock throughout.
bool ChangeJournal(const QString& dirJournal, bool fromTemplate,
                   const std::function<QString(const QString&)>& change) {
  ReportFolderOutside(dirJournal);
  const QString folder = JournalDir(dirJournal);
  if (!MakeFolder(folder)) return false;
  const QString path = folder + kJournalName;
  QLockFile lock(path + QStringLiteral(".lock"));
  if (!LockJournal(lock, path)) return false;
  RemoveLeftovers(folder);
  std::optional<TJournalText> journal =
      !fromTemplate && QFile::exists(path) ? ReadDiskFile(path) : ReadTemplate();
  if (!journal) return false;
  journal->text = change(journal->text);
  return WriteJournal(path, *journal);
}

}  // namespace

bool AddJournalRow(const QString& dirJournal, const QString& row) {
  return ChangeJournal(dirJournal, false, [&row](const QString& text) {
    return JoinLines(SplitLines(JoinLines(SplitLines(text)).replace(kInsertMark, row)));
  });
}

bool ClearJournal(const QString& dirJournal) {
  return ChangeJournal(dirJournal, true, [](const QString& text) { return JoinLines(SplitLines(text)); });
}

std::optional<QStringList> JournalPageLines(const QString& dirJournal) {
  const QString path = JournalFile(dirJournal);
  const QString source = QFile::exists(path) ? path : platform::findOnDisk(kJournalTemplate);
  if (source.isEmpty()) {
    ReportFailure(QStringLiteral("Не удалось открыть журнал"), kJournalTemplate,
                  QStringLiteral("файл не найден"));
    return std::nullopt;
  }
  const std::optional<TJournalText> journal = ReadDiskFile(source);
  if (!journal) return std::nullopt;
  QString text = JoinLines(SplitLines(journal->text));
  const QString arrow = QStringLiteral("img src=\"img/arrow-read.gif\"");
  const qsizetype at = text.indexOf(arrow);
  if (at >= 0)
    text.replace(at, arrow.size(),
                 QStringLiteral("img src=\"") + AppDir() + QStringLiteral("Content\\img\\arrow-read.gif\""));
  return SplitLines(text);
}
