#pragma once
// The form controls of the shown page as the check reads and changes them: what
// kind each is, the attributes of its tag, and its state.
#include <QString>
#include <memory>
#include <vector>

class TAnswerControl {
public:
  enum class Kind { Radio, Combo, Edit, Other };
  virtual ~TAnswerControl() = default;
  virtual Kind kind() const = 0;
  // An attribute of the control's tag, by name without regard to case; empty when absent.
  virtual QString attribute(const QString& name) const = 0;
  virtual bool checked() const = 0;
  virtual void setChecked(bool on) = 0;
  // The typed text, or the text of the chosen item of a drop-down list.
  virtual QString text() const = 0;
  virtual void setText(const QString& text) = 0;
};

// The controls of one page, in page order.
using TAnswerControls = std::vector<std::unique_ptr<TAnswerControl>>;
