#pragma once
// Opening the textbook's own files from a description (command `run`) or from a link
// of a page. A textbook is downloaded like any document, so:
// - only a file inside the textbook's folder opens, however the name is written
//   ("..", absolute parts, either separator), and it is never looked for along PATH;
// - a program starts only after the pupil has agreed; the question comes once per
//   textbook and program, "Да" is remembered in the settings;
// - a document opens in the desktop's viewer.
#include <QString>

// `name` is relative to the textbook's folder or a full path; `params` go to the
// program. Empty when the file was opened or the pupil declined; otherwise what is
// wrong with the name, for a message.
QString OpenTextbookFile(const QString& name, const QString& params);
