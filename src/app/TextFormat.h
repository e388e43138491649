#pragma once
// The option and row patterns of a textbook are format texts with "%s" and "%d".
#include <QString>
#include <QStringList>

// `pattern` with each "%s" or "%d" replaced by the next of `args` (an empty text once
// they run out) and "%%" by "%"; any other "%" stays as it is.
QString FormatText(const QString& pattern, const QStringList& args);
