#include "controls/skThemeObject.h"

#include <QStyle>
#include <QVariant>

void SetThemeObject(QWidget& control, const QString& name) {
  control.setProperty("themeObject", name);
  // Style sheets match properties when a widget is polished, so polish it again.
  control.style()->unpolish(&control);
  control.style()->polish(&control);
  control.update();
}

QString ThemeObject(const QWidget& control) {
  return control.property("themeObject").toString();
}
