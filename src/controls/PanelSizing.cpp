/*
 * Sizes and centres a panel within its parent widget. Texts with "%" are stored as percentages and
 * turned into pixels by ApplyPercent, which also records the result and the container size it came
 * from. KeepPercent compares the panel with that record to notice a size changed elsewhere, so it
 * relies on an earlier ApplyPercent. Without a parent no percentage is applied and nothing is
 * centred.
 */
#include "controls/PanelSizing.h"

#include <QMouseEvent>
#include <optional>

#include "platform/AlignLayout.h"
#include "resources/StringUtils.h"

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
  const QRect client = platform::clientAreaOf(*parent);
  // The division comes first, as textbooks were laid out with it: 750 gives 7 per cent.
  if (PercentWidth != 0 && client.width() != 0) {
    panel_.resize(client.width() / 100 * PercentWidth, panel_.height());
    // Read back from the panel, since its minimum or maximum size may have altered what resize was
    // asked for.
    applied_.setWidth(panel_.width());
    appliedIn_.setWidth(client.width());
  }
  if (PercentHeight != 0 && client.height() != 0) {
    panel_.resize(panel_.width(), client.height() / 100 * PercentHeight);
    applied_.setHeight(panel_.height());
    appliedIn_.setHeight(client.height());
  }
}

void TPanelSizing::KeepPercent() {
  // Below 100 the inner division would give 0 and the outer one would divide by it. Applied in
  // 750, 50 per cent is 350; if a splitter makes that 420, 420 / 7 gives 60.
  if (PercentWidth != 0 && appliedIn_.width() >= 100 && panel_.width() != applied_.width())
    PercentWidth = panel_.width() / (appliedIn_.width() / 100);
  if (PercentHeight != 0 && appliedIn_.height() >= 100 && panel_.height() != applied_.height())
    PercentHeight = panel_.height() / (appliedIn_.height() / 100);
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
  const QSize area = platform::shownSizeOf(*parent);
  if (CenterH) panel_.move((area.width() - panel_.width()) / 2, panel_.y());
  if (CenterV) panel_.move(panel_.x(), (area.height() - panel_.height()) / 2);
}

void TPanelFrame::mouseDoubleClickEvent(QMouseEvent* event) {
  QFrame::mouseDoubleClickEvent(event);
  emit DoubleClicked();
}

void TPanelFrame::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  // QWidget's own handler ignores the press, so accept has to come after it.
  event->accept();
}
