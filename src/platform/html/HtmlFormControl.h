#pragma once
// One form element of the loaded page (input, select, textarea, button) with every
// attribute of its tag and its state: checked, text, chosen options. The answer check
// reads and changes pages through these. The state lives here, for every control of
// the page; a Qt widget shows it only while the control is near the view.
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

namespace platform {

class HtmlFormControl;

namespace html {
class FormControls;
class FormElement;
class FormWidgets;

// The radio buttons of one name on a page, of which one at most is checked.
struct RadioGroup {
  std::vector<HtmlFormControl*> members;
  HtmlFormControl* checked = nullptr;
};
}  // namespace html

// One option of a select.
struct HtmlFormOption {
  QString text;   // as shown, its white space collapsed
  QString value;  // its value attribute, else its text
};

class HtmlFormControl {
public:
  explicit HtmlFormControl(std::shared_ptr<html::FormElement> element);
  ~HtmlFormControl();
  HtmlFormControl(const HtmlFormControl&) = delete;
  HtmlFormControl& operator=(const HtmlFormControl&) = delete;

  // "input", "select", "textarea" or "button".
  QString tagName() const { return tagName_; }
  // The input's type in lower case ("text" when it has none); "select" and "textarea"
  // for those elements; a button's type ("submit" when it has none).
  QString type() const { return type_; }
  // The widget that shows the control while it is near the view: QLineEdit,
  // QRadioButton, QCheckBox, QPushButton, QComboBox, QListWidget or QPlainTextEdit.
  // Null while the control is elsewhere, hidden or not shown.
  QWidget* widget() const { return widget_; }

  // Attribute names are looked up whatever their letter case; values are as written.
  bool hasAttribute(const QString& name) const { return attributes_.contains(name.toLower()); }
  QString attribute(const QString& name) const { return attributes_.value(name.toLower()); }
  const QMap<QString, QString>& attributes() const { return attributes_; }
  bool isDisabled() const { return hasAttribute(QStringLiteral("disabled")); }

  // Radio buttons and check boxes. Checking a radio button clears the others of its name.
  bool isChecked() const { return checked_; }
  void setChecked(bool checked);
  // The text of a text field or text area, the chosen option of a select (those of a
  // multiple select joined by ","), the caption of a button, the value of a hidden
  // input.
  QString text() const;
  // For a select: chooses the option of that text (letter case ignored), or none; a
  // multiple select chooses each of the ","-separated texts.
  void setText(const QString& text);

  // A select's options, and the indexes of the chosen ones in increasing order.
  const std::vector<HtmlFormOption>& options() const { return options_; }
  const std::vector<int>& chosen() const { return chosen_; }
  // A select of several rows (`size` above 1 or `multiple`) is a list, not a drop-down.
  bool isListBox() const;
  bool allowsSeveral() const { return hasAttribute(QStringLiteral("multiple")); }

  const html::FormElement& element() const { return *element_; }

private:
  friend class html::FormControls;  // groups radio buttons, gives and takes widgets
  friend class html::FormWidgets;   // the state follows what the pupil does in a widget

  void readOptions();
  // What the pupil did in the widget: the state follows, the widget is not set again.
  void takeChecked(bool checked);
  void noteChecked();
  void takeText(const QString& text) { text_ = text; }
  void takeChosen(std::vector<int> chosen) { chosen_ = std::move(chosen); }
  void showState() const;

  std::shared_ptr<html::FormElement> element_;
  QString tagName_;
  QString type_;
  QMap<QString, QString> attributes_;
  bool checked_ = false;
  QString text_;
  std::vector<HtmlFormOption> options_;
  std::vector<int> chosen_;
  QPointer<QWidget> widget_;
  int index_ = -1;                     // in the page's list
  html::RadioGroup* group_ = nullptr;  // for a radio button with a name
};

}  // namespace platform
