#pragma once
// The questions of a generated test as the check counts them: a question with several
// fields counts once, and it belongs to part B only when it is of kind B.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

struct TTestQuestion {
  QChar Kind;              // its question file's kind letter (A, B, C or any other, or none)
  QStringList ControlIds;  // the ids of the form controls in its piece of the test page
  bool InPartB() const { return Kind == QLatin1Char('B'); }
};
using TTestQuestions = QList<TTestQuestion>;

// The ids of the form controls (input, select, textarea) of an HTML text, in order.
QStringList FormControlIds(const QString& html);
