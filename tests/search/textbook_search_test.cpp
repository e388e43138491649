// Search across the fixture textbook: which pages are lessons, Russian word forms,
// letter case and «ё», ranking, titles and the marked snippets.
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "SearchFixture.h"
#include "search/TextbookPages.h"

using search::SearchResults;
using search::TextbookIndex;
using search_fixture::pagesOf;

namespace {

// Searches the fixture textbook through one index that is made once for a whole suite, since
// preparing it is the slow part. The static set-up stores the outcome in error_, and SetUp checks
// it before each test, so a failed build is reported instead of being searched. The tests only
// read through find() and must leave the shared book_ and index_ as they are. TextbookQuery
// inherits this set-up and, being a suite of its own, runs it again.
class TextbookSearch : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    book_ = new search_fixture::Textbook;
    // The Textbook constructor has just opened the resource store, so the index can be opened on
    // it directly. The raw pointer is owned by the suite until the tear-down.
    index_ = search::TextbookIndex::open(book_->storeRoot()).release();
    error_ = new QString(search_fixture::waitPrepared(*index_));
  }
  static void TearDownTestSuite() {
    // The index goes before the book, whose destructor closes the resource store and deletes the
    // folder the index is kept in.
    delete index_;
    delete book_;
    delete error_;
  }
  void SetUp() override {
    // Checked first, because a textbook that was not packed would also spoil the index, and this
    // message names the cause.
    ASSERT_EQ(book_->packError(), QString());
    ASSERT_EQ(*error_, QString());
  }
  static SearchResults find(const QString& query) { return index_->search(query, 20); }

  static search_fixture::Textbook* book_;
  static TextbookIndex* index_;
  static QString* error_;
};

search_fixture::Textbook* TextbookSearch::book_ = nullptr;
TextbookIndex* TextbookSearch::index_ = nullptr;
QString* TextbookSearch::error_ = nullptr;

TEST_F(TextbookSearch, ListsTheLessonsOfTheArchiveAndThoseBesideIt) {
  QStringList names;
  // Only a page read from the archive has an entry, which tells the two sources apart.
  for (const search::PageSource& page : index_->pages().pages)
    names << page.name + (page.entry ? QStringLiteral(" (архив)") : QStringLiteral(" (диск)"));
  EXPECT_EQ(names, QStringList({"content\\extra.htm (диск)", "content\\instruction.htm (архив)",
                                "content\\lesson1.htm (архив)", "content\\lesson2.htm (архив)",
                                "content\\lesson3.htm (архив)"}));
}

struct QueryCase {
  const char* name;
  QString query;
  QStringList pages;  // in any order
};

// Adds the parameter through WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base beside the one from TextbookSearch.
class TextbookQuery : public TextbookSearch, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(TextbookQuery, FindsThePagesThatHoldEveryWord) {
  const SearchResults results = find(GetParam().query);
  // Even a query without words or without hits must come back without an error.
  EXPECT_EQ(results.error, QString());
  QStringList found = pagesOf(results);
  // Both lists are sorted because the table fixes only which pages are found; the order by rank
  // has a test of its own.
  found.sort();
  QStringList expected = GetParam().pages;
  expected.sort();
  EXPECT_EQ(found.join(' ').toStdString(), expected.join(' ').toStdString());
}

// Shared by three rows, since any form of the word has to find the same pages.
const QStringList kLessonsOfUrok = {"content\\lesson1.htm", "content\\lesson2.htm",
                                    "content\\instruction.htm"};

