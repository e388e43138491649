/*
 * Wraps the form controls of an HTML viewer as answer controls, in the viewer's order. A wrapper
 * fixes its kind when it is made but reads and writes everything else through the viewer's own
 * control, so a change takes effect there at once.
 */
#include "app/HtmlAnswerControls.h"

#include "platform/html/HtmlViewer.h"

namespace {

// The type must match exactly, in lower case; a "checkbox", for one, becomes Other.
TAnswerControl::Kind KindOf(const platform::HtmlFormControl& control) {
  const QString type = control.type();
  if (type == QLatin1String("radio")) return TAnswerControl::Kind::Radio;
  if (type == QLatin1String("select")) return TAnswerControl::Kind::Combo;
  if (type == QLatin1String("text") || type == QLatin1String("password")) return TAnswerControl::Kind::Edit;
  return TAnswerControl::Kind::Other;
}

class THtmlAnswerControl : public TAnswerControl {
public:
  explicit THtmlAnswerControl(platform::HtmlFormControl& control)
      : control_(control), kind_(KindOf(control)) {}
  Kind kind() const override { return kind_; }
  QString attribute(const QString& name) const override { return control_.attribute(name); }
  bool checked() const override { return control_.isChecked(); }
  void setChecked(bool on) override { control_.setChecked(on); }
  QString text() const override { return control_.text(); }
  void setText(const QString& text) override { control_.setText(text); }

private:
  // Not owned: the viewer's list holds the control, and the wrapper must not be used after it is
  // gone.
  platform::HtmlFormControl& control_;
  Kind kind_;
};

}  // namespace

TAnswerControls HtmlAnswerControls(const platform::HtmlViewer& viewer) {
  TAnswerControls controls;
  for (const std::unique_ptr<platform::HtmlFormControl>& control : viewer.formControls())
    controls.push_back(std::make_unique<THtmlAnswerControl>(*control));
  return controls;
}

// The viewer is const, yet its controls can be changed, because the list's pointers lead to
// objects that are not const.
void UncheckRadioButtons(const platform::HtmlViewer& viewer) {
  for (const std::unique_ptr<platform::HtmlFormControl>& control : viewer.formControls())
    if (control->type() == QLatin1String("radio")) control->setChecked(false);
}
