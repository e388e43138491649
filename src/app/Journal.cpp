#include "app/Journal.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include "app/TextFormat.h"
#include "platform/Dialogs.h"
#include "platform/DiskFiles.h"
#include "platform/TextCodec.h"
#include "resources/uPack.h"
#include "resources/uStrUtils.h"
#include "resources/uSysUtils.h"

const QString kJournalTemplate = QStringLiteral("content\\Journal.htm");

namespace {

const QString kJournalName = QStringLiteral("Journal.htm");
const QString kInsertMark = QStringLiteral("<insert>");
const QString kLineEnd = QStringLiteral("\r\n");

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

// Writes the whole journal to a temporary file and puts it in place of the old one.
bool WriteJournal(const QString& path, const TJournalText& journal) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(Encode(journal)) >= 0 && file.commit()) return true;
  ReportFailure(QStringLiteral("Не удалось записать журнал"), path, file.errorString());
  return false;
}

}  // namespace

QString JournalDir(const QString& dirJournal) {
  return WithSeparator(WithSeparator(SpecialFolder(CSIDL_APPDATA)) + platform::toQtSeparators(dirJournal));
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

bool AddJournalRow(const QString& dirJournal, const QString& row) {
  const QString folder = JournalDir(dirJournal);
  if (!MakeFolder(folder)) return false;
  const QString path = folder + kJournalName;
  std::optional<TJournalText> journal = QFile::exists(path) ? ReadDiskFile(path) : ReadTemplate();
  if (!journal) return false;
  journal->text = JoinLines(SplitLines(JoinLines(SplitLines(journal->text)).replace(kInsertMark, row)));
  return WriteJournal(path, *journal);
}

bool ClearJournal(const QString& dirJournal) {
  const QString folder = JournalDir(dirJournal);
  if (!MakeFolder(folder)) return false;
  std::optional<TJournalText> journal = ReadTemplate();
  if (!journal) return false;
  journal->text = JoinLines(SplitLines(journal->text));
  return WriteJournal(folder + kJournalName, *journal);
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
