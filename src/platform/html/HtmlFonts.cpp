#include "platform/html/HtmlFonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <vector>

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

// The face of `face` at one pixel per design unit, where its advances are the design's
// own: at a page's sizes Qt cuts each advance down to a 64th of a pixel.
const QRawFont& designFace(const QRawFont& face) {
  static QHash<QString, QRawFont> faces;
  const QString key = face.familyName() + QLatin1Char('/') + face.styleName();
  auto found = faces.find(key);
  if (found == faces.end()) {
    QRawFont design = face;
    design.setPixelSize(face.unitsPerEm());
    found = faces.insert(key, design);
  }
  return *found;
}

// Browsers keep the advances of glyphs exact where Qt cuts each down to a 64th of a
// pixel: over a line of a hundred letters the text would come out a pixel narrower than
// a browser's and break a word later. Each glyph of `runs` moves by what the advances
// before it lost; returns what the whole piece lost.
double setAtDesignAdvances(QList<QGlyphRun>& runs) {
  struct Glyph {
    double x;
    qsizetype run, index;
    double lost;
  };
  std::vector<Glyph> glyphs;
  for (qsizetype r = 0; r < runs.size(); ++r) {
    const QRawFont face = runs[r].rawFont();
    if (!face.isValid() || face.unitsPerEm() <= 0) continue;
    const QList<quint32> indexes = runs[r].glyphIndexes();
    const QList<QPointF> cut = face.advancesForGlyphIndexes(indexes);
    const QList<QPointF> design =
        designFace(face).advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
    const QList<QPointF> positions = runs[r].positions();
    const double scale = face.pixelSize() / face.unitsPerEm();
    for (qsizetype i = 0; i < indexes.size(); ++i)
      glyphs.push_back({positions[i].x(), r, i, design[i].x() * scale - cut[i].x()});
  }
  std::stable_sort(glyphs.begin(), glyphs.end(), [](const Glyph& a, const Glyph& b) { return a.x < b.x; });
  std::vector<QList<QPointF>> positions;
  for (const QGlyphRun& run : runs) positions.push_back(run.positions());
  double lost = 0;
  for (const Glyph& glyph : glyphs) {
    positions[size_t(glyph.run)][glyph.index].rx() += lost;
    lost += glyph.lost;
  }
  for (qsizetype r = 0; r < runs.size(); ++r) runs[r].setPositions(positions[size_t(r)]);
  return lost;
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
  piece.blank = piece.text.trimmed().isEmpty();
  piece.glyphs = glyphRuns(piece.text);
  piece.advance = exactMetrics_.horizontalAdvance(piece.text) + setAtDesignAdvances(piece.glyphs);
  return shaped_.emplace(litehtml::tstring(key), std::move(piece)).first->second;
}

QList<QGlyphRun> HtmlFont::glyphRuns(const QString& text) const {
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  QList<QGlyphRun> runs = layout.glyphRuns();
  for (QGlyphRun& run : runs) {
    QList<QPointF> positions = run.positions();
    for (QPointF& at : positions) at.ry() -= line.ascent();
    run.setPositions(positions);
  }
  return runs;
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
  for (const QGlyphRun& run : piece.glyphs) painter.drawGlyphRun(origin, run);
}

}  // namespace platform::html
