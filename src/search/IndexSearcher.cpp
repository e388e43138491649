#include "search/IndexSearcher.h"

#include <xapian.h>

#include <QHash>
#include <algorithm>
#include <string>

#include "search/IndexFormat.h"
#include "search/SearchText.h"
#include "search/Snippet.h"
#include "search/XapianText.h"

namespace search {

namespace {

constexpr qsizetype kLongestQuery = 500;
constexpr int kMostHits = 1000;

QString errorText(const QString& what, const Xapian::Error& e) {
  return what + QStringLiteral(": ") + fromUtf8(e.get_description());
}

// The query as the parser is to read it: folded, as the pages were (the parser would
// also leave a capitalised word unstemmed), without the marks that would leave the
// word before them unstemmed and that no search here gives a meaning to.
std::string queryText(const QString& query) {
  QString text = FoldForSearch(QStringView(query).left(kLongestQuery));
  for (QChar& c : text)
    if (QStringView(u"\"()/@<>=*[]{}").contains(c)) c = QLatin1Char(' ');
  return utf8(text);
}

bool isStemmed(const std::string& term) {
  return !term.empty() && term.front() == kStemPrefix;
}

// The words of a found page that stand for the query's words, each with the number
// of the query word, so that every form of "урок" in the page counts as one word.
class PageWords {
public:
  PageWords(const Xapian::Database& db, const Xapian::Stem& stem) : db_(db), stem_(stem) {}

  void collect(const Xapian::Enquire& enquire, const Xapian::MSetIterator& hit) {
    for (auto term = enquire.get_matching_terms_begin(hit); term != enquire.get_matching_terms_end(hit);
         ++term) {
      const std::string matched = *term;
      if (isStemmed(matched))
        addForms(*hit, matched.substr(1));
      else
        forms_.insert(fromUtf8(matched), groupOf(stem_(matched)));
    }
  }
  const QHash<QString, int>& forms() const { return forms_; }
  int groups() const { return int(groups_.size()); }

private:
  int groupOf(const std::string& stem) {
    const QString key = fromUtf8(stem);
    const auto known = groups_.constFind(key);
    if (known != groups_.constEnd()) return *known;
    const int group = int(groups_.size());
    groups_.insert(key, group);
    return group;
  }

  // A stem is the start of each of its words: the page's terms that begin with it are
  // few, and they come in order.
  void addForms(Xapian::docid page, const std::string& stem) {
    const int group = groupOf(stem);
    auto term = db_.termlist_begin(page);
    for (term.skip_to(stem); term != db_.termlist_end(page) && (*term).starts_with(stem); ++term)
      if (stem_(*term) == stem) forms_.insert(fromUtf8(*term), group);
  }

  const Xapian::Database& db_;
  const Xapian::Stem& stem_;
  QHash<QString, int> forms_;
  QHash<QString, int> groups_;
};

SearchHit hitOf(const Xapian::Database& db, const Xapian::Enquire& enquire, const Xapian::MSetIterator& found,
                const Xapian::Stem& stem) {
  const Xapian::Document doc = found.get_document();
  PageWords words(db, stem);
  words.collect(enquire, found);
  SearchHit hit;
  hit.page = fromUtf8(doc.get_value(kNameSlot));
  hit.title = fromUtf8(doc.get_value(kTitleSlot));
  hit.snippet = MakeSnippet(fromUtf8(doc.get_data()), words.forms(), words.groups());
  hit.words = words.forms().keys();
  hit.words.sort();
  hit.percent = found.get_percent();
  return hit;
}

}  // namespace

IndexSearcher::IndexSearcher(const QString& file) {
  try {
    db_ = std::make_unique<Xapian::Database>(fileName(file));
  } catch (const Xapian::Error& e) {
    error_ = errorText(QStringLiteral("Не удалось открыть указатель поиска"), e);
  }
}

IndexSearcher::~IndexSearcher() = default;

SearchResults IndexSearcher::search(const QString& query, int limit) const {
  SearchResults results;
  if (!db_) {
    results.error = error_;
    return results;
  }
  try {
    const Xapian::Stem stem("russian");
    Xapian::QueryParser parser;
    parser.set_stemmer(stem);
    parser.set_stemming_strategy(Xapian::QueryParser::STEM_SOME);
    parser.set_default_op(Xapian::Query::OP_AND);
    // The index holds no positions: words in quotes are looked for as words, in any form.
    const Xapian::Query words = parser.parse_query(queryText(query), Xapian::QueryParser::FLAG_LOVEHATE);
    if (words.empty()) return results;
    Xapian::Enquire enquire(*db_);
    enquire.set_query(words);
    const Xapian::MSet found = enquire.get_mset(0, Xapian::doccount(std::clamp(limit, 1, kMostHits)));
    results.total = qsizetype(found.get_matches_estimated());
    for (auto hit = found.begin(); hit != found.end(); ++hit)
      results.hits.push_back(hitOf(*db_, enquire, hit, stem));
  } catch (const Xapian::Error& e) {
    results.hits.clear();
    results.error = errorText(QStringLiteral("Поиск не удался"), e);
  }
  return results;
}

}  // namespace search
