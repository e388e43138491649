#pragma once
// A test is two HTML pages built side by side from questions drawn out of XML
// question files: the test page the pupil answers in and the hidden report page the
// check marks later. Any template may hold "<test_only>...</test_only>" and
// "<report_only>...</report_only>": the blocks that only one of the pages shows.
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "app/Options.h"
#include "app/TestQuestions.h"
#include "resources/uArrayInt.h"
#include "resources/uArrayStr.h"

// If `open` and `close` both occur in `s` (found without regard to case, `close`
// after `open`), removes everything from the start of `open` to the end of `close`.
bool RemoveBlock(QString& s, const QString& open, const QString& close);

// The questions of one group (the children of its element), drawn at random one at a
// time, none twice.
class TQuestionDraw {
public:
  explicit TQuestionDraw(const QDomElement& group);
  // Appends to `chosen` a question not drawn before; false, and nothing drawn, when
  // every question of the group is drawn already.
  bool Draw(QList<QDomElement>& chosen);

private:
  QList<QDomElement> questions_;
  std::vector<bool> drawn_;
  qsizetype left_ = 0;
};

// The kind of the questions of a file: the fifth character of its name without
// folder, in capitals (A, B, C); any other character, or none, is no kind.
QChar KindOfFile(const QString& fileName);

class TTestGenerator {
public:
  TTestGenerator(const TOptions& options, const TArrayInt& tests);

  // Builds both pages from every test entry. `variantNo` 1..9 takes that variant of
  // each file instead of drawing; `step` runs between the pieces of work.
  void GenerateTest(int variantNo, const std::function<void()>& step);
  // Fills one question into copies of the test and report question templates.
  void FillQuestion(const QDomElement& question, QString& t, QString& r, int entry);

  TArrayStr TestPage;
  TArrayStr ReportPage;
  // Ids of typed answer fields with a RIGHTANSWER, and those answers.
  QStringList FieldIds;
  QStringList FieldAnswers;
  // The questions put into the pages, in page order.
  TTestQuestions Questions;
  int AnswerCounter = 0;  // the last id given in this test

private:
  struct TTemplateNames {
    QString title, body, rep_title, rep_body;
  };
  struct TQuestionPages;
  struct TAnswerPatterns;
  // A piece of each page: without the other page's blocks, and without its own marks.
  // The test page's piece is given back as it went in.
  QString AddToTest(QString text);
  void AddToReport(QString text);
  void AddEntry(int entry, int variantNo, const std::function<void()>& step);
  QList<QDomElement> ChooseQuestions(const QDomElement& list, int entry, int variantNo);
  int NumberOf(QChar kind);
  QString NextId();
  QString TestText(const QString& name) const;
  // The steps of FillQuestion, in its order; the two that can find their block
  // missing give false after the message, and the question stays as it is.
  static std::optional<TAnswerPatterns> TakePatterns(TQuestionPages& pages);
  bool FillQuestionText(const QDomElement& question, TQuestionPages& pages) const;
  bool FillFirstBlock(const QDomElement& question, const QDomElement& rightAnswer, int entry,
                      const std::optional<TAnswerPatterns>& patterns, TQuestionPages& pages);
  void FillSecondBlock(const QDomElement& question, TQuestionPages& pages);
  void FillTypedField(TQuestionPages& pages);
  void FillRightAnswer(const QString& answer, TQuestionPages& pages);
  void FillSlots(const QString& answerTag, const QStringList& answers, const QList<int>& order,
                 TQuestionPages& pages);
  static void RemoveUnusedSlots(const QString& openHead, const QString& closeHead, qsizetype first,
                                TQuestionPages& pages);
  void FillAnswerBlock(const QStringList& answers, const TAnswerPatterns& patterns, TQuestionPages& pages);

  const TOptions& options_;
  const TArrayInt& tests_;
  int countA_ = 0, countB_ = 0, countC_ = 0;
};
