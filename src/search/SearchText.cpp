#include "search/SearchText.h"

namespace search {

namespace {

// Characters a page may hold inside a word that no reader sees.
bool isInvisible(QChar c) {
  const char16_t u = c.unicode();
  return u == 0x00AD || (u >= 0x200B && u <= 0x200D) || u == 0x2060 || u == 0xFEFF;
}

bool isWordChar(QChar c) {
  const char16_t u = c.unicode();
  // Latin and Russian letters first: nearly every character of a page is one of them.
  if (u < 0x80)
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
  if ((u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451) return true;
  return c.isLetterOrNumber() || c.isMark();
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

WordSpan NextWord(QStringView text, qsizetype from) {
  const qsizetype n = text.size();
  qsizetype i = from;
  while (i < n && !isWordChar(text[i])) ++i;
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
  return {start, i - start};
}

}  // namespace search
