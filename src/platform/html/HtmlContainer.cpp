#include "platform/html/HtmlContainer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegularExpression>

#include "platform/TextCodec.h"
#include "platform/html/FormElement.h"
#include "platform/html/HtmlElements.h"
#include "platform/html/HtmlNames.h"
#include "platform/html/HtmlSource.h"
#include "platform/html/LiteText.h"

namespace platform::html {

using litehtml::tchar_t;

namespace {

// A missing picture without a size of its own takes this much room.
constexpr int kMissingPictureSide = 20;
// A page reads each style sheet once, and this many in all: sheets that import
// themselves or each other would otherwise nest without end.
constexpr qsizetype kMaxStyleSheets = 64;

QPainter* painterOf(litehtml::uint_ptr hdc) {
  return reinterpret_cast<QPainter*>(hdc);
}

QColor toQColor(const litehtml::web_color& c) {
  return QColor(c.red, c.green, c.blue, c.alpha);
}

QRect toQRect(const litehtml::position& p) {
  return QRect(p.x, p.y, p.width, p.height);
}

using ElementFactory = std::shared_ptr<litehtml::element> (*)(const std::shared_ptr<litehtml::document>&);

template <class Element>
std::shared_ptr<litehtml::element> make(const std::shared_ptr<litehtml::document>& doc) {
  return std::make_shared<Element>(doc);
}

// The tags whose elements are ours. litehtml's own stay for the few it makes that
// need nothing more (links, rows, style sheets, the title); every other tag gets the
// generic element, which knows what all of ours share.
ElementFactory factoryFor(const litehtml::tstring& tag) {
  static const std::unordered_map<litehtml::tstring, ElementFactory> factories = {
      {_t("body"), &make<HtmlBody>},
      {_t("table"), &make<HtmlTable>},
      {_t("td"), &make<HtmlCell>},
      {_t("th"), &make<HtmlCell>},
      {_t("img"), &make<HtmlImage>},
      {_t("font"), &make<HtmlFontTag>},
      {_t("br"), &make<HtmlBreak>},
      {_t("hr"), &make<HtmlRule>},
      {_t("ol"), &make<HtmlList>},
      {_t("ul"), &make<HtmlList>},
      {_t("li"), &make<HtmlListItem>},
      {_t("caption"), &make<HtmlCaption>},
      {_t("pre"), &make<HtmlPre>},
      {_t("p"), &make<HtmlAligned>},
      {_t("div"), &make<HtmlAligned>},
      {_t("h1"), &make<HtmlAligned>},
      {_t("h2"), &make<HtmlAligned>},
      {_t("h3"), &make<HtmlAligned>},
      {_t("h4"), &make<HtmlAligned>},
      {_t("h5"), &make<HtmlAligned>},
      {_t("h6"), &make<HtmlAligned>},
      {_t("a"), nullptr},
      {_t("tr"), nullptr},
      {_t("style"), nullptr},
      {_t("title"), nullptr},
      {_t("link"), nullptr},
      {_t("script"), nullptr},
      {_t("base"), nullptr},
  };
  const auto it = factories.find(tag);
  return it == factories.end() ? &make<HtmlGeneric> : it->second;
}

bool isFormTag(const litehtml::tstring& tag) {
  return tag == _t("input") || tag == _t("select") || tag == _t("textarea") || tag == _t("button");
}

// One side of a border as the trapezoid between the outer and the inner edge.
QPolygon borderSide(const QRect& outer, const litehtml::borders& b, int side) {
  const int l = outer.left(), t = outer.top(), r = outer.left() + outer.width(),
            bo = outer.top() + outer.height();
  const int lw = b.left.width, tw = b.top.width, rw = b.right.width, bw = b.bottom.width;
  switch (side) {
    case 0:
      return QPolygon({QPoint(l, t), QPoint(r, t), QPoint(r - rw, t + tw), QPoint(l + lw, t + tw)});
    case 1:
      return QPolygon({QPoint(r, t), QPoint(r, bo), QPoint(r - rw, bo - bw), QPoint(r - rw, t + tw)});
    case 2:
      return QPolygon({QPoint(l, bo), QPoint(r, bo), QPoint(r - rw, bo - bw), QPoint(l + lw, bo - bw)});
    default:
      return QPolygon({QPoint(l, t), QPoint(l, bo), QPoint(l + lw, bo - bw), QPoint(l + lw, t + tw)});
  }
}

// The colour a side is painted in: 3D styles shade the top and left sides against the
// bottom and right ones.
QColor sideColor(const litehtml::border& border, bool topOrLeft) {
  const QColor base = toQColor(border.color);
  switch (border.style) {
    case litehtml::border_style_inset:
    case litehtml::border_style_groove:
      return topOrLeft ? base.darker(150) : base.lighter(150);
    case litehtml::border_style_outset:
    case litehtml::border_style_ridge:
      return topOrLeft ? base.lighter(150) : base.darker(150);
    default:
      return base;
  }
}

bool isDrawn(const litehtml::border& border) {
  return border.width > 0 && border.style != litehtml::border_style_none &&
         border.style != litehtml::border_style_hidden;
}

// Dotted and dashed sides as a line along the middle of the side.
void drawBrokenSide(QPainter& painter, const QRect& outer, const litehtml::border& border, int side) {
  QPen pen(toQColor(border.color), border.width,
           border.style == litehtml::border_style_dotted ? Qt::DotLine : Qt::DashLine, Qt::FlatCap);
  painter.setPen(pen);
  const qreal half = border.width / 2.0;
  const QRectF r = QRectF(outer).adjusted(half, half, -half, -half);
  switch (side) {
    case 0:
      painter.drawLine(r.topLeft(), r.topRight());
      break;
    case 1:
      painter.drawLine(r.topRight(), r.bottomRight());
      break;
    case 2:
      painter.drawLine(r.bottomLeft(), r.bottomRight());
      break;
    default:
      painter.drawLine(r.topLeft(), r.bottomLeft());
      break;
  }
}

// The sign of a picture that could not be shown: a torn page with a landscape on it.
void drawBrokenPictureIcon(QPainter& painter, const QRect& r) {
  painter.fillRect(r.adjusted(1, 1, -2, -2), QColor(0xD8, 0xEC, 0xF8));
  painter.setPen(QColor(0x90, 0x90, 0x90));
  painter.drawRect(r.adjusted(0, 0, -2, -2));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x4C, 0xA6, 0x3C));
  painter.drawPolygon(QPolygon(
      {r.bottomLeft() + QPoint(1, -2), r.bottomLeft() + QPoint(6, -8), r.bottomLeft() + QPoint(11, -2)}));
}

