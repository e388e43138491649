// Appends rows to a journal as one copy of the program would, for the test of copies
// appending at once: journal_writer HOME TEXTBOOK DIR_JOURNAL WRITER ROWS. Row r of
// writer w reads "r/w". Failures go to the error output.
#include <QCoreApplication>
#include <QDate>
#include <cstdio>

#include "app/Journal.h"
#include "platform/Dialogs.h"
#include "platform/Environment.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 6) return 2;
  platform::setUserHome(args[1]);
  platform::setProgramFolder(args[2]);
  platform::ScopedRecordingDialogs dialogs;
  const int writer = args[4].toInt(), rows = args[5].toInt();
  int failed = 0;
  for (int r = 0; r < rows; ++r)
    if (!AddJournalRow(args[3], JournalRow(r, writer, "5", QDate(2024, 1, 1), "00:00:01"))) ++failed;
  for (const QString& text : dialogs->allMessages()) std::fprintf(stderr, "%s\n", qPrintable(text));
  return failed == 0 ? 0 : 1;
}
