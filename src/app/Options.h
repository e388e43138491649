#pragma once
// The textbook's options file, options.txt: text options, the exam length and the
// test entries (one per question file).
#include <QColor>
#include <QString>

#include "resources/uArrayInt.h"

// The option values, named after their keys.
struct TOptions {
  QString color_true;
  QString color_false;
  QString dir_info;
  QString dir_test;         // folder prefix of the test templates, with its trailing "\"
  QString dir_journal;      // sub-folder of the user's data folder that holds the journal
  QColor color_text;        // invalid when the option is empty
  QString before_test;      // the instruction page
  QString cReadLink;        // link to a reading text, one "%s"
  QString cSoundLink;       // link to a sound, one "%s"
  QString cAnsverTemplate;  // picture and text of a marked answer, without a leading "<"
  QString defTextAnsver;    // put into an answer field left empty
  QString true_ansv;        // the mark pictures, behind the program's folder
  QString false_ansv;
  QString def_ansv;
  QString miss_ansv;  // a right option not chosen; the right mark when the textbook names none
  int timer = 0;      // minutes; 0 when missing or not a number
};

// Reads options.txt through the resource store into `options` and appends one entry
// per count_test item to `tests`. A value that cannot be read is reported and left
// at what it had reached.
void ReadOptions(TOptions& options, TArrayInt& tests);