// A double side as two lines of a third of its width each, at its outer and inner edge.
void drawDoubleSide(QPainter& painter, const QRect& outer, const litehtml::borders& b, int side) {
  litehtml::borders thin = b;
  for (litehtml::border* s : {&thin.top, &thin.right, &thin.bottom, &thin.left})
    s->width = (s->width + 1) / 3;
  painter.setPen(Qt::NoPen);
  const litehtml::border* sides[] = {&b.top, &b.right, &b.bottom, &b.left};
  painter.setBrush(toQColor(sides[side]->color));
  painter.drawPolygon(borderSide(outer, thin, side));
  const QRect inner = outer.adjusted(b.left.width - thin.left.width, b.top.width - thin.top.width,
                                     thin.right.width - b.right.width, thin.bottom.width - b.bottom.width);
  painter.drawPolygon(borderSide(inner, thin, side));
}

QString transformed(const QString& text, litehtml::text_transform tt) {
  switch (tt) {
    case litehtml::text_transform_uppercase:
      return text.toUpper();
    case litehtml::text_transform_lowercase:
      return text.toLower();
    case litehtml::text_transform_capitalize:
      return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
    case litehtml::text_transform_none:
      break;
  }
  return text;
}

}  // namespace

HtmlContainer::HtmlContainer(HtmlSource& source, const QString& baseFile, const HtmlPageSettings& settings)
    : source_(source),
      baseFile_(baseFile),
      settings_(settings),
      defaultFontName_(toLite(settings.defaultFontName)),
      images_(source) {}

HtmlContainer::~HtmlContainer() = default;

void HtmlContainer::setPainter(QPainter* painter) {
  for (; clipDepth_ > 0; --clipDepth_) painter_->restore();
  painter_ = painter;
  run_ = TextRun();
}

