#pragma once
// The speed button: a flat button with a glyph that can stay down. Buttons of one
// group on one container stay down one at a time; a button outside any group
// changes its down state only when told to.
#include <QString>
#include <QToolButton>

#include "controls/ActionHolder.h"

class QMenu;

class TSkSpeedButton : public QToolButton, public TSkActionHolder {
  Q_OBJECT
public:
  explicit TSkSpeedButton(QWidget* parent);

  bool Latched = false;
  QString HintDown;
  QString HintUp;

  // Loads the glyph picture from a resource and shows it; false when the resource
  // holds no picture.
  bool SetGlyph(const QString& name);
  bool Down() const { return isChecked(); }
  void SetDown(bool b) { setChecked(b); }
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index);
  void SetTransparent(bool b) { setAutoFillBackground(!b); }
  bool Transparent() const { return !autoFillBackground(); }
  // Shows the drop-down arrow that opens `menu`.
  void SetDropDownMenu(QMenu* menu);

  void ToggleVisible();
  void ToggleDown();
  void UpdateHint();

protected:
  void nextCheckState() override;

private:
  void releaseGroup();

  int groupIndex_ = 0;
};
