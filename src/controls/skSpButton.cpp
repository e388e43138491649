#include "controls/skSpButton.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "controls/VisibilityToggle.h"
#include "resources/uPack.h"

TSkSpeedButton::TSkSpeedButton(QWidget* parent) : QToolButton(parent) {
  setCheckable(true);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  SetTransparent(true);
  connect(this, &QToolButton::toggled, this, [this](bool down) {
    if (down) releaseGroup();
  });
}

bool TSkSpeedButton::SetGlyph(const QString& name) {
  TPack pack(name);
  const QImage glyph = QImage::fromData(pack.data());
  if (glyph.isNull()) return false;
  setIcon(QIcon(QPixmap::fromImage(glyph)));
  setIconSize(glyph.size());
  return true;
}

void TSkSpeedButton::SetGroupIndex(int index) {
  groupIndex_ = index;
  if (Down()) releaseGroup();
}

void TSkSpeedButton::SetDropDownMenu(QMenu* menu) {
  setMenu(menu);
  setPopupMode(QToolButton::MenuButtonPopup);
}

void TSkSpeedButton::ToggleVisible() {
  ToggleShown(*this);
}

void TSkSpeedButton::ToggleDown() {
  Latched = !Latched;
  SetDown(Latched);
  UpdateHint();
}

void TSkSpeedButton::UpdateHint() {
  if (!HintDown.isEmpty() && Down()) {
    setToolTip(HintDown);
    return;
  }
  if (!HintUp.isEmpty() && !Down()) setToolTip(HintUp);
}

// A click presses a grouped button and leaves it down; it does not latch a button
// outside any group.
void TSkSpeedButton::nextCheckState() {
  if (groupIndex_ != 0) setChecked(true);
}

void TSkSpeedButton::releaseGroup() {
  if (groupIndex_ == 0 || !parentWidget()) return;
  const auto siblings = parentWidget()->findChildren<TSkSpeedButton*>(QString(), Qt::FindDirectChildrenOnly);
  for (TSkSpeedButton* other : siblings)
    if (other != this && other->groupIndex_ == groupIndex_) other->SetDown(false);
}
