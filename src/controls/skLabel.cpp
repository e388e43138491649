/*
 * Keeps the whole text in FullCaption and shows as much of it as the width allows. FitCaption
 * works the shown text out again from FullCaption after a change of text, flag or size, so a label
 * that grows gets its words back. Setting the text past SetFullCaption would be undone by the next
 * fit.
 */
#include "controls/skLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPalette>

#include "resources/StringUtils.h"

namespace {

const QString kEllipsis = QStringLiteral("...");

}  // namespace

TSkLabel::TSkLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
}

void TSkLabel::SetFullCaption(const QString& s) {
  FullCaption = s;
  FitCaption();
}

void TSkLabel::SetCutLength(bool b) {
  CutLength = b;
  FitCaption();
}

void TSkLabel::SetAutoSize(bool b) {
  AutoSize = b;
  if (b) adjustSize();
}

void TSkLabel::FitCaption() {
  if (!CutLength || FullCaption.isEmpty()) {
    showCaption(FullCaption);
    return;
  }
  const QFontMetrics metrics(font());
  if (metrics.horizontalAdvance(FullCaption) <= width()) {
    showCaption(FullCaption);
    return;
  }
  QString cut = FullCaption;
  for (;;) {
    // With "One two three" the tries are "One two..." and then "One...". The loop ends only at a
    // fit or an empty text, so each turn must shorten `cut`.
    CutAtLast(cut, QStringLiteral(" "));
    if (cut.isEmpty()) return;  // nothing fits: the caption stays as it was
    if (metrics.horizontalAdvance(cut + kEllipsis) <= width()) break;
  }
  showCaption(cut + kEllipsis);
}

// Switching on adds only the underline, but switching off also clears bold, italic and strikeout,
// even when they were set elsewhere.
void TSkLabel::SetLinkStyle(bool b) {
  QFont f = font();
  f.setUnderline(b);
  if (!b) {
    f.setBold(false);
    f.setItalic(false);
    f.setStrikeOut(false);
  }
  setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::WindowText,
             b ? QColor(Qt::blue) : QApplication::palette().color(QPalette::WindowText));
  setPalette(p);
  if (b)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

void TSkLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  FitCaption();
}

void TSkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

void TSkLabel::showCaption(const QString& caption) {
  setText(caption);
  if (AutoSize) adjustSize();
}

void TSkLabel::mousePressEvent(QMouseEvent* event) {
  QLabel::mousePressEvent(event);
  // Comes after the base call, which may leave the event ignored.
  event->accept();
}
