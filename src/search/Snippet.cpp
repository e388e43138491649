#include "search/Snippet.h"

#include <QSet>
#include <QStringView>
#include <algorithm>
#include <vector>

#include "search/SearchText.h"

namespace search {

namespace {

struct Match {
  qsizetype at = 0;
  qsizetype end = 0;
  int group = 0;
};

const QString kEllipsis = QStringLiteral("…");
// How far a cut looks for the blank between two words.
constexpr qsizetype kWordSlack = 30;
// A very long page is searched for a snippet only this far, so that a list of hits
// comes at once.
constexpr qsizetype kLongestScan = 60000;

// The first letter of a word as folding makes it, to pass over most words cheaply.
QChar foldedFirst(QChar c) {
  const QChar lower = c.toLower();
  return lower == QChar(0x0451) ? QChar(0x0435) : lower;
}

// The words of `text` that are sought, in order, as far as the snippet can reach
// beyond the first stretch of `reach` characters that holds every group.
std::vector<Match> matchesIn(const QString& text, const QHash<QString, int>& words, int groups,
                             qsizetype reach, qsizetype length) {
  QSet<QChar> firstLetters;
  for (auto it = words.cbegin(); it != words.cend(); ++it)
    if (!it.key().isEmpty()) firstLetters.insert(it.key().front());
  std::vector<Match> matches;
  QHash<int, int> inReach;
  size_t first = 0;
  qsizetype enough = text.size();
  const qsizetype scanned = std::min(text.size(), kLongestScan);
  for (WordSpan word = NextWord(text, 0); word.length > 0 && word.at <= std::min(enough, scanned);
       word = NextWord(text, word.at + word.length)) {
    if (!firstLetters.contains(foldedFirst(text[word.at]))) continue;
    const auto found = words.constFind(FoldForSearch(QStringView(text).mid(word.at, word.length)));
    if (found == words.constEnd()) continue;
    matches.push_back({word.at, word.at + word.length, *found});
    ++inReach[*found];
    while (first + 1 < matches.size() && matches.back().end - matches[first].at > reach) {
      if (--inReach[matches[first].group] == 0) inReach.remove(matches[first].group);
      ++first;
    }
    if (inReach.size() == groups && enough == text.size()) enough = matches[first].at + length;
  }
  return matches;
}

// The first match of the stretch of `reach` characters with the most groups; the
// earliest of equals.
size_t bestStart(const std::vector<Match>& matches, qsizetype reach) {
  size_t best = 0, last = 0;
  int bestCount = 0;
  QHash<int, int> inReach;
  for (size_t first = 0; first < matches.size(); ++first) {
    // A stretch holds its first word, however long that is.
    while (last < matches.size() && (last == first || matches[last].end - matches[first].at <= reach))
      ++inReach[matches[last++].group];
    if (int(inReach.size()) > bestCount) {
      bestCount = int(inReach.size());
      best = first;
    }
    if (--inReach[matches[first].group] == 0) inReach.remove(matches[first].group);
  }
  return best;
}

// `at` moved back to the start of the word it is in, unless that word is very long.
qsizetype wordStart(const QString& text, qsizetype at) {
  const qsizetype limit = std::max<qsizetype>(0, at - kWordSlack);
  for (qsizetype i = at; i > limit; --i)
    if (text[i - 1].isSpace()) return i;
  return limit == 0 ? 0 : at;
}

qsizetype wordEnd(const QString& text, qsizetype at) {
  const qsizetype limit = std::min(text.size(), at + kWordSlack);
  for (qsizetype i = at; i < limit; ++i)
    if (text[i].isSpace()) return i;
  return limit == text.size() ? limit : at;
}

QString marked(const QString& text, qsizetype from, qsizetype to, const std::vector<Match>& matches) {
  QString html = from > 0 ? kEllipsis : QString();
  qsizetype at = from;
  for (const Match& m : matches) {
    if (m.at < from || m.end > to) continue;
    html += QStringView(text).mid(at, m.at - at).toString().toHtmlEscaped();
    html += QLatin1String("<b>") + QStringView(text).mid(m.at, m.end - m.at).toString().toHtmlEscaped() +
            QLatin1String("</b>");
    at = m.end;
  }
  html += QStringView(text).mid(at, to - at).toString().toHtmlEscaped();
  if (to < text.size()) html += kEllipsis;
  return html;
}

}  // namespace

QString MakeSnippet(const QString& text, const QHash<QString, int>& words, int groups, qsizetype length) {
  // The words sought take up to two thirds of it; the rest is what stands around them.
  const qsizetype reach = length * 2 / 3;
  const std::vector<Match> matches = matchesIn(text, words, groups, reach, length);
  qsizetype from = 0, firstEnd = 0;
  if (!matches.empty()) {
    const Match& first = matches[bestStart(matches, reach)];
    from = wordStart(text, std::max<qsizetype>(0, first.at - (length - reach) / 2));
    firstEnd = first.end;
  }
  const qsizetype to = wordEnd(text, std::min(text.size(), std::max(from + length, firstEnd)));
  return marked(text, from, to, matches);
}

}  // namespace search
