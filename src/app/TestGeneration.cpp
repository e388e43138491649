/*
 * Builds two HTML pages from the same chosen questions: one to be answered, one to show the
 * result. GenerateTest clears the state of the last run, adds the header, lets AddEntry work
 * through the test entries and adds the footer. AddEntry reads an entry's XML file, chooses
 * questions and has FillQuestion replace the tags in a fresh copy of both templates. One counter
 * numbers the controls of both pages, so the two copies of a question must be filled in the same
 * pass. An entry whose file cannot be used adds nothing to either page.
 */
#include "app/TestGeneration.h"

#include <QDomDocument>
#include <algorithm>
#include <optional>

#include "app/TextFormat.h"
#include "platform/Dialogs.h"
#include "platform/TextCodec.h"
#include "resources/Random.h"
#include "resources/uPack.h"

namespace {

// Found in this exact case only, unlike the tags given to RemoveBlock, which match in either case.
const QString kPatternOpen = QStringLiteral("<ansver>");
const QString kPatternClose = QStringLiteral("</ansver>");
// The characters after "</ansver>" that go with the pattern (a line break and the
// indentation of the template's next line).
constexpr qsizetype kAfterPattern = 8;
// What only one of the two pages shows: the hint to hand in, the result.
const QString kTestOnlyOpen = QStringLiteral("<test_only>");
const QString kTestOnlyClose = QStringLiteral("</test_only>");
const QString kReportOnlyOpen = QStringLiteral("<report_only>");
const QString kReportOnlyClose = QStringLiteral("</report_only>");
// The test entry's kind (type_test) under which the answers of the first block keep
// the order of the file.
constexpr int kAnswersInFileOrder = 5;

// The closing bracket is part of the tag, so slot 1 does not match inside slot 12, nor "<ans2>"
// inside "<ans2_1>".
QString Tag(const QString& head, int n) {
  return head + QString::number(n) + QLatin1Char('>');
}

// Takes the answer pattern out of a question template: gives the text between the
// tags and removes the tags, the pattern and the characters after them.
std::optional<QString> TakePattern(QString& s) {
  const qsizetype open = s.indexOf(kPatternOpen);
  if (open < 0) return std::nullopt;
  // An opening tag without a closing one counts as no pattern, and the template stays untouched.
  const qsizetype close = s.indexOf(kPatternClose, open + kPatternOpen.size());
  if (close < 0) return std::nullopt;
  const qsizetype start = open + kPatternOpen.size();
  const QString pattern = s.mid(start, close - start);
  // In "ab<ansver>X</ansver>", a line break (CR LF), six blanks and "cd", the removal runs from 2
  // to 11 + 9 + 8 = 28 and leaves "abcd". Template text closer than eight characters behind the
  // closing tag would go too.
  s.remove(open, close + kPatternClose.size() + kAfterPattern - open);
  return pattern;
}

QList<QDomElement> ChildElements(const QDomElement& parent) {
  QList<QDomElement> children;
  for (QDomElement c = parent.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) children << c;
  return children;
}

// A missing child reads as an empty string, the same as an empty one; callers do not tell them
// apart.
QString ChildText(const QDomElement& parent, const QString& name) {
  return parent.firstChildElement(name).text();
}

struct TAnswerBlock {
  QStringList answers;  // the first one is right
  QString title;
};

// Tag names count in either case, and the last title wins. A null element has no children, so it
// gives no answers and an empty title; FillSecondBlock relies on that.
TAnswerBlock ReadBlock(const QDomElement& block) {
  TAnswerBlock result;
  for (const QDomElement& child : ChildElements(block)) {
    const QString name = child.tagName().toLower();
    if (name == QLatin1String("text")) result.answers << child.text();
    if (name == QLatin1String("title")) result.title = child.text();
  }
  return result;
}

QList<int> FileOrder(qsizetype n) {
  QList<int> order;
  for (int i = 0; i < n; ++i) order << i;
  return order;
}

// FillSlots adds 1 to each value to get a slot number, so the values are used as positions counted
// from 0.
QList<int> ShuffledOrder(qsizetype n) {
  TArrayInt shuffled;
  shuffled.Shuffle(int(n));
  QList<int> order;
  for (const TArrayInt::TData& item : shuffled.Items) order << item.Value;
  return order;
}

// Question files are CP1251 unless a byte-order mark or the XML declaration says UTF-8.
QString DecodeQuestionFile(const QByteArray& bytes) {
  if (platform::hasUtf8Bom(bytes)) return platform::decodeText(bytes);
  // Lower case and double quotes throughout let one comparison cover encoding='UTF-8' as well as
  // encoding="utf-8".
  const QByteArray declaration = bytes.left(bytes.indexOf("?>")).toLower().replace('\'', '"');
  if (declaration.startsWith("<?xml") && declaration.contains("encoding=\"utf-8\""))
    return QString::fromUtf8(bytes);
  return platform::decodeCp1251(bytes);
}

void Report(const QString& text) {
  platform::dialogs().message(text);
}

// The LISTDATA element of a question file, or a null element after a message.
QDomElement ReadQuestionFile(const QString& name, QDomDocument& doc) {
  const std::unique_ptr<TPack> stream = LoadResourceStream(name);
  const QByteArray bytes = stream ? stream->data() : QByteArray();
  if (bytes.isEmpty() && !ResourceExists(name)) return {};  // the store has said so
  QString error;
  int line = 0;
  // An existing but empty file skips the parser; its document has no root element, so the LISTDATA
  // check below reports it.
  if (!bytes.isEmpty() && !doc.setContent(DecodeQuestionFile(bytes), &error, &line)) {
    Report(QStringLiteral("Файл вопросов %1 не прочитан: %2 (строка %3)").arg(name, error).arg(line));
    return {};
  }
  const QDomElement list = doc.documentElement();
  if (list.tagName() != QLatin1String("LISTDATA")) {
    Report(QStringLiteral("В файле вопросов %1 нет элемента LISTDATA").arg(name));
    return {};
  }
  if (list.firstChildElement().isNull()) {
    Report(QStringLiteral("В файле вопросов %1 нет групп вопросов").arg(name));
    return {};
  }
  return list;
}

}  // namespace