// All words must be on a page: «река» alone finds two lessons, with «уральские» only lesson2, and
// with «-уральские» only lesson1. Apart from NoWords, a row with no pages asks for a word that
// stands only where a reader of the lessons would not meet it, such as a template, a script, a
// comment or a loose copy hidden by the archive. A hit there means that such text got into the
// index.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextbookQuery,
    ::testing::Values(
        // "уроке", "уроку", "уроках", "уроки" in the pages.
        QueryCase{"Urok", "урок", kLessonsOfUrok}, QueryCase{"Uroki", "уроки", kLessonsOfUrok},
        QueryCase{"Urokov", "уроков", kLessonsOfUrok},
        QueryCase{"Reka", "река", {"content\\lesson1.htm", "content\\lesson2.htm"}},
        QueryCase{"Capitals", "ВОЛГА", {"content\\lesson1.htm"}},
        QueryCase{"CapitalisedForm", "Волгой", {"content\\lesson1.htm"}},
        QueryCase{"YoWrittenAsYe", "озера елки", {"content\\lesson3.htm"}},
        QueryCase{"YoInTheQuery", "ёлка", {"content\\lesson3.htm"}},
        QueryCase{"WordAcrossAnInlineTag", "москва", {"content\\lesson1.htm"}},
        QueryCase{"CharacterReference", "5642 м", {"content\\lesson2.htm"}},
        QueryCase{"EveryWordMustMatch", "уральские река", {"content\\lesson2.htm"}},
        QueryCase{"PageBesideTheArchive", "вулкан", {"content\\extra.htm"}},
        QueryCase{"TheJournalsTemplate", "ведомость", {}}, QueryCase{"TestHeaderAndFooter", "работа", {}},
        QueryCase{"ReadingTextOfTheTests", "нева", {}}, QueryCase{"TemplateBesideTheArchive", "отчёт", {}},
        QueryCase{"LooseCopyOfAnArchivedPage", "пустыня", {}},
        QueryCase{"CommentsAndTheLooseCopy", "черновик", {}}, QueryCase{"Scripts", "заклинание", {}},
        QueryCase{"StyleSheets", "тайна", {}}, QueryCase{"NoWords", "  ", {}},
        QueryCase{"WordExcluded", "река -уральские", {"content\\lesson1.htm"}},
        QueryCase{"QuotedWordsInAnyForm", "\"рекой волгой\"", {"content\\lesson1.htm"}},
        QueryCase{"HyphenatedWords", "волга-река", {"content\\lesson1.htm"}}),
    [](const ::testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

TEST_F(TextbookSearch, RanksThePageAboutTheWordFirst) {
  // lesson1 has rivers in its title and in every paragraph; lesson2 names one once.
  const SearchResults results = find(QStringLiteral("реками"));
  EXPECT_EQ(pagesOf(results).join(' ').toStdString(), "content\\lesson1.htm content\\lesson2.htm");
  // ASSERT guards the two accesses by index below.
  ASSERT_EQ(results.hits.size(), 2u);
  // Only the order of the scores is fixed, so the weighting may change as long as lesson1 stays
  // ahead.
  EXPECT_GT(results.hits[0].percent, results.hits[1].percent);
  EXPECT_EQ(results.total, 2);
}

TEST_F(TextbookSearch, GivesTheTitleOrElseTheFirstHeading) {
  const SearchResults results = find(QStringLiteral("байкал"));
  ASSERT_EQ(results.hits.size(), 1u);
  // The title keeps the page's «ё»; folding serves comparison only and must not reach what is
  // shown.
  EXPECT_EQ(results.hits[0].title, QStringLiteral("Озёра"));
  EXPECT_EQ(find(QStringLiteral("вулканы")).hits.at(0).title, QStringLiteral("Вулканы"));
  EXPECT_EQ(find(QStringLiteral("волга")).hits.at(0).title, QStringLiteral("Реки России"));
}

TEST_F(TextbookSearch, GivesThePagesFormsOfTheWordsToMark) {
  const SearchResults results = find(QStringLiteral("рекам волга"));
  ASSERT_EQ(results.hits.size(), 1u);
  // These are the forms the page itself uses, not the ones typed: asking for «рекам» gives
  // «реках», «реке» and «рекой», ready to be marked in the page.
  const QStringList words = results.hits[0].words;
  for (const char* form : {"река", "реках", "реке", "реки", "рекой", "волга", "волге"})
    EXPECT_TRUE(words.contains(QString::fromUtf8(form))) << form << " in " << words.join(' ').toStdString();
  // «России» stands in the page's title but belongs to neither word of the query.
  EXPECT_FALSE(words.contains(QStringLiteral("россии")));
}

TEST_F(TextbookSearch, MarksTheWordsFoundInTheSnippet) {
  const SearchResults results = find(QStringLiteral("реки волги"));
  ASSERT_EQ(results.hits.size(), 1u);
  const QString snippet = results.hits[0].snippet;
  // The marks enclose the words alone, so the quotation marks around «Волга» stay outside them,
  // and the capitals are kept.
  EXPECT_TRUE(snippet.contains(QStringLiteral("<b>Река</b> «<b>Волга</b>»"))) << snippet.toStdString();
  EXPECT_FALSE(snippet.contains(QStringLiteral("<b>Европы</b>")));
  // This word occurs in a script, which must not reach the snippet either.
  EXPECT_FALSE(snippet.contains(QStringLiteral("заклинание")));
}

TEST_F(TextbookSearch, MarksFormsWithYoInTheSnippet) {
  const SearchResults results = find(QStringLiteral("озеро"));
  ASSERT_EQ(results.hits.size(), 1u);
  EXPECT_TRUE(results.hits[0].snippet.contains(QStringLiteral("<b>озёр</b>")))
      << results.hits[0].snippet.toStdString();
  // One word, two spellings: the snippet shows «озёр» as the page has it, while the list of words
  // holds the folded «озер».
  EXPECT_TRUE(results.hits[0].words.contains(QStringLiteral("озер")));
}

TEST_F(TextbookSearch, ReadsAQueryThatDoesNotParseAsWords) {
  for (const char* query : {"\"", "-", "((", "река\"горы", "+-+"}) {
    const SearchResults results = find(QString::fromUtf8(query));
    // Either outcome will do, a query read as plain words or a result without hits; what may not
    // happen is an error together with hits. The query «река"горы» has real words around its stray
    // quote, so it may well find pages.
    EXPECT_TRUE(results.error.isEmpty() || results.hits.empty()) << query;
  }
}

}  // namespace
