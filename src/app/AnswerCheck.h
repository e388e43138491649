#pragma once
// The check of a test: comparing answers, grading, and marking the report page
// with pictures and texts.
#include <QString>
#include <QStringList>
#include <functional>

#include "app/AnswerControls.h"
#include "app/Options.h"

// Whether `given` counts as the answer `right`. Blanks and letter case never matter.
// "$1a,b#c" lists alternatives of `separator`-separated tokens (any subset of one
// alternative is right); a right answer with "#" (or "$2x#y") is a set of parts that
// may come in any order.
bool AnswerMatches(const QString& right, const QString& given, const QString& separator);

// A text that AnswerMatches accepts for `right`: the first alternative of a "$1"
// answer, the parts of a "$2" answer, else `right` itself.
QString SampleAnswer(const QString& right);

// `right` as the report shows it to the pupil: without the "$1" or "$2" in front,
// and with the alternatives of a "$1" answer separated by " / ".
QString ShownAnswer(const QString& right);

// "2" .. "5" for `right` of `total`; empty when `total` is 0 (no such part).
QString Grade(int right, int total);
// The grade of a test from its two parts; a part without questions does not count,
// and a test without any questions gets "2".
QString TestGrade(int rightA, int totalA, int rightB, int totalB);

// Changes to the report page. Ids are the answer ids of the test page.
// Replaces the input tag before the cell "tdparam<id>id" by a picture tag.
void MarkOption(QString& page, const QString& id, const QString& picture);
// Replaces the inner text of the first input tag with the attribute id="<id>" by
// `replacement`; gives the position just behind it, or -1 when there is no such tag.
qsizetype ReplaceInput(QString& page, const QString& id, const QString& replacement);
// Removes the first input tag with the attribute id="<id>"; false when there is none.
bool RemoveInput(QString& page, const QString& id);
// Replaces the select element whose tag carries ID="<id>" by `replacement`, put
// behind its "<"; false when the element or its end is not found.
bool ReplaceSelect(QString& page, const QString& id, const QString& replacement);

struct TCheckResult {
  QString Page;     // the marked report page
  int Correct = 0;  // answers found right
  int RightA = 0;   // of them, of kind A and of kind B
  int RightB = 0;
};

// Reads the answers from the test page's controls and marks the report page.
// `fieldIds` and `fieldAnswers` hold the typed fields' right answers; entries of
// fields answered wrong are dropped. `step` runs before each control.
TCheckResult CheckAnswers(const QString& reportPage, const TAnswerControls& controls, const TOptions& options,
                          QStringList& fieldIds, QStringList& fieldAnswers,
                          const std::function<void()>& step);

// Ctrl+O: sets every control of the test page to its right answer.
void FillRightAnswers(const TAnswerControls& controls, const QStringList& fieldIds,
                      const QStringList& fieldAnswers);
