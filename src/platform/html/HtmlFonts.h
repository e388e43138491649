#pragma once
// Fonts of pages. Qt applies fontconfig's substitution only to the first family of a
// font, so every font gets exactly one family: an installed one from the page's list,
// or the free family that stands in for a Windows font.
#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace platform::html {

// One family for a CSS family list ("Verdana, Arial, sans-serif"): the first one that is
// installed or has a stand-in; `fallback` (treated the same way) when none has.
QString chooseFamily(const QString& familyList, const QString& fallback);

struct HtmlFont {
  HtmlFont(const QString& family, int pixelSize, int weight, bool italic, bool underline, bool strikeOut,
           bool overline);
  QFont font;
  QFontMetrics metrics;
};

}  // namespace platform::html
