#pragma once
// Mouse cursors by number, as descriptions and controls name them: the platform's
// classic numbers (0 default, -2 arrow, -11 hourglass, -21 hand point, ...) and the
// program's own cursors 140 to 144, drawn in PNGs compiled into the program.
#include <QCursor>
#include <QString>
#include <optional>

enum TSkCursor : int {
  crZoom = 140,
  crZoomIn = 141,
  crZoomOut = 142,
  crHandOpened = 143,
  crHandClosed = 144,
};

// Loads the program's own cursors under their numbers; a second call does nothing.
void RegisterProgramCursors();
// The cursor of a number; unknown numbers give the default cursor.
QCursor CursorOf(int number);
// A cursor name ("crHandPoint", any letter case) or a number; nothing for other text.
std::optional<QCursor> CursorFromText(const QString& text);