// Removes the first block only, tags included, and gives false when there is no complete one. Each
// true makes the text shorter, so callers may loop until false; a block that is never closed stays
// in the text.
bool RemoveBlock(QString& s, const QString& open, const QString& close) {
  const qsizetype start = s.indexOf(open, 0, Qt::CaseInsensitive);
  if (start < 0) return false;
  const qsizetype end = s.indexOf(close, start + open.size(), Qt::CaseInsensitive);
  if (end < 0) return false;
  s.remove(start, end + close.size() - start);
  return true;
}

// The later initializers read questions_, so it has to be declared before drawn_ and left_.
TQuestionDraw::TQuestionDraw(const QDomElement& group)
    : questions_(ChildElements(group)), drawn_(questions_.size(), false), left_(questions_.size()) {}

// Gives each question at most once over the life of the object. It draws again whenever it hits
// one already taken; the loop can end because left_ above 0 means that one is still free. False
// means the group is used up, and `chosen` is then unchanged.
bool TQuestionDraw::Draw(QList<QDomElement>& chosen) {
  if (left_ == 0) return false;
  for (;;) {
    const int q = Random(int(questions_.size()));
    if (drawn_[q]) continue;
    drawn_[q] = true;
    --left_;
    chosen << questions_.at(q);
    return true;
  }
}

// The kind is the fifth character of the bare name, in upper case: "dir\testb01.xml" gives B. A
// name without a folder is taken whole, as lastIndexOf gives -1 and the cut starts at 0. Shorter
// names give a null character, which NumberOf answers with 0.
QChar KindOfFile(const QString& fileName) {
  const qsizetype folderEnd =
      std::max(fileName.lastIndexOf(QLatin1Char('\\')), fileName.lastIndexOf(QLatin1Char('/')));
  const QString bare = fileName.mid(folderEnd + 1);
  return bare.size() >= 5 ? bare.at(4).toUpper() : QChar();
}

TTestGenerator::TTestGenerator(const TOptions& options, const TArrayInt& tests)
    : options_(options), tests_(tests) {}

