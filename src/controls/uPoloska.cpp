#include "controls/uPoloska.h"

#include <QLocale>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 20;
constexpr int kTextIndent = 5;
// Far beyond any screen, and still well within an int.
constexpr double kFarthestEdge = 1e6;

// Edges of a canvas rectangle: right and bottom outside it.
QRect edges(int left, int top, int right, int bottom) {
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace

TPoloska::TPoloska(QWidget* parent)
    : QWidget(parent), CaptionFont(NewDefaultFont()), NumberFont(NewDefaultFont()) {
  resize(kWidth, kHeight);
}

std::shared_ptr<TFont> TPoloska::NewDefaultFont() {
  auto font = std::make_shared<TFont>();
  font->Font = QFont(QStringLiteral("Verdana"), 8);
  font->Color = Qt::white;
  return font;
}

void TPoloska::SetValue(double value) {
  value_ = std::isfinite(value) ? value : 0;
}

int TPoloska::DrawnLength() const {
  return value_ != 0 ? qMax(barRect_.width(), 0) : 0;
}

void TPoloska::Relayout(int width, int height) {
  const int m = Margin;
  const int s = SeparatorHeight;
  scale_ = Maximum != 0 ? (width - 2 * m) / Maximum : 0;
  // Halves round to even; the right edge is not moved in by the margin.
  const double end = std::nearbyint(qBound(-kFarthestEdge, scale_ * value_, kFarthestEdge));
  barRect_ = edges(m, m, int(end), height - m - s);
  textRect_ = edges(m + kTextIndent, m, width - 2 * m, height - m - s);
  separatorRect_ = edges(0, height - s, width, height);
}

void TPoloska::RefreshBar() {
  Relayout(width(), height());
  update();
}

QString TPoloska::FormatValue(double value) {
  QLocale locale = QLocale::system();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, 'g', 15);
}

void TPoloska::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout(event->size().width(), event->size().height());
}

void TPoloska::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Background);
  if (DrawnLength() > 0) painter.fillRect(barRect_, BarColor);
  painter.fillRect(separatorRect_, SeparatorColor);
  numberText_ = FormatValue(value_);
  painter.setFont(CaptionFont->Font);
  painter.setPen(CaptionFont->Color);
  painter.drawText(textRect_, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Caption);
  painter.setFont(NumberFont->Font);
  painter.setPen(NumberFont->Color);
  painter.drawText(textRect_, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, numberText_);
}
