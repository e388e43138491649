#pragma once
// What the rows of the control types share.
#include <QWidget>

#include "resources/StringUtils.h"

class TSkStract;

// The font and text colour of a font text.
void SetWidgetFont(QWidget& control, const TFont& font);
// Presses on the control drag the window when the engine's form is movable.
void ForwardDragWhenMoving(TSkStract& engine, QWidget& control);
// One field of the size constraints (0: none).
void SetMinWidth(QWidget& control, int n);
void SetMaxWidth(QWidget& control, int n);
void SetMinHeight(QWidget& control, int n);
void SetMaxHeight(QWidget& control, int n);
