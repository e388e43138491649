/*
 * Cuts a ";"-separated list into lower-cased control names, added after those already held, so
 * repeated calls pile them up.
 */
#include "controls/skCheckBox.h"

#include "resources/StringUtils.h"

TSkCheckBox::TSkCheckBox(QWidget* parent) : QCheckBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void TSkCheckBox::SetEnableControls(const QString& s) {
  QString rest = s;
  QString name;
  do {
    SplitHead(rest, QStringLiteral(";"), name);
    EnableControls.append(name.toLower());
  } while (!rest.isEmpty());
}