// Gives back the text as it went into the page, so that AddEntry collects the control ids from
// what the page really holds, without those of report-only blocks.
QString TTestGenerator::AddToTest(QString text) {
  while (RemoveBlock(text, kReportOnlyOpen, kReportOnlyClose)) {
  }
  text.remove(kTestOnlyOpen, Qt::CaseInsensitive).remove(kTestOnlyClose, Qt::CaseInsensitive);
  TestPage.Add(text);
  return text;
}

void TTestGenerator::AddToReport(QString text) {
  while (RemoveBlock(text, kTestOnlyOpen, kTestOnlyClose)) {
  }
  ReportPage.Add(
      text.remove(kReportOnlyOpen, Qt::CaseInsensitive).remove(kReportOnlyClose, Qt::CaseInsensitive));
}

// The name is simply appended, so dir_test has to end with its separator.
QString TTestGenerator::TestText(const QString& name) const {
  return LoadResourceText(options_.dir_test + name);
}

// Counts up first, so the first id after GenerateTest's reset is "1", and AnswerCounter stays at
// the last id given, which FillRightAnswer needs.
QString TTestGenerator::NextId() {
  return QString::number(++AnswerCounter);
}

// Each of the three kinds has its own numbering, which runs on from entry to entry through the
// whole test.
int TTestGenerator::NumberOf(QChar kind) {
  if (kind == QLatin1Char('A')) return ++countA_;
  if (kind == QLatin1Char('B')) return ++countB_;
  if (kind == QLatin1Char('C')) return ++countC_;
  return 0;
}

void TTestGenerator::GenerateTest(int variantNo, const std::function<void()>& step) {
  countA_ = countB_ = countC_ = 0;
  Questions.clear();
  FieldIds.clear();
  FieldAnswers.clear();
  TestPage.Clear();
  ReportPage.Clear();
  AnswerCounter = 0;
  const QString header = TestText(QStringLiteral("header.htm"));
  AddToTest(header);
  AddToReport(header);
  for (int e = 0; e < tests_.Count(); ++e) {
    // AddEntry calls `step` once for each question and this loop once more for each entry, even
    // one that added nothing: two entries of three questions make eight calls.
    AddEntry(e, variantNo, step);
    step();
  }
  const QString footer = TestText(QStringLiteral("footer.htm"));
  AddToTest(footer);
  AddToReport(footer);
}

// A variant number above 0 takes the whole group of that name in file order, or nothing when there
// is none. Otherwise each draw first picks a group and then a question in it, so a question of a
// small group comes up more often than one of a large group.
QList<QDomElement> TTestGenerator::ChooseQuestions(const QDomElement& list, int entry, int variantNo) {
  const QList<QDomElement> groups = ChildElements(list);
  if (variantNo > 0) {
    const QString wanted = QStringLiteral("variant") + QString::number(variantNo);
    for (const QDomElement& group : groups)
      if (group.tagName().toLower() == wanted) return ChildElements(group);
    return {};
  }
  // A group that has nothing left to give is not drawn again.
  std::vector<TQuestionDraw> draws(groups.begin(), groups.end());
  QList<QDomElement> chosen;
  // Ends early when the groups run dry: 5 questions wanted from groups of 2 and 1 give 3. Only a
  // successful draw counts; a failed one removes its group instead.
  for (int drawn = 0; drawn < tests_.ValueOf(entry) && !draws.empty();) {
    const int g = Random(int(draws.size()));
    if (draws[g].Draw(chosen))
      ++drawn;
    else
      draws.erase(draws.begin() + g);
  }
  return chosen;
}

