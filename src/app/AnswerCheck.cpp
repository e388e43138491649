/*
 * Checks a pupil's answers and turns the test page into a report. CheckAnswers runs a TChecker
 * over the controls: each one is compared with its right answer through AnswerMatches or its
 * checked state, the outcome is kept by field id, and the field on the page is replaced by a
 * marked picture and text. Radio buttons must come first, as their options are marked in one pass.
 * The outcomes are then added up by question into a score for parts A and B. The other functions
 * grade, count unanswered questions and fill in right answers.
 */
#include "app/AnswerCheck.h"

#include <QSet>
#include <QStringView>
#include <algorithm>

#include "app/TextFormat.h"
#include "resources/StringUtils.h"

namespace {

const QString kAlternativeMark = QStringLiteral("#");
// Ends in an open "<" because the marked text put after it, like the one put in by ReplaceInput,
// supplies the rest of the tag.
const QString kLineBreakTag = QStringLiteral("<br><");

// Trimmed, lower-cased, without any blank.
QString Normalized(const QString& s) {
  return TrimBlanks(s).toLower().remove(QLatin1Char(' '));
}

// The non-empty trimmed pieces of `s` between separators, without guillemets and
// double quotes, which pupils type or leave out at will.
QStringList Tokens(const QString& s, const QString& separator) {
  QStringList tokens;
  for (const QString& piece : s.split(separator)) {
    QString token = TrimBlanks(piece);
    if (token.isEmpty()) continue;
    token.remove(QChar(0x00AB)).remove(QChar(0x00BB)).remove(QLatin1Char('"'));
    tokens << token;
  }
  return tokens;
}

// True if every given token occurs in one and the same alternative; the pupil need not name all of
// its tokens. For "a,b#c" the answer "b" holds, while "a,c" does not, as no single alternative has
// both.
bool AnyAlternativeHolds(const QString& right, const QString& given, const QString& separator) {
  const QStringList givenTokens = Tokens(given, separator);
  // An answer of separators alone has no tokens, and all_of is true for an empty list, so it has
  // to be refused here.
  if (givenTokens.isEmpty()) return false;
  QString rest = right, alternative;
  while (!rest.isEmpty()) {
    SplitHead(rest, kAlternativeMark, alternative);
    const QStringList allowed = Tokens(TrimBlanks(alternative).remove(QLatin1Char(' ')), separator);
    const bool holds = std::all_of(givenTokens.begin(), givenTokens.end(), [&](const QString& token) {
      return allowed.contains(token, Qt::CaseInsensitive);
    });
    if (holds) return true;
  }
  return false;
}

// Each of the first given parts, as many as there are right ones, takes a right part
// of its own: one right part never answers for two given ones.
bool PartsMatch(const QString& right, const QString& given) {
  // The order is free: for "a#b" the answer "b#a" matches and "a#a" does not. Given parts beyond
  // the number of right ones are not looked at.
  QStringList unmatched = right.split(kAlternativeMark);
  const QStringList givenParts = given.split(kAlternativeMark);
  if (givenParts.size() < unmatched.size()) return false;
  // The count is taken before the loop because unmatched loses an entry with each match.
  for (qsizetype i = 0, count = unmatched.size(); i < count; ++i) {
    const qsizetype k = unmatched.indexOf(givenParts.at(i));
    if (k < 0) return false;
    unmatched.removeAt(k);
  }
  return true;
}

bool IsModePrefix(const QString& r) {
  // Something must follow the digit: "$1" alone is an ordinary answer, not a prefix.
  return r.size() > 2 && r.at(0) == QLatin1Char('$') && r.at(1) >= QLatin1Char('0') &&
         r.at(1) <= QLatin1Char('9');
}

}  // namespace

