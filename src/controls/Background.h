#pragma once
#include <QColor>
#include <QWidget>

// Fills the control's background with `color` from now on and repaints it.
void SetBackgroundColor(QWidget& control, const QColor& color);