litehtml::uint_ptr HtmlContainer::create_font(const tchar_t* faceName, int size, int weight,
                                              litehtml::font_style italic, unsigned int decoration,
                                              litehtml::font_metrics* fm) {
  const QString family = chooseFamily(fromLite(faceName), settings_.defaultFontName);
  auto font = std::make_unique<HtmlFont>(family, size, weight, italic == litehtml::fontStyleItalic,
                                         decoration & litehtml::font_decoration_underline,
                                         decoration & litehtml::font_decoration_linethrough,
                                         decoration & litehtml::font_decoration_overline);
  if (fm) {
    // A browser's normal line is as tall as the font's line spacing, with the font's
    // line gap below the text: litehtml puts what a line has above its font's height
    // on top, so the gap is handed to it as part of the descent.
    fm->ascent = font->metrics.ascent();
    fm->descent = font->metrics.lineSpacing() - font->metrics.ascent();
    fm->height = font->metrics.lineSpacing();
    fm->x_height = font->metrics.xHeight();
    // Spaces are handed to draw_text too, which follows a line's words through them.
    fm->draw_spaces = true;
  }
  const auto handle = reinterpret_cast<litehtml::uint_ptr>(font.get());
  fonts_.emplace(handle, std::move(font));
  return handle;
}

void HtmlContainer::delete_font(litehtml::uint_ptr hFont) {
  fonts_.erase(hFont);
}

int HtmlContainer::text_width(const tchar_t* text, litehtml::uint_ptr hFont) {
  // litehtml sets every word and space at whole pixels; handing out the exact widths
  // rounded as a running sum keeps a line as long as the browser's, so it breaks where
  // the browser breaks it, instead of gaining a fraction of a pixel at every space.
  const double exact = font(hFont).shaped(text).advance;
  measuredWidth_ += exact;
  const int width = qRound(measuredWidth_) - handedWidth_;
  handedWidth_ += width;
  // What litehtml adds to a piece later (the spaces of a justified line) shows as the
  // difference between its box and this width.
  exactWidths_[text] = exact - width;
  return width;
}

// Browsers set the words of a line at fractions of a pixel, each where the exact widths
// of the words and spaces before it end; litehtml sets them at whole pixels. A word
// drawn right after the one before it on the same baseline goes where the exact widths
// put it, as long as that is within a pixel of where litehtml put it.
double HtmlContainer::exactLeft(const tchar_t* text, const litehtml::position& pos, int baseline) {
  const bool follows = run_.baseline == baseline && run_.right == pos.x;
  const double carried = run_.exactRight - run_.right;
  const double left = follows && std::abs(carried) < 1 ? pos.x + carried : pos.x;
  run_ = {baseline, pos.x + pos.width, left + pos.width + exactWidths_.value(text)};
  return left;
}

void HtmlContainer::draw_text(litehtml::uint_ptr hdc, const tchar_t* text, litehtml::uint_ptr hFont,
                              litehtml::web_color color, const litehtml::position& pos) {
  QPainter* painter = painterOf(hdc);
  const HtmlFont& f = font(hFont);
  const int baseline = pos.y + f.metrics.ascent();
  const double left = exactLeft(text, pos, baseline);
  const ShapedText& shown = f.shaped(text);
  const bool decorated = f.font.underline() || f.font.strikeOut() || f.font.overline();
  if (!decorated && shown.blank) return;
  painter->setPen(toQColor(color));
  f.draw(*painter, QPointF(left, baseline), shown);
}

int HtmlContainer::pt_to_px(int pt) const {
  return qRound(pt * kLayoutDpi / 72.0);
}

int HtmlContainer::get_default_font_size() const {
  return pt_to_px(settings_.defaultFontSize);
}

void HtmlContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
  QPainter* painter = painterOf(hdc);
  const QRect box = toQRect(marker.pos);
  if (!marker.image.empty()) {
    if (const QImage* image = images_.find(pictureName(marker.image.c_str(), marker.baseurl)))
      painter->drawImage(box.topLeft(), *image);
    return;
  }
  const QColor color = toQColor(marker.color);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  switch (marker.marker_type) {
    case litehtml::list_style_type_none:
      break;
    case litehtml::list_style_type_circle:
      painter->setPen(QPen(color, 1));
      painter->setBrush(Qt::NoBrush);
      painter->drawEllipse(QRectF(box));
      break;
    case litehtml::list_style_type_square:
      painter->fillRect(box, color);
      break;
    default:  // disc, and the numbered kinds litehtml cannot spell
      painter->setPen(Qt::NoPen);
      painter->setBrush(color);
      painter->drawEllipse(box);
      break;
  }
  painter->restore();
}

