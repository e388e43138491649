#pragma once
// The check of a test: comparing answers, grading, and marking the report page
// with pictures and texts.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/AnswerControls.h"
#include "app/Options.h"
#include "app/TestQuestions.h"

// Whether `given` counts as the answer `right`. Blanks and letter case never matter.
// "$1a,b#c" lists alternatives of `separator`-separated tokens (any subset of one
// alternative is right); a right answer with "#" (or any "$2" answer) is a set of
// parts that may come in any order, each to be given once ("$2x" is the one part x).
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

// What a check counts, all in questions. Part A is every question not of kind B.
struct TScore {
  int RightA = 0;
  int TotalA = 0;
  int RightB = 0;
  int TotalB = 0;
  int Correct() const { return RightA + RightB; }
  int Total() const { return TotalA + TotalB; }
  QString Grade() const { return TestGrade(RightA, TotalA, RightB, TotalB); }
};

// Changes to the report page. Ids are the answer ids of the test page.
// The page with the input tag before each cell "tdparam<id>id" replaced by a tag of
// the picture `pictures` gives that id; the first cell of an id counts, and an input
// before the last one replaced is not taken.
QString MarkOptions(const QString& page, const QHash<QString, QString>& pictures);
// Replaces the inner text of the first input tag with the attribute id="<id>" by
// `replacement`; gives the position just behind it, or -1 when there is no such tag.
qsizetype ReplaceInput(QString& page, const QString& id, const QString& replacement);
// Removes the first input tag with the attribute id="<id>"; false when there is none.
bool RemoveInput(QString& page, const QString& id);
// Replaces the select element whose tag carries ID="<id>" by `replacement`, put
// behind its "<"; false when the element or its end is not found.
bool ReplaceSelect(QString& page, const QString& id, const QString& replacement);

struct TCheckResult {
  QString Page;  // the marked report page
  TScore Score;
};

// Reads the answers from the test page's controls and marks the report page, each
// field on its own. A question is right when every field of it that was checked is
// right; controls of no question are marked and not counted. `fieldIds` and
// `fieldAnswers` hold the typed fields' right answers; entries of fields answered
// wrong are dropped. `step` runs before each control.
TCheckResult CheckAnswers(const QString& reportPage, const TAnswerControls& controls,
                          const TTestQuestions& questions, const TOptions& options, QStringList& fieldIds,
                          QStringList& fieldAnswers, const std::function<void()>& step);

// Puts the result into the report page's tags: "<count_right>" and "<count_total>"
// (questions right, questions asked), "<grade>" and "<time_taken>" (hh:nn:ss).
void FillResultTags(QString& page, const TScore& score, const QString& timeTaken);

// The drop-downs' shown texts by id: taken when the test page is loaded, they tell
// which drop-downs the pupil has set since.
using TDropDownTexts = QHash<QString, QString>;
TDropDownTexts DropDownTexts(const TAnswerControls& controls);
// The questions none of whose fields has an answer: no option chosen, no text typed,
// no drop-down changed. Questions without fields are not counted.
int UnansweredQuestions(const TAnswerControls& controls, const TTestQuestions& questions,
                        const TDropDownTexts& startTexts);

// Ctrl+O: sets every control of the test page to its right answer.
void FillRightAnswers(const TAnswerControls& controls, const QStringList& fieldIds,
                      const QStringList& fieldAnswers);
