/*
 * Draws a push button whose caption can be aligned and wrapped. The setters store the choice and
 * ask for a repaint; paintEvent applies it when it draws the caption over the face.
 */
#include "controls/skButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "controls/VisibilityToggle.h"

TSkButton::TSkButton(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  SetTransparent(true);
}

void TSkButton::SetWordWrap(bool b) {
  wordWrap_ = b;
  update();
}

void TSkButton::SetTextAlignment(Qt::Alignment a) {
  // Vertical flags are dropped, as the caption is centred vertically when painted.
  textAlignment_ = a & Qt::AlignHorizontal_Mask;
  update();
}

void TSkButton::ToggleVisible() {
  ToggleShown(*this);
}

// The style draws the face; the caption is drawn here, since QPushButton itself
// neither aligns nor wraps it.
void TSkButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // Emptied so that the style does not draw the caption as well; the copy has to be taken first.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  int flags = int(textAlignment_) | Qt::AlignVCenter | Qt::TextShowMnemonic;
  if (wordWrap_) flags |= Qt::TextWordWrap;
  painter.drawItemText(area, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}