QString HtmlContainer::pictureName(const tchar_t* src, const tchar_t* baseurl) {
  const QString reference = fromLite(src);
  const QString base = baseurl && *baseurl ? fromLite(baseurl) : baseFile_;
  const QString key = reference + QLatin1Char('\n') + base;
  auto it = pictureNames_.constFind(key);
  if (it == pictureNames_.constEnd())
    it = pictureNames_.insert(key, source_.resolve(reference, folderOf(base)));
  return *it;
}

void HtmlContainer::load_image(const tchar_t* src, const tchar_t* baseurl, bool) {
  if (src && *src) images_.load(pictureName(src, baseurl));
}

void HtmlContainer::get_image_size(const tchar_t* src, const tchar_t* baseurl, litehtml::size& sz) {
  const QImage* image = src && *src ? images_.find(pictureName(src, baseurl)) : nullptr;
  sz.width = image ? image->width() : kMissingPictureSide;
  sz.height = image ? image->height() : kMissingPictureSide;
}

bool HtmlContainer::hasPicture(const tchar_t* src) {
  return *src && images_.find(pictureName(src, nullptr));
}

void HtmlContainer::drawMissingPicture(litehtml::uint_ptr hdc, const litehtml::position& box,
                                       const QString& alt, litehtml::uint_ptr altFont,
                                       litehtml::web_color altColor) {
  QPainter* painter = painterOf(hdc);
  const QRect r = toQRect(box);
  painter->save();
  painter->fillRect(r, QColor(0xE0, 0xE0, 0xE0));
  painter->setPen(QColor(0xC0, 0xC0, 0xC0));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(r.adjusted(0, 0, -1, -1));
  painter->setClipRect(r.adjusted(1, 1, -1, -1), Qt::IntersectClip);
  drawBrokenPictureIcon(*painter, QRect(r.topLeft() + QPoint(2, 2), QSize(16, 16)));
  if (!alt.isEmpty() && altFont) {
    const HtmlFont& f = font(altFont);
    painter->setFont(f.font);
    painter->setPen(toQColor(altColor));
    painter->drawText(QPoint(r.left() + 19, r.top() + 1 + f.metrics.ascent()), alt);
  }
  painter->restore();
}

void HtmlContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
  QPainter* painter = painterOf(hdc);
  const QRect clip = toQRect(bg.clip_box);
  if (bg.color.alpha > 0) painter->fillRect(clip, toQColor(bg.color));
  if (bg.image.empty()) return;
  const QImage* image = images_.find(pictureName(bg.image.c_str(), bg.baseurl.c_str()));
  if (!image) return;
  const QSize size = bg.image_size.width > 0 && bg.image_size.height > 0
                         ? QSize(bg.image_size.width, bg.image_size.height)
                         : image->size();
  const QRect first(QPoint(bg.position_x, bg.position_y), size);
  if (bg.repeat == litehtml::background_repeat_no_repeat) {
    painter->save();
    painter->setClipRect(clip, Qt::IntersectClip);
    painter->drawImage(first, *image);
    painter->restore();
    return;
  }
  QRect area = clip;
  if (bg.repeat == litehtml::background_repeat_repeat_x)
    area &= QRect(clip.left(), first.top(), clip.width(), size.height());
  if (bg.repeat == litehtml::background_repeat_repeat_y)
    area &= QRect(first.left(), clip.top(), size.width(), clip.height());
  QBrush tiles(size == image->size() ? *image
                                     : image->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  tiles.setTransform(QTransform::fromTranslate(first.left(), first.top()));
  painter->fillRect(area, tiles);
}

void HtmlContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                 const litehtml::position& draw_pos, bool) {
  QPainter* painter = painterOf(hdc);
  const QRect outer = toQRect(draw_pos);
  const litehtml::border* sides[] = {&borders.top, &borders.right, &borders.bottom, &borders.left};
  painter->save();
  painter->setBrush(Qt::NoBrush);
  for (int side = 0; side < 4; ++side) {
    const litehtml::border& border = *sides[side];
    if (!isDrawn(border)) continue;
    if (border.style == litehtml::border_style_dotted || border.style == litehtml::border_style_dashed) {
      drawBrokenSide(*painter, outer, border, side);
      continue;
    }
    if (border.style == litehtml::border_style_double && border.width >= 3) {
      drawDoubleSide(*painter, outer, borders, side);
      continue;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(sideColor(border, side == 0 || side == 3));
    painter->drawPolygon(borderSide(outer, borders, side));
  }
  painter->restore();
}

void HtmlContainer::set_caption(const tchar_t* caption) {
  caption_ = fromLite(caption).simplified();
}

// References are resolved against the current file, as the textbooks expect; a <base>
// would only send them elsewhere.
void HtmlContainer::set_base_url(const tchar_t*) {}

// Only style sheets are read from <link>; other links mean nothing to a textbook page.
void HtmlContainer::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}