void TTestGenerator::AddEntry(int entry, int variantNo, const std::function<void()>& step) {
  const QString file = tests_.TextOf(entry);
  QDomDocument doc;
  const QDomElement list = ReadQuestionFile(file, doc);
  if (list.isNull()) return;
  const TTemplateNames names{
      list.attribute(QStringLiteral("title")), list.attribute(QStringLiteral("template")),
      list.attribute(QStringLiteral("rep_title")), list.attribute(QStringLiteral("rep_body"))};
  const QList<QDomElement> chosen = ChooseQuestions(list, entry, variantNo);
  if (chosen.isEmpty()) return;
  // The flag governs the title on the test page only; the report gets its title in either case.
  if (tests_.FlagOf(entry)) AddToTest(TestText(names.title));
  const QString t0 = TestText(names.body);
  AddToReport(TestText(names.rep_title));
  const QString r0 = TestText(names.rep_body);

  const int count = int(chosen.size());
  // The range counts from 1 and includes both ends: 3 to 5 becomes first 2, last 5, and takes
  // indexes 2, 3 and 4. A 0 on either side means no limit there, since it falls outside the
  // checks.
  int first = tests_.FromOf(entry) - 1;
  if (first < 0 || first > count) first = 0;
  int last = tests_.ToOf(entry);
  if (last < 1 || last > count) last = count;
  const QChar kind = KindOfFile(file);
  for (int q = first; q < last; ++q) {
    // Numbers are taken here, not when choosing, so questions outside the range leave no gaps.
    const QString number = QString::number(NumberOf(kind));
    // FillQuestion changes its texts in place, so each question starts from its own copy of the
    // templates.
    QString t = t0, r = r0;
    t.replace(QStringLiteral("<num>"), number);
    r.replace(QStringLiteral("<num>"), number);
    FillQuestion(chosen.at(q), t, r, entry);
    Questions.append({kind, FormControlIds(AddToTest(t))});
    AddToReport(r);
    step();
  }
}

// The test page's and the report page's copy of one question, filled side by side.
struct TTestGenerator::TQuestionPages {
  // Both members refer to the caller's strings, so every replacement lands in the copies that
  // AddEntry then adds to the pages.
  QString& Test;
  QString& Report;

  void Replace(const QString& tag, const QString& text) {
    Test.replace(tag, text);
    Report.replace(tag, text);
  }
  // True when either page had the block.
  bool RemoveBlock(const QString& open, const QString& close) {
    // Both calls are made before the results are joined; a direct "or" would skip the report
    // whenever the test page had the block. The leading colons reach the free function, which this
    // member hides.
    const bool fromTest = ::RemoveBlock(Test, open, close);
    const bool fromReport = ::RemoveBlock(Report, open, close);
    return fromTest || fromReport;
  }
};

// One answer's markup in the block layout, repeated for every answer.
struct TTestGenerator::TAnswerPatterns {
  QString Test;
  QString Report;
};

// The order matters. The patterns come out first, so that the page-wide replacements do not touch
// them, and the right answer comes last, because it uses the last id given. When a question block
// is missing, the remaining tags stay unfilled, but AddEntry still adds and numbers the question.
void TTestGenerator::FillQuestion(const QDomElement& question, QString& t, QString& r, int entry) {
  TQuestionPages pages{t, r};
  const std::optional<TAnswerPatterns> patterns = TakePatterns(pages);
  if (!FillQuestionText(question, pages)) return;
  const QDomElement rightAnswer = question.firstChildElement(QStringLiteral("RIGHTANSWER"));
  if (!FillFirstBlock(question, rightAnswer, entry, patterns, pages)) return;
  FillSecondBlock(question, pages);
  FillTypedField(pages);
  FillRightAnswer(rightAnswer.text(), pages);
}

// Both pages lose their answer pattern; the test page's decides the layout.
std::optional<TTestGenerator::TAnswerPatterns> TTestGenerator::TakePatterns(TQuestionPages& pages) {
  const std::optional<QString> test = TakePattern(pages.Test);
  // The report may lack a pattern while the test page has one; each answer then adds just a line
  // break to the report.
  const QString report = TakePattern(pages.Report).value_or(QString());
  if (!test) return std::nullopt;
  return TAnswerPatterns{*test, report};
}

bool TTestGenerator::FillQuestionText(const QDomElement& question, TQuestionPages& pages) const {
  const QDomElement block1 = question.firstChildElement(QStringLiteral("QUESTBLOCK1"));
  if (block1.isNull()) {
    Report(QStringLiteral("Не найдена нода QUESTBLOCK1"));
    return false;
  }
  pages.Replace(QStringLiteral("<quest>"), ChildText(block1, QStringLiteral("TEXT")));
  const auto putLink = [&](const QString& node, const QString& format, const QString& tag) {
    const QString file = ChildText(question, node);
    // Without a file name the link's tag stays in the page as it is.
    if (!file.isEmpty()) pages.Replace(tag, FormatText(format, {options_.dir_test + file}));
  };
  putLink(QStringLiteral("TEXTFN"), options_.cReadLink, QStringLiteral("<hrefText>"));
  putLink(QStringLiteral("SOUNDFN"), options_.cSoundLink, QStringLiteral("<hrefSound>"));
  return true;
}

