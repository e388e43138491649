#pragma once
// The plain described window that form_show and the message box open: a skinned
// form of 783 x 540 pixels in the button-face colour, filled by an engine.
#include "controls/skForm.h"

class TfrmFORM : public TSkForm {
  Q_OBJECT
public:
  explicit TfrmFORM(QWidget* owner);
};