// A "$" and digit before the right answer choose the comparison: 1 accepts any alternative, 2
// wants all parts. Without a prefix, or with 0, a "#" in the answer means parts and anything else
// must be equal as a whole. Modes 3 to 9 match nothing, and neither does an empty answer. The
// separator counts in mode 1 only and is a comma if blank.
bool AnswerMatches(const QString& right, const QString& given, const QString& separator) {
  const QString trimmedSeparator = TrimBlanks(separator);
  const QString sep = trimmedSeparator.isEmpty() ? QStringLiteral(",") : trimmedSeparator;
  QString r = Normalized(right);
  const QString a = Normalized(given);
  if (a.isEmpty()) return false;
  int mode = 0;
  if (IsModePrefix(r)) {
    mode = r.at(1).unicode() - '0';
    r.remove(0, 2);
  }
  if (mode == 0) {
    if (!r.contains(kAlternativeMark)) return r == a;
    mode = 2;
  }
  if (mode == 1) return AnyAlternativeHolds(r, a, sep);
  if (mode == 2) return PartsMatch(r, a);
  return false;
}

// An answer that can be put into a field: one alternative in mode 1, otherwise the whole text
// without its prefix. "$2a#b" gives "a#b", which AnswerMatches accepts.
QString SampleAnswer(const QString& right) {
  const QString r = TrimBlanks(right);
  if (!IsModePrefix(r)) return r;
  const QString body = r.mid(2);
  return r.at(1) == QLatin1Char('1') ? TextBefore(body, kAlternativeMark) : body;
}

// The right answer as the report shows it: "$1a#b" becomes "a / b". Without a prefix the text is
// returned untrimmed.
QString ShownAnswer(const QString& right) {
  const QString r = TrimBlanks(right);
  if (!IsModePrefix(r)) return right;
  const QString body = r.mid(2);
  if (r.at(1) != QLatin1Char('1')) return body;
  return body.split(kAlternativeMark, Qt::SkipEmptyParts).join(QStringLiteral(" / "));
}

QString Grade(int right, int total) {
  if (total == 0) return QString();
  // Widened to 64 bits so that the product cannot overflow. The division rounds down: 2 of 3 is 66
  // percent and gives "4". A total of zero has no grade, which TestGrade relies on.
  const qint64 percent = qint64(right) * 100 / total;
  if (percent >= 75 && percent <= 100) return QStringLiteral("5");
  if (percent >= 50 && percent < 75) return QStringLiteral("4");
  if (percent >= 25 && percent < 50) return QStringLiteral("3");
  return QStringLiteral("2");
}

QString TestGrade(int rightA, int totalA, int rightB, int totalB) {
  const QString a = Grade(rightA, totalA);
  const QString b = Grade(rightB, totalB);
  if (a.isEmpty() && b.isEmpty()) return QStringLiteral("2");
  if (a.isEmpty()) return b;
  if (b.isEmpty()) return a;
  // The mean of both parts, rounded down: "5" and "4" give "4".
  return QString::number((a.toInt() + b.toInt()) / 2);
}

// Looks for "tdparam", an id and "id", so "tdparam12id" belongs to radio button 12, then walks
// back to the nearest input before it and puts the picture in its place. Only the first cell of
// each id counts. The result is built in one pass from copied pieces, so the page's positions stay
// valid.
QString MarkOptions(const QString& page, const QHash<QString, QString>& pictures) {
  static const QString kCell = QStringLiteral("tdparam");
  QString marked;
  marked.reserve(page.size());
  qsizetype copied = 0;  // the page up to here is in `marked`
  QSet<QString> done;
  for (qsizetype cell = page.indexOf(kCell); cell >= 0; cell = page.indexOf(kCell, cell + kCell.size())) {
    const qsizetype idStart = cell + kCell.size();
    qsizetype idEnd = idStart;
    while (idEnd < page.size() && page.at(idEnd).isLetterOrNumber()) ++idEnd;
    const QStringView token = QStringView(page).mid(idStart, idEnd - idStart);
    if (!token.endsWith(QLatin1String("id"))) continue;
    const QString id = token.chopped(2).toString();
    const auto picture = pictures.constFind(id);
    if (picture == pictures.constEnd() || done.contains(id)) continue;
    done.insert(id);
    // The input of the cell's own row: never one before the last one marked.
    qsizetype tagEnd = -1;  // the ">" passed last, walking back
    for (qsizetype k = cell - 1; k >= copied; --k) {
      const QChar c = page.at(k);
      if (c == QLatin1Char('>')) tagEnd = k;
      if (c != QLatin1Char('<') || QStringView(page).mid(k + 1, 5) != QLatin1String("input")) continue;
      // No ">" lies between this input and the cell, so its end is unknown and it is left as it
      // is.
      if (tagEnd < 0) break;
      // The input's own ">" goes too, so the picture tag runs on into the cell tag.
      marked += QStringView(page).mid(copied, k + 1 - copied);
      marked += QStringLiteral("img src=\"") + *picture + QLatin1Char('"');
      copied = tagEnd + 1;
      break;
    }
  }
  marked += QStringView(page).mid(copied);
  return marked;
}

