#pragma once
// tamiron --inspect DESCRIPTION [--dir TEXTBOOK] [--run "COMMAND STRING"]...
// Builds one description of a textbook offscreen, performs the commands, and prints
// what was built as JSON on standard output. Nothing is really opened or started,
// and every message is answered at once.
#include <QString>
#include <QStringList>
#include <optional>

struct TInspectOptions {
  QString Description;
  QString Dir;       // the textbook's folder; empty: the program's folder
  QStringList Runs;  // command strings, in order
};

// The options after "--inspect"; nothing when they do not read (the reason in `error`).
std::optional<TInspectOptions> ParseInspectOptions(const QStringList& args, QString& error);
// Needs a QApplication. Gives the program's exit code.
int RunInspect(const TInspectOptions& options);
