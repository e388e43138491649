#include "platform/html/HtmlFonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

#include "platform/html/LiteText.h"

namespace platform::html {

namespace {

// A family name as it is looked up: without letter case and without spaces, which
// litehtml drops from the families of the font shorthand ("font: 12px Times New Roman").
QString lookupKey(const QString& family) {
  QString key = family.toLower();
  key.remove(QLatin1Char(' '));
  return key;
}

// The free fonts installed with the program that stand in for the Windows fonts
// textbooks name, and for the CSS generic families.
QString standIn(const QString& family) {
  static const QHash<QString, QString> standIns = {
      {QStringLiteral("timesnewroman"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("times"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("serif"), QStringLiteral("Liberation Serif")},
      {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("sans-serif"), QStringLiteral("Liberation Sans")},
      {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
      {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans")},
      {QStringLiteral("mssansserif"), QStringLiteral("DejaVu Sans")},
      {QStringLiteral("couriernew"), QStringLiteral("Liberation Mono")},
      {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
      // The monospace family browsers use here.
      {QStringLiteral("monospace"), QStringLiteral("DejaVu Sans Mono")},
  };
  return standIns.value(lookupKey(family));
}

// A family installed under that name; fontconfig's generic aliases ("Serif") are not.
QString installedFamily(const QString& family) {
  static const QHash<QString, QString> installed = [] {
    QHash<QString, QString> families;
    for (const QString& name : QFontDatabase::families()) families.insert(lookupKey(name), name);
    for (const char* alias : {"serif", "sans", "sansserif", "sans-serif", "monospace", "mono"})
      families.remove(QString::fromLatin1(alias));
    return families;
  }();
  return installed.value(lookupKey(family));
}

QString usableFamily(const QString& family) {
  if (family.isEmpty()) return QString();
  const QString installed = installedFamily(family);
  return installed.isEmpty() ? standIn(family) : installed;
}

QString firstUsable(const QString& familyList) {
  for (QString family : familyList.split(QLatin1Char(','))) {
    family = family.trimmed();
    family.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
    const QString usable = usableFamily(family);
    if (!usable.isEmpty()) return usable;
  }
  return QString();
}

QFont makeFont(const QString& family, int pixelSize, int weight, bool italic, bool underline, bool strikeOut,
               bool overline) {
  QFont font(family);
  font.setPixelSize(std::max(1, pixelSize));
  font.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStrikeOut(strikeOut);
  font.setOverline(overline);
  return font;
}

}  // namespace

QString chooseFamily(const QString& familyList, const QString& fallback) {
  const QString chosen = firstUsable(familyList);
  if (!chosen.isEmpty()) return chosen;
  const QString fallbackChosen = firstUsable(fallback);
  return fallbackChosen.isEmpty() ? fallback : fallbackChosen;
}

HtmlFont::HtmlFont(const QString& family, int pixelSize, int weight, bool italic, bool underline,
                   bool strikeOut, bool overline)
    : font(makeFont(family, pixelSize, weight, italic, underline, strikeOut, overline)),
      metrics(font),
      exactMetrics_(font) {}

const ShapedText& HtmlFont::shaped(const litehtml::tchar_t* text) const {
  const TextView key(text);
  if (const auto found = shaped_.find(key); found != shaped_.end()) return found->second;
  ShapedText piece;
  piece.text = fromLite(text);
  piece.advance = exactMetrics_.horizontalAdvance(piece.text);
  piece.blank = piece.text.trimmed().isEmpty();
  return shaped_.emplace(litehtml::tstring(key), std::move(piece)).first->second;
}

void HtmlFont::draw(QPainter& painter, const QPointF& origin, const ShapedText& piece) const {
  // Glyphs alone would leave printed pages and PDF files without their text, and lines
  // drawn with the words are drawn by the text engine.
  const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
  if (!raster || font.underline() || font.strikeOut() || font.overline()) {
    painter.setFont(font);
    painter.drawText(origin, piece.text);
    return;
  }
  if (!piece.glyphs) {
    QTextLayout layout(piece.text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
      QList<QPointF> positions = run.positions();
      for (QPointF& at : positions) at.ry() -= line.ascent();
      run.setPositions(positions);
    }
    piece.glyphs = std::move(runs);
  }
  for (const QGlyphRun& run : *piece.glyphs) painter.drawGlyphRun(origin, run);
}

}  // namespace platform::html