namespace {

// Both positions are inclusive; -1 means that no tag was found.
struct TTagSpan {
  qsizetype start = -1;  // the "<"
  qsizetype end = -1;    // the ">"
};

TTagSpan FindInput(const QString& page, const QString& id) {
  const qsizetype at = page.indexOf(QStringLiteral("id=\"") + id + QLatin1Char('"'));
  if (at < 0) return {};
  const qsizetype start = page.lastIndexOf(QStringLiteral("<input"), at);
  const qsizetype end = page.indexOf(QLatin1Char('>'), at + 1);
  if (start < 0 || end < 0) return {};
  return {start, end};
}

}  // namespace

// Replaces all of the tag but its "<", so the replacement must start with a tag name. Returns the
// position just behind the new text, or -1. The old id goes with the tag, so a second call finds
// the next input of that id.
qsizetype ReplaceInput(QString& page, const QString& id, const QString& replacement) {
  const TTagSpan tag = FindInput(page, id);
  if (tag.start < 0) return -1;
  page.replace(tag.start + 1, tag.end - tag.start, replacement);
  return tag.start + 1 + replacement.size();
}

bool RemoveInput(QString& page, const QString& id) {
  const TTagSpan tag = FindInput(page, id);
  if (tag.start < 0) return false;
  page.remove(tag.start, tag.end - tag.start + 1);
  return true;
}

bool ReplaceSelect(QString& page, const QString& id, const QString& replacement) {
  // The closing quote keeps ID="1" from finding ID="12".
  const qsizetype at = page.indexOf(QStringLiteral("ID=\"") + id + QLatin1Char('"'));
  if (at < 0) return false;
  const qsizetype start = page.lastIndexOf(QStringLiteral("<select"), at);
  const qsizetype close = page.indexOf(QStringLiteral("/select>"), at + 1);
  if (start < 0 || close < 0) return false;
  // The ">" that closes "/select>" is 7 characters after the slash.
  const qsizetype end = close + 7;
  page.replace(start + 1, end - start, replacement);
  return true;
}

namespace {

// Works on its own copy of the page but keeps references to the options and to the caller's two
// lists, which must outlive it; CheckEdit shortens those lists.
class TChecker {
public:
  TChecker(const QString& page, const TOptions& options, QStringList& fieldIds, QStringList& fieldAnswers)
      : options_(options), fieldIds_(fieldIds), fieldAnswers_(fieldAnswers) {
    result_.Page = page;
  }

  void Check(TAnswerControl& control) {
    switch (control.kind()) {
      case TAnswerControl::Kind::Radio:
        return CheckRadio(control);
      case TAnswerControl::Kind::Combo:
        return CheckCombo(control);
      case TAnswerControl::Kind::Edit:
        return CheckEdit(control);
      case TAnswerControl::Kind::Other:
        return;
    }
  }

  // The options of every radio button checked so far marked on the page at once.
  void MarkRadioButtons() {
    result_.Page = MarkOptions(result_.Page, pictures_);
    pictures_.clear();
  }

  TCheckResult Result(const TTestQuestions& questions) const {
    TCheckResult result = result_;
    for (const TTestQuestion& question : questions) {
      const bool right = QuestionRight(question);
      (question.InPartB() ? result.Score.TotalB : result.Score.TotalA) += 1;
      (question.InPartB() ? result.Score.RightB : result.Score.RightA) += right ? 1 : 0;
    }
    return result;
  }

private:
  // Right only if no checked field is wrong and at least one was checked. Ids without a field on
  // the page are passed over.
  bool QuestionRight(const TTestQuestion& question) const {
    bool anyChecked = false;
    for (const QString& id : question.ControlIds) {
      const auto field = rightFields_.constFind(id);
      if (field == rightFields_.constEnd()) continue;
      if (!*field) return false;
      anyChecked = true;
    }
    return anyChecked;
  }

