#pragma once
// The pupil's journal: an HTML page in the user's application-data folder whose table
// of results holds the marker "<insert>"; each check puts its row in front of it.
// The journal is always replaced whole, so a failed write leaves the old one intact,
// and changed under a lock file, so that copies of the program sharing it lose no row.
#include <QDate>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

// The template of a new journal, a resource of the textbook.
extern const QString kJournalTemplate;

// The folder of the journal, with a trailing separator: `dirJournal` under the user's
// data folder, or the program's own folder when that name would lead outside.
QString JournalDir(const QString& dirJournal);
QString JournalFile(const QString& dirJournal);
bool JournalExists(const QString& dirJournal);

// A date as the journal shows it: the Russian short form, 17.05.2024.
QString JournalDate(const QDate& date);
// One row of results, followed by the marker for the next one.
QString JournalRow(int correct, int total, const QString& grade, const QDate& date, const QString& timeTaken);

// Puts `row` in place of every "<insert>" of the journal, starting a new journal from
// the template. A journal that cannot be read or written is reported and kept.
bool AddJournalRow(const QString& dirJournal, const QString& row);
// Replaces the journal by the template; reported and kept when that fails.
bool ClearJournal(const QString& dirJournal);
// How long a change waits for another copy of the program to release the journal
// before it reports the journal busy (10 s).
void SetJournalLockWait(std::chrono::milliseconds wait);
// The lines to show: the journal, or without one "content\Journal.htm" from the
// current folder; with its arrow picture taken from the textbook's folder. Nothing
// (after a message) when neither can be read.
std::optional<QStringList> JournalPageLines(const QString& dirJournal);
