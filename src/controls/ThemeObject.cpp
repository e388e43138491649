#include "controls/ThemeObject.h"

#include <QStyle>
#include <QVariant>

void SetThemeObject(QWidget& control, const QString& name) {
  control.setProperty("themeObject", name);
  // Style sheets match properties when a widget is polished. Polishing again drops the
  // fonts and colours set since, so only a control already polished is polished again.
  if (!control.testAttribute(Qt::WA_WState_Polished)) return;
  control.style()->unpolish(&control);
  control.style()->polish(&control);
  control.update();
}

QString ThemeObject(const QWidget& control) {
  return control.property("themeObject").toString();
}