  QString Marked(const QString& picture, const QString& text) const {
    return FormatText(options_.cAnsverTemplate, {picture, text});
  }

  // A field checked more than once (two controls of one id) is right only if both are.
  void Record(const TAnswerControl& control, bool right) {
    const QString id = control.attribute(QStringLiteral("id"));
    rightFields_[id] = rightFields_.value(id, true) && right;
  }

  void CheckRadio(const TAnswerControl& control) {
    const QString id = control.attribute(QStringLiteral("id"));
    const bool right = ParseBool(control.attribute(QStringLiteral("need")), false);
    const bool chosen = control.checked();
    // A wrong option left alone counts as right, so a question holds only if the right options are
    // chosen and no others.
    Record(control, chosen == right);
    const QString& picture = right    ? (chosen ? options_.true_ansv : options_.miss_ansv)
                             : chosen ? options_.false_ansv
                                      : options_.def_ansv;
    if (!pictures_.contains(id)) pictures_.insert(id, picture);
  }

  void CheckCombo(const TAnswerControl& control) {
    const QString id = control.attribute(QStringLiteral("id"));
    const QString need = control.attribute(QStringLiteral("need"));
    const QString given = control.text();
    const QString shown = given.toHtmlEscaped();
    const bool ok = AnswerMatches(need, given, QString());
    Record(control, ok);
    const QString replacement =
        ok ? Marked(options_.true_ansv, shown)
           : Marked(options_.false_ansv, shown) + kLineBreakTag + Marked(options_.true_ansv, need);
    ReplaceSelect(result_.Page, id, replacement);
  }

  void CheckEdit(TAnswerControl& control) {
    const QString id = control.attribute(QStringLiteral("id"));
    const QString given = control.text();
    // The default text is put in for show only; the check below uses the empty answer read before,
    // which is never right.
    if (given.isEmpty()) control.setText(options_.defTextAnsver);
    // What the pupil typed is shown as text, never read as markup.
    const QString shown = given.isEmpty() ? options_.defTextAnsver : given.toHtmlEscaped();
    // An answer listed for this id goes before the control's own need attribute.
    const qsizetype k = fieldIds_.indexOf(id);
    const QString need = k >= 0 ? fieldAnswers_.at(k) : control.attribute(QStringLiteral("need"));
    const bool ok = AnswerMatches(need, given, control.attribute(QStringLiteral("separ")));
    Record(control, ok);
    if (ok) {
      ReplaceInput(result_.Page, id, Marked(options_.true_ansv, shown));
      // A second input of the same id is where the right answer would go; it is not needed here.
      RemoveInput(result_.Page, id);
      return;
    }
    if (k >= 0) {
      // The lists are matched by index, so both lose the same entry. Only fields answered wrong
      // are taken out.
      fieldIds_.removeAt(k);
      fieldAnswers_.removeAt(k);
    }
    const qsizetype behind = ReplaceInput(result_.Page, id, Marked(options_.false_ansv, shown));
    if (behind < 0) return;
    const QString rightText = Marked(options_.true_ansv, ShownAnswer(need));
    // The right answer takes the second input of this id if there is one, otherwise it goes on a
    // new line behind the marked answer.
    if (ReplaceInput(result_.Page, id, rightText) < 0) result_.Page.insert(behind, kLineBreakTag + rightText);
  }

  const TOptions& options_;
  QStringList& fieldIds_;
  QStringList& fieldAnswers_;
  TCheckResult result_;
  QHash<QString, bool> rightFields_;  // by id: whether the field was answered right
  QHash<QString, QString> pictures_;  // by radio button id: the picture its option gets
};

}  // namespace

