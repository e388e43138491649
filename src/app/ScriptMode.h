#pragma once
// tamiron --script STEPS [--dir TEXTBOOK] [--home DIR]
// Runs the textbook offscreen and performs the steps of a file, one a line:
//   run COMMAND STRING   the main engine's DoCommand
//   key SHORTCUT         a key press on the main window ("Ctrl+O")
//   click NAME           a click on a described control
//   answer ID VALUE      sets the page's form control of that id (1/0 for radio
//                        buttons and check boxes, the text for fields and lists)
//   tick N               N seconds of the exam clock
//   reply yes|no         the answer to the next question box (unanswered ones: yes)
//   dump                 one JSON document on a line of its own
//   screenshot FILE      a picture of the main window
// Empty lines and lines beginning with "#" are passed over. Messages are answered at
// once and recorded; nothing is really opened or started. With --home the user's
// data folder (and so the journal) and the settings lie under DIR.
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <optional>

struct TScriptOptions {
  QString Steps;
  QString Dir;   // the textbook's folder; empty: the program's folder
  QString Home;  // the user's folders; empty: the user's own
};

// The options after "--script"; nothing when they do not read (the reason in `error`).
std::optional<TScriptOptions> ParseScriptOptions(const QStringList& args, QString& error);
// Needs a QApplication. Dumps go to `out`, the reasons of failed steps to `err`. Gives
// 0 when every step was performed, 1 after the first step that could not be, 2 when
// the steps cannot be read or the folder holds no textbook.
int RunScript(const TScriptOptions& options, QIODevice& out, QIODevice& err);
