#pragma once
// Fonts of pages. Qt applies fontconfig's substitution only to the first family of a
// font, so every font gets exactly one family: an installed one from the page's list,
// or the free family that stands in for a Windows font.
#include <litehtml/os_types.h>

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <string_view>
#include <unordered_map>

class QPainter;

namespace platform::html {

// One family for a CSS family list ("Verdana, Arial, sans-serif"): the first one that is
// installed or has a stand-in; `fallback` (treated the same way) when none has.
QString chooseFamily(const QString& familyList, const QString& fallback);

// A piece of text of a page as the font sets it.
struct ShapedText {
  QString text;
  double advance = 0;  // exact, in pixels
  bool blank = false;  // white space only
  // Its glyphs at their places from the start of its baseline.
  QList<QGlyphRun> glyphs;
};

class HtmlFont {
public:
  HtmlFont(const QString& family, int pixelSize, int weight, bool italic, bool underline, bool strikeOut,
           bool overline);
  HtmlFont(const HtmlFont&) = delete;
  HtmlFont& operator=(const HtmlFont&) = delete;

  // A page repeats a few hundred words tens of thousands of times: each is decoded and
  // shaped once per font, when it is first measured.
  const ShapedText& shaped(const litehtml::tchar_t* text) const;
  // Draws a piece of text with its baseline starting at `origin`.
  void draw(QPainter& painter, const QPointF& origin, const ShapedText& piece) const;

  const QFont font;
  const QFontMetrics metrics;

private:
  // The glyphs of `text` as Qt sets them, from the start of its baseline.
  QList<QGlyphRun> glyphRuns(const QString& text) const;

  using TextView = std::basic_string_view<litehtml::tchar_t>;
  struct TextHash {
    using is_transparent = void;
    size_t operator()(TextView text) const { return std::hash<TextView>()(text); }
  };

  const QFontMetricsF exactMetrics_;
  mutable std::unordered_map<litehtml::tstring, ShapedText, TextHash, std::equal_to<>> shaped_;
};

}  // namespace platform::html