TCheckResult CheckAnswers(const QString& reportPage, const TAnswerControls& controls,
                          const TTestQuestions& questions, const TOptions& options, QStringList& fieldIds,
                          QStringList& fieldAnswers, const std::function<void()>& step) {
  TChecker checker(reportPage, options, fieldIds, fieldAnswers);
  // Radio buttons first, marked in one pass over the page as generated; then the
  // drop-downs and fields, whose replacements carry the pupil's own text.
  const auto isRadio = [](const TAnswerControl& c) { return c.kind() == TAnswerControl::Kind::Radio; };
  for (const std::unique_ptr<TAnswerControl>& control : controls) {
    if (!isRadio(*control)) continue;
    // Called once for each control over the two loops, before it is checked; it must hold a
    // callable function.
    step();
    checker.Check(*control);
  }
  checker.MarkRadioButtons();
  for (const std::unique_ptr<TAnswerControl>& control : controls) {
    if (isRadio(*control)) continue;
    step();
    checker.Check(*control);
  }
  return checker.Result(questions);
}

void FillResultTags(QString& page, const TScore& score, const QString& timeTaken) {
  page.replace(QStringLiteral("<count_right>"), QString::number(score.Correct()))
      .replace(QStringLiteral("<count_total>"), QString::number(score.Total()))
      .replace(QStringLiteral("<grade>"), score.Grade())
      .replace(QStringLiteral("<time_taken>"), timeTaken);
}

TDropDownTexts DropDownTexts(const TAnswerControls& controls) {
  TDropDownTexts texts;
  for (const std::unique_ptr<TAnswerControl>& control : controls)
    if (control->kind() == TAnswerControl::Kind::Combo)
      texts.insert(control->attribute(QStringLiteral("id")), control->text());
  return texts;
}

namespace {

bool Answered(const TAnswerControl& control, const TDropDownTexts& startTexts) {
  switch (control.kind()) {
    case TAnswerControl::Kind::Radio:
      return control.checked();
    case TAnswerControl::Kind::Combo:
      // A drop-down counts as answered once its text differs from the one DropDownTexts recorded.
      // For an id not recorded, any text that is not empty counts.
      return control.text() != startTexts.value(control.attribute(QStringLiteral("id")));
    case TAnswerControl::Kind::Edit:
      return !TrimBlanks(control.text()).isEmpty();
    case TAnswerControl::Kind::Other:
      break;
  }
  return false;
}

}  // namespace

// A question counts as unanswered if it has fields and none of them is answered; one without
// fields on the page is left out.
int UnansweredQuestions(const TAnswerControls& controls, const TTestQuestions& questions,
                        const TDropDownTexts& startTexts) {
  QHash<QString, bool> answered;  // by id, for the fields there are
  for (const std::unique_ptr<TAnswerControl>& control : controls) {
    if (control->kind() == TAnswerControl::Kind::Other) continue;
    // A new id starts as false, and controls that share an id count as answered if one of them is.
    bool& any = answered[control->attribute(QStringLiteral("id"))];
    any = any || Answered(*control, startTexts);
  }
  int unanswered = 0;
  for (const TTestQuestion& question : questions) {
    bool hasFields = false, anyAnswered = false;
    for (const QString& id : question.ControlIds) {
      const auto field = answered.constFind(id);
      if (field == answered.constEnd()) continue;
      hasFields = true;
      anyAnswered = anyAnswered || *field;
    }
    if (hasFields && !anyAnswered) ++unanswered;
  }
  return unanswered;
}

void FillRightAnswers(const TAnswerControls& controls, const QStringList& fieldIds,
                      const QStringList& fieldAnswers) {
  for (const std::unique_ptr<TAnswerControl>& control : controls) {
    const QString need = control->attribute(QStringLiteral("need"));
    switch (control->kind()) {
      case TAnswerControl::Kind::Radio:
        control->setChecked(ParseBool(need, false));
        break;
      case TAnswerControl::Kind::Combo:
        control->setText(SampleAnswer(need));
        break;
      case TAnswerControl::Kind::Edit: {
        const qsizetype k = fieldIds.indexOf(control->attribute(QStringLiteral("id")));
        // An edit field without an entry in the list keeps its text; its need attribute is not
        // used here.
        if (k >= 0) control->setText(SampleAnswer(fieldAnswers.at(k)));
        break;
      }
      case TAnswerControl::Kind::Other:
        break;
    }
  }
}
