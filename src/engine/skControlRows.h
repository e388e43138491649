#pragma once
// The rows of the simple control types, in three files, and what they share.
#include <QString>
#include <QWidget>

#include "engine/skRegistry.h"

class TSkStract;

void RegisterButtonRows(TSkRegistry& registry);     // button, sp_button, label, check_box, r_button
void RegisterContainerRows(TSkRegistry& registry);  // panel, parent_panel, split, scroll_box, pic
void RegisterInputRows(
    TSkRegistry& registry);  // track_bar, list_box, edit_box, combo_box, spin_edit, progress_bar

// Before the keys of most types: the theme object "default".
void SetDefaultThemeObject(QWidget& control);
// The font and text colour of a font text.
void SetWidgetFont(QWidget& control, const TFont& font);
// Presses on the control drag the window when the engine's form is movable.
void ForwardDragWhenMoving(TSkStract& engine, QWidget& control);
// One field of the size constraints (0: none).
void SetMinWidth(QWidget& control, int n);
void SetMaxWidth(QWidget& control, int n);
void SetMinHeight(QWidget& control, int n);