bool TTestGenerator::FillFirstBlock(const QDomElement& question, const QDomElement& rightAnswer, int entry,
                                    const std::optional<TAnswerPatterns>& patterns, TQuestionPages& pages) {
  const QDomElement block2 = question.firstChildElement(QStringLiteral("QUESTBLOCK2"));
  if (block2.isNull()) {
    Report(QStringLiteral("Не найдена нода QUESTBLOCK2"));
    return false;
  }
  const TAnswerBlock first = ReadBlock(block2);
  // The slots up to n are filled below and those from n + 1 on removed.
  const qsizetype n = first.answers.size();
  // Drawn in both layouts: it reseeds the generator that the block layout's swaps draw from.
  const bool fileOrder = !rightAnswer.isNull() || tests_.KindOf(entry) == kAnswersInFileOrder;
  const QList<int> order = fileOrder ? FileOrder(n) : ShuffledOrder(n);
  if (!rightAnswer.isNull())
    pages.Report.replace(QStringLiteral("<separ>"), rightAnswer.attribute(QStringLiteral("separ")));
  if (!first.title.isEmpty()) pages.Replace(QStringLiteral("<title1>"), first.title);
  if (patterns)
    FillAnswerBlock(first.answers, *patterns, pages);
  else
    FillSlots(QStringLiteral("<answer"), first.answers, order, pages);
  RemoveUnusedSlots(QStringLiteral("<ans"), QStringLiteral("</ans"), n + 1, pages);
  return true;
}

// QUESTBLOCK3, when there is one, always in slots: in file order when it has a title.
void TTestGenerator::FillSecondBlock(const QDomElement& question, TQuestionPages& pages) {
  // Without a QUESTBLOCK3 there are no answers, m is 0, and the removal below starts at slot 1 and
  // takes out all consecutive slots.
  const TAnswerBlock second = ReadBlock(question.firstChildElement(QStringLiteral("QUESTBLOCK3")));
  const qsizetype m = second.answers.size();
  const QList<int> order = second.title.isEmpty() ? ShuffledOrder(m) : FileOrder(m);
  if (!second.title.isEmpty()) pages.Replace(QStringLiteral("<title2>"), second.title);
  FillSlots(QStringLiteral("<answer2_"), second.answers, order, pages);
  RemoveUnusedSlots(QStringLiteral("<ans2_"), QStringLiteral("</ans2_"), m + 1, pages);
}

// Answer i goes into slot order[i] + 1; `answerTag` is "<answer" or "<answer2_". The
// first answer of the file is the right one.
void TTestGenerator::FillSlots(const QString& answerTag, const QStringList& answers, const QList<int>& order,
                               TQuestionPages& pages) {
  for (qsizetype i = 0; i < answers.size(); ++i) {
    const int slot = order.at(i) + 1;
    // Ids follow the order of the file, not of the page: with order 2, 0, 1 and ids starting at 1,
    // the first answer lands in slot 3 with id 1, the second in slot 1 with id 2.
    const QString id = NextId();
    const QString idTag = Tag(QStringLiteral("<id"), slot);
    pages.Test.replace(Tag(answerTag, slot), answers.at(i)).replace(idTag, id);
    // The report's cell carries the id inside its attribute name: in slot 2 with id 7, "<td
    // tdparam2>" becomes "<td tdparam7id>".
    pages.Report.replace(Tag(answerTag, slot), answers.at(i))
        .replace(idTag, id)
        .replace(Tag(QStringLiteral("<td tdparam"), slot),
                 QStringLiteral("<td tdparam") + id + QStringLiteral("id>"));
    pages.Test.replace(Tag(QStringLiteral("<need"), slot),
                       i == 0 ? QStringLiteral("1") : QStringLiteral("0"));
  }
}