// The viewer tells clicks itself, comparing the elements under press and release.
void HtmlContainer::on_anchor_click(const tchar_t*, const litehtml::element::ptr&) {}

// The viewer sets its own cursor over links.
void HtmlContainer::set_cursor(const tchar_t*) {}

void HtmlContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
  text = toLite(transformed(fromLite(text), tt));
}

QString HtmlContainer::styleSheetName(const QString& href) {
  const QString resolved = source_.resolve(href, folderOf(baseFile_));
  if (source_.exists(resolved)) return resolved;
  return source_.appDir() + bareFileName(href);
}

void HtmlContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url,
                               litehtml::tstring& baseurl) {
  const QString name = styleSheetName(fromLite(url));
  baseurl = toLite(name);
  text.clear();
  const QString key = name.toLower();
  if (importedSheets_.size() >= kMaxStyleSheets || importedSheets_.contains(key)) return;
  importedSheets_.insert(key);
  text = toLite(decodeText(source_.load(name)));
}

void HtmlContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool valid_x,
                             bool valid_y) {
  if (!painter_) return;
  constexpr int kUnbounded = 1 << 24;
  QRect r = toQRect(pos);
  if (!valid_x) r.setCoords(-kUnbounded, r.top(), kUnbounded, r.bottom());
  if (!valid_y) r.setCoords(r.left(), -kUnbounded, r.right(), kUnbounded);
  painter_->save();
  painter_->setClipRect(r, Qt::IntersectClip);
  ++clipDepth_;
}

void HtmlContainer::del_clip() {
  if (!painter_ || clipDepth_ == 0) return;
  painter_->restore();
  --clipDepth_;
}

void HtmlContainer::get_client_rect(litehtml::position& client) const {
  client = litehtml::position(0, 0, viewport_.width(), viewport_.height());
}

std::shared_ptr<litehtml::element> HtmlContainer::create_element(
    const tchar_t* tag_name, const litehtml::string_map& attributes,
    const std::shared_ptr<litehtml::document>& doc) {
  const litehtml::tstring tag = tag_name;
  if (isFormTag(tag)) {
    auto element = std::make_shared<FormElement>(doc, attributes);
    formElements_.push_back(element);
    return element;
  }
  const ElementFactory factory = factoryFor(tag);
  return factory ? factory(doc) : nullptr;
}

void HtmlContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = viewport_.width();
  media.height = media.device_height = viewport_.height();
  media.color = 8;
  media.monochrome = 0;
  media.color_index = 256;
  media.resolution = kLayoutDpi;
}

void HtmlContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  language = _t("ru");
  culture.clear();
}

litehtml::tstring HtmlContainer::resolve_color(const litehtml::tstring& color) const {
  // Old pages write colours without their "#" (bgcolor="FFFFCC").
  static const QRegularExpression bareHex(QStringLiteral("^[0-9a-fA-F]{6}$"));
  const QString value = fromLite(color);
  return bareHex.match(value).hasMatch() ? toLite(QLatin1Char('#') + value) : litehtml::tstring();
}

// Browsers may break a line after the hyphen of a compound word ("северо-запад");
// litehtml breaks only at spaces, so such a word goes to it in two pieces.
void HtmlContainer::split_text(const char* text, const std::function<void(const tchar_t*)>& on_word,
                               const std::function<void(const tchar_t*)>& on_space) {
  const auto splitAtHyphens = [&on_word](const tchar_t* word) {
    if (!t_strstr(word, _t("-"))) {
      on_word(word);
      return;
    }
    const QString whole = fromLite(word);
    qsizetype from = 0;
    for (qsizetype i = 1; i + 1 < whole.size(); ++i) {
      if (whole[i] != QLatin1Char('-') || !whole[i - 1].isLetter() || !whole[i + 1].isLetter()) continue;
      on_word(toLite(whole.mid(from, i + 1 - from)).c_str());
      from = i + 1;
    }
    on_word(from ? toLite(whole.mid(from)).c_str() : word);
  };
  document_container::split_text(text, splitAtHyphens, on_space);
}

}  // namespace platform::html
