#pragma once
// The words after a mode's name on the command line: options that take one value
// each ("--dir TEXTBOOK"), and the plain arguments between them.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

using TOptionSetters = QHash<QString, std::function<void(const QString& value)>>;

// Hands the value of each option to its setter and gives the plain arguments in order;
// nothing, with the reason in `error`, for an unknown option or one without a value.
std::optional<QStringList> ReadArguments(const QStringList& args, const TOptionSetters& options,
                                         QString& error);