// The slots from `first` on that no answer took, as long as either page has one.
void TTestGenerator::RemoveUnusedSlots(const QString& openHead, const QString& closeHead, qsizetype first,
                                       TQuestionPages& pages) {
  // Stops at the first number that neither page has, so templates must number their slots without
  // gaps. With three answers and five slots it removes 4 and 5 and ends at 6.
  for (qsizetype k = first; pages.RemoveBlock(Tag(openHead, int(k)), Tag(closeHead, int(k))); ++k) {
  }
}

// Every answer in a copy of the pattern, the copies in an order mixed by 51 to 150 swaps.
void TTestGenerator::FillAnswerBlock(const QStringList& answers, const TAnswerPatterns& patterns,
                                     TQuestionPages& pages) {
  const qsizetype n = answers.size();
  QList<int> positions = FileOrder(n);
  const int swaps = Random(100) + 51;
  // The test of n keeps Random from being asked for a position among no answers. A swap of a
  // position with itself is allowed and changes nothing.
  for (int s = 0; n > 0 && s < swaps; ++s) {
    const int i = Random(int(n));
    const int j = Random(int(n));
    positions.swapItemsAt(i, j);
  }
  QString test, report;
  // Here ids follow the order on the page, while `a` is still the place in the file, so 0 marks
  // the right answer wherever it lands. Positions 1, 2, 0 with ids from 4 give the right answer id
  // 6. Every copy uses the tags of number 1, as the pattern holds just one answer.
  for (const int a : positions) {
    const QString id = NextId();
    const QString& text = answers.at(a);
    QString pt = patterns.Test, pr = patterns.Report;
    pt.replace(QStringLiteral("<answer1>"), text)
        .replace(QStringLiteral("<id1>"), id)
        .replace(QStringLiteral("<need1>"), a == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    pr.replace(QStringLiteral("<answer1>"), text)
        .replace(QStringLiteral("<id1>"), id)
        .replace(QStringLiteral("<td tdparam1>"), QStringLiteral("<td tdparam") + id + QStringLiteral("id>"));
    test += QStringLiteral("\r\n") + pt;
    report += QStringLiteral("\r\n") + pr;
  }
  // The place tag has to stand outside the pattern, which TakePattern has already cut from the
  // page.
  pages.Test.replace(QStringLiteral("<ansver_place>"), test);
  pages.Report.replace(QStringLiteral("<ansver_place>"), report);
}

// A field the pupil types into gets an id of its own.
void TTestGenerator::FillTypedField(TQuestionPages& pages) {
  const bool testHasField = pages.Test.contains(QStringLiteral("id_textfield"));
  // Any "id=" in the report's copy, wherever it stands, means that its field already has an id.
  const bool reportHasField =
      pages.Report.contains(QStringLiteral("inputparam1")) && !pages.Report.contains(QStringLiteral("id="));
  if (!testHasField && !reportHasField) return;
  // One id serves both pages, so the report's field can be matched with the one typed into.
  const QString id = NextId();
  pages.Replace(QStringLiteral("<id_textfield>"), id);
  pages.Report.replace(QStringLiteral("inputparam1"), QStringLiteral("id=\"%1\"").arg(id));
}

// The typed answer the check compares with, under the last id given; without one the
// report's right-answer block goes.
void TTestGenerator::FillRightAnswer(const QString& answer, TQuestionPages& pages) {
  QString& r = pages.Report;
  if (answer.isEmpty()) {
    ::RemoveBlock(r, QStringLiteral("<rans>"), QStringLiteral("</rans>"));
    r.replace(QStringLiteral("<need>"), QString());
    return;
  }
  const QString counter = QString::number(AnswerCounter);
  // Must come before "<need>" is replaced below, as it searches for that tag. With answer 5 and
  // counter 7 the field ends as value="5" id="7" testtype="B".
  r.replace(QStringLiteral("value=\"<need>\""),
            QStringLiteral("value=\"<need>\" id=\"%1\" testtype=\"B\"").arg(counter));
  r.replace(QStringLiteral("<rightanswer>"), answer);
  r.replace(QStringLiteral("<need>"), answer);
  // The two lists run in parallel: an id and its answer share an index, so they must be added
  // together.
  FieldIds << counter;
  FieldAnswers << answer;
}
