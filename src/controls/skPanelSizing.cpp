#include "controls/skPanelSizing.h"

#include <QMouseEvent>
#include <optional>

#include "resources/uStrUtils.h"

namespace {

// The number before the first "%", or nothing when the text holds no "%".
std::optional<int> percentOf(const QString& s) {
  const qsizetype at = s.indexOf(QLatin1Char('%'));
  if (at < 0) return std::nullopt;
  return StrToInt(s.left(at));
}

}  // namespace

void TPanelSizing::SetWidthText(const QString& s) {
  if (const std::optional<int> percent = percentOf(s)) {
    PercentWidth = *percent;
    ApplyPercent();
    return;
  }
  panel_.resize(StrToInt(s), panel_.height());
}

void TPanelSizing::SetHeightText(const QString& s) {
  if (const std::optional<int> percent = percentOf(s)) {
    PercentHeight = *percent;
    ApplyPercent();
    return;
  }
  panel_.resize(panel_.width(), StrToInt(s));
}

void TPanelSizing::ApplyPercent() {
  const QWidget* parent = panel_.parentWidget();
  if (!parent) return;
  const QRect client = parent->contentsRect();
  // The division comes first, as textbooks were laid out with it: 750 gives 7 per cent.
  if (PercentWidth != 0 && client.width() != 0)
    panel_.resize(client.width() / 100 * PercentWidth, panel_.height());
  if (PercentHeight != 0 && client.height() != 0)
    panel_.resize(panel_.width(), client.height() / 100 * PercentHeight);
}

void TPanelSizing::SetCenterH(bool b) {
  CenterH = b;
  if (b) Center();
}

void TPanelSizing::SetCenterV(bool b) {
  CenterV = b;
  if (b) Center();
}

void TPanelSizing::Center() {
  const QWidget* parent = panel_.parentWidget();
  if (!parent) return;
  if (CenterH) panel_.move((parent->width() - panel_.width()) / 2, panel_.y());
  if (CenterV) panel_.move(panel_.x(), (parent->height() - panel_.height()) / 2);
}

void TPanelFrame::mouseDoubleClickEvent(QMouseEvent* event) {
  QFrame::mouseDoubleClickEvent(event);
  emit DoubleClicked();
}

void TPanelFrame::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  event->accept();
}
