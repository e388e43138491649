// Pages as the index reads them: plain text and title out of HTML, the one form words
// are compared in, and the snippets with the words marked.
#include <gtest/gtest.h>

#include <QHash>

#include "search/PageContent.h"
#include "search/SearchText.h"
#include "search/Snippet.h"

namespace {

using search::FoldForSearch;
using search::MakeSnippet;
using search::ReadPageContent;

// Feeds fixed strings through the text steps of the search and compares exact results, without any
// textbook or index. Folding brings spellings to one form, NextWord cuts text into words,
// ReadPageContent takes title and text out of HTML, and MakeSnippet marks given forms in a stretch
// of text. Folding and page reading are driven by tables, where each row runs as a test named by
// its first field. The forms given to MakeSnippet are already folded, while the text keeps its own
// spelling.
struct FoldCase {
  const char* name;
  QString text;
  QString folded;
};

class Folding : public ::testing::TestWithParam<FoldCase> {};

TEST_P(Folding, GivesOneFormForWhatReadsAsOneWord) {
  // Compared as UTF-8 std::string so that a failure prints the words themselves.
  EXPECT_EQ(FoldForSearch(GetParam().text).toStdString(), GetParam().folded.toStdString());
}

// Combining marks cannot all be treated alike. U+0301 is a stress mark and is dropped, U+0306
// after «и» makes the separate letter «й» and must survive, and U+0308 after «е» ends as plain
// «е», just as «ё» does. The invisible characters are written as escapes so that they can be seen
// here.
INSTANTIATE_TEST_SUITE_P(
    Cases, Folding,
    ::testing::Values(FoldCase{"LetterCase", "Урок ВОЛГИ", "урок волги"},
                      FoldCase{"Yo", "Ёлка и ёж", "елка и еж"},
                      FoldCase{"StressMark", QString::fromUtf16(u"уро\u0301к"), "урок"},
                      FoldCase{"SoftHyphen", QString::fromUtf16(u"про\u00ADграмма"), "программа"},
                      FoldCase{"ZeroWidthSpace", QString::fromUtf16(u"Мо\u200Bсква"), "москва"},
                      FoldCase{"DecomposedShortI", QString::fromUtf16(u"и\u0306од"), "йод"},
                      FoldCase{"DecomposedYo", QString::fromUtf16(u"е\u0308лка"), "елка"},
                      FoldCase{"TypographicApostrophe", QString::fromUtf16(u"Д\u2019Артаньян"),
                               "д'артаньян"}),
    [](const ::testing::TestParamInfo<FoldCase>& info) { return std::string(info.param.name); });

TEST(Words, SplitAtWhatIsNoLetterButKeepInvisibleCharactersAndApostrophesInside) {
  const QString text = QString::fromUtf16(u"Северо-запад: про\u00ADграмма, д’Артаньян 1812 'да'");
  QStringList words;
  // A length of zero means there are no more words. Each step starts at the end of the last word,
  // so the loop moves forward.
  for (search::WordSpan w = search::NextWord(text, 0); w.length > 0;
       w = search::NextWord(text, w.at + w.length))
    words << text.mid(w.at, w.length);
  // Words are cut from the original text, so the soft hyphen stays inside its word and is removed
  // only by folding. An apostrophe between letters belongs to the word, but the quotes around 'да'
  // do not.
  EXPECT_EQ(words, QStringList({QStringLiteral("Северо"), QStringLiteral("запад"),
                                QString::fromUtf16(u"про\u00ADграмма"), QString::fromUtf16(u"д’Артаньян"),
                                QStringLiteral("1812"), QStringLiteral("да")}));
}

struct PageCase {
  const char* name;
  QString html;
  QString title;
  QString text;
};

class PageText : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageText, KeepsWhatAReaderSees) {
  const search::PageContent page = ReadPageContent(GetParam().html);
  EXPECT_EQ(page.title.toStdString(), GetParam().title.toStdString());
  EXPECT_EQ(page.text.toStdString(), GetParam().text.toStdString());
}

