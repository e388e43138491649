#pragma once
// tamiron [--dir TEXTBOOK] [--screenshot FILE] [ARG1 [RETURN_PROGRAM]]
// Runs a textbook: its interface.dat and the files beside it, in the folder given by
// --dir or else the executable's. The first positional argument is not used; the
// second is the program "show_main" starts on leaving. --screenshot writes a picture
// of the main window once it has been shown, then ends the program.
#include <QString>
#include <QStringList>
#include <optional>

class QTranslator;

struct TStartOptions {
  QString Dir;  // empty: the program's folder
  QString ReturnProgram;
  QString Screenshot;  // empty: run until the window is closed
};

// The options of a normal run; nothing when they do not read (the reason in `error`).
std::optional<TStartOptions> ParseStartOptions(const QStringList& args, QString& error);
// Makes `dir` (or the program's folder) the textbook's folder and the current one,
// since some pages are read against the current folder. False when it is not a folder.
bool EnterTextbookFolder(const QString& dir, QString& error);
// Empty when the textbook's folder holds a textbook (its archive, or the main window's
// description on disk); otherwise the message that says so. A folder without either
// would only give a cascade of missing-file boxes.
QString MissingTextbook();
// Qt's own dialogs (print, save, overwrite) in Russian, like the rest of the shell:
// installs Qt's Russian translations on the application; nothing when Qt's
// translations are not installed. Gives the translator, which the application owns.
QTranslator* InstallQtTranslations();
// Needs a QApplication. Gives the program's exit code.
int RunTextbook(const TStartOptions& options);
