#include "search/SearchText.h"

namespace search {

namespace {

// Characters a page may hold inside a word that no reader sees.
bool isInvisible(QChar c) {
  const char16_t u = c.unicode();
  return u == 0x00AD || (u >= 0x200B && u <= 0x200D) || u == 0x2060 || u == 0xFEFF;
}

bool isWordChar(QChar c) {
  return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

bool isApostrophe(QChar c) {
  return c == QLatin1Char('\'') || c == QChar(0x2019);
}

}  // namespace

QString FoldForSearch(QStringView text) {
  // Composed first, so that a «й» or «ё» written as a letter and a mark stays a letter.
  const QString composed = text.toString().normalized(QString::NormalizationForm_C).toLower();
  QString folded;
  folded.reserve(composed.size());
  for (const QChar c : composed) {
    if (c.isMark() || isInvisible(c)) continue;
    if (c == QChar(0x0451))
      folded += QChar(0x0435);
    else if (c == QChar(0x2019))
      folded += QLatin1Char('\'');
    else
      folded += c;
  }
  return folded;
}

std::vector<WordSpan> WordsOf(QStringView text) {
  std::vector<WordSpan> words;
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    while (i < n && !isWordChar(text[i])) ++i;
    if (i >= n) break;
    const qsizetype start = i;
    while (i < n) {
      if (isWordChar(text[i]) || isInvisible(text[i])) {
        ++i;
      } else if (isApostrophe(text[i]) && i + 1 < n && text[i + 1].isLetter() && text[i - 1].isLetter()) {
        i += 2;
      } else {
        break;
      }
    }
    words.push_back({start, i - start});
  }
  return words;
}

}  // namespace search
