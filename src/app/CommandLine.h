#pragma once
// The words after a mode's name on the command line: options that take one value
// each ("--dir TEXTBOOK"), and the plain arguments between them. And the error
// output of the modes, where what nobody is there to see is written.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {
class RecordingDialogs;
}

using TOptionSetters = QHash<QString, std::function<void(const QString& value)>>;

// The program's arguments from `first` on.
QStringList ArgumentsAfter(int argc, char** argv, int first);

// Hands the value of each option to its setter and gives the plain arguments in order;
// nothing, with the reason in `error`, for an unknown option or one without a value.
std::optional<QStringList> ReadArguments(const QStringList& args, const TOptionSetters& options,
                                         QString& error);

// "tamiron: TEXT" on a line of the error output.
void PrintError(const QString& text);
// The message boxes that were recorded instead of shown, a line each.
void PrintShownMessages(const platform::RecordingDialogs& dialogs);
