#pragma once
// A control's theme object: the dynamic property "themeObject" that theme style
// sheets select on, as in QToolButton[themeObject="nav"].
#include <QString>
#include <QWidget>

void SetThemeObject(QWidget& control, const QString& name);
QString ThemeObject(const QWidget& control);