// Inline tags vanish without a gap, so «Моск<b>ва</b>» reads «Москва», while block tags and cells
// leave one space. Without a title the first heading in page order counts, here the h2 before the
// h1, and it stays in the text too. A known reference is decoded even without its semicolon, as in
// &copy2023; &unknown; and the bare & of AT&T stay as written. An unclosed comment or script
// swallows the rest of the page, but an unclosed title keeps its words as the title.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageText,
    ::testing::Values(
        PageCase{"TitleAndBody",
                 "<html><head><title> Реки  России </title></head><body><p>Волга</p></body></html>",
                 "Реки России", "Волга"},
        PageCase{"FirstHeadingWithoutTitle",
                 "<body><p>Вступление</p><h2>Озёра <i>края</i></h2><h1>Другое</h1>", "Озёра края",
                 "Вступление Озёра края Другое"},
        PageCase{"ScriptsStylesAndComments",
                 "<script>var a = '<p>нет</p>';</script><style>p{}</style><!-- <p>нет</p> --><p>да</p>"
                 "<noscript>нет</noscript><SCRIPT type=x>нет</SCRIPT >конец",
                 "", "да конец"},
        PageCase{"InlineTagsJoinWords", "<p>Моск<b>ва</b> и <a href=x>Ка<span>зань</span></a></p>", "",
                 "Москва и Казань"},
        PageCase{"BlockTagsSplitWords", "<td>Эльбрус</td><td>5642</td><br>конец<li>пункт", "",
                 "Эльбрус 5642 конец пункт"},
        PageCase{"CharacterReferences",
                 "&laquo;Волга&raquo; &mdash; &#1056;&#x0435;ка&nbsp;&amp; &copy2023 &unknown; AT&T", "",
                 "«Волга» — Река & ©2023 &unknown; AT&T"},
        PageCase{"TitleReferencesDecoded", "<title>Горы &amp; равнины</title>", "Горы & равнины", ""},
        PageCase{"QuotedGreaterThanInsideATag", "<a title=\"a > b\" href='c>d'>ссылка</a>", "", "ссылка"},
        PageCase{"LoneLessThan", "3 < 5 и 5 <= 7", "", "3 < 5 и 5 <= 7"},
        PageCase{"UnclosedComment", "текст <!-- до конца", "", "текст"},
        PageCase{"UnclosedScript", "начало<script>всё остальное", "", "начало"},
        PageCase{"UnclosedTitle", "<title>Заголовок без конца", "Заголовок без конца", ""},
        PageCase{"DeclarationsAndProcessingInstructions", "<!DOCTYPE html><?xml version=\"1.0\"?><p>да</p>",
                 "", "да"}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST(PageText, ReadsADeeplyNestedPage) {
  QString html;
  // This opens 200,000 elements and closes none. A reader that called itself for each level would
  // run out of stack, so nesting must not cost call depth.
  for (int i = 0; i < 100000; ++i) html += QStringLiteral("<div><span>");
  html += QStringLiteral("глубина");
  EXPECT_EQ(ReadPageContent(html).text, QStringLiteral("глубина"));
}

// The forms of "река" (group 0) and "волга" (group 1) to mark.
const QHash<QString, int> kRiverWords = {{"река", 0}, {"реки", 0}, {"реке", 0}, {"волга", 1}, {"волге", 1}};

TEST(Snippet, MarksEveryFormInTheStretchThatHoldsTheMostWords) {
  // The run of 300 letters is longer than the limit of 120, so no snippet can hold both ends. The
  // start has one form to mark and the end has four, so the end must win.
  const QString text = QStringLiteral("Реки текут. ") + QString(300, QLatin1Char('x')) +
                       QStringLiteral(" Вдоль реки Волги, что на Волге, лежит река.");
  const QString snippet = MakeSnippet(text, {{"реки", 0}, {"река", 0}, {"волги", 1}, {"волге", 1}}, 2, 120);
  // The leading ellipsis shows that text before the stretch was left out.
  EXPECT_TRUE(snippet.startsWith(QStringLiteral("…"))) << snippet.toStdString();
  EXPECT_TRUE(snippet.contains(
      QStringLiteral("Вдоль <b>реки</b> <b>Волги</b>, что на <b>Волге</b>, лежит <b>река</b>.")))
      << snippet.toStdString();
  EXPECT_FALSE(snippet.contains(QStringLiteral("текут")));
}

TEST(Snippet, EscapesTheTextAndCutsBetweenWords) {
  // Sixty repeats of six characters add 360, enough to pass the default length and force a cut.
  const QString text = QStringLiteral("Начало <b>не тег</b> & река ") + QStringLiteral("слово ").repeated(60);
  const QString snippet = MakeSnippet(text, kRiverWords, 2);
  // The page's own <b> must come out escaped, so that the only real tags in a snippet are the
  // marks. Escaping a snippet already marked would spoil the marks as well.
  EXPECT_TRUE(snippet.startsWith(QStringLiteral("Начало &lt;b&gt;не тег&lt;/b&gt; &amp; <b>река</b> слово")))
      << snippet.toStdString();
  EXPECT_TRUE(snippet.endsWith(QStringLiteral("слово…"))) << snippet.toStdString();
}

TEST(Snippet, MarksFormsWrittenWithYoOrCapitals) {
  const QString snippet =
      MakeSnippet(QStringLiteral("На берегах ОЗЁР и озёрах"), {{"озер", 0}, {"озерах", 0}}, 1);
  EXPECT_EQ(snippet, QStringLiteral("На берегах <b>ОЗЁР</b> и <b>озёрах</b>"));
}

TEST(Snippet, MarksAWordLongerThanTheSnippet) {
  const QString snippet =
      MakeSnippet(QStringLiteral("Большое водохранилище на реке"), {{"водохранилище", 0}}, 1, 6);
  EXPECT_EQ(snippet, QStringLiteral("Большое <b>водохранилище</b>…"));
}

TEST(Snippet, GivesTheStartOfTheTextWhenNoWordIsInIt) {
  // The whole text fits, so no ellipsis is added. Empty text gives an empty snippet.
  EXPECT_EQ(MakeSnippet(QStringLiteral("Горы и равнины"), kRiverWords, 2), QStringLiteral("Горы и равнины"));
  EXPECT_EQ(MakeSnippet(QString(), kRiverWords, 2), QString());
}

}  // namespace
