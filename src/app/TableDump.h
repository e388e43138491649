#pragma once
// What tables and charts hold, for the object dumps: a string grid's rows of texts, an
// HTML grid's size and cells, a diagram's bars as drawn.
#include <QJsonObject>
#include <QWidget>

// Adds "cells" for a grid; "rows", "columns" and "cells" for an HTML grid; "maximum"
// and "bars" (caption, value, colour, length in pixels) for a diagram.
void AddTableContents(const QWidget& widget, QJsonObject& entry);
