#pragma once
// One form element of the loaded page (input, select, textarea) with the Qt widget that
// stands for it and every attribute of its tag. The answer check reads and changes
// pages through these.
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

namespace platform {

namespace html {
class FormElement;
}

class HtmlFormControl {
public:
  HtmlFormControl(std::shared_ptr<html::FormElement> element, QWidget* widget);
  ~HtmlFormControl();

  // "input", "select" or "textarea".
  QString tagName() const { return tagName_; }
  // The input's type in lower case ("text" when it has none); "select" and "textarea"
  // for those elements.
  QString type() const { return type_; }
  // The widget: QLineEdit, QRadioButton, QCheckBox, QPushButton, QComboBox or
  // QPlainTextEdit; null for a hidden input.
  QWidget* widget() const { return widget_; }

  // Attribute names are looked up whatever their letter case; values are as written.
  bool hasAttribute(const QString& name) const { return attributes_.contains(name.toLower()); }
  QString attribute(const QString& name) const { return attributes_.value(name.toLower()); }
  const QMap<QString, QString>& attributes() const { return attributes_; }

  // Radio buttons and check boxes.
  bool isChecked() const;
  void setChecked(bool checked);
  // The text of a text field or text area, the shown option of a select, the caption
  // of a button, the value of a hidden input.
  QString text() const;
  // For a select: chooses the option of that text (letter case ignored), or none.
  void setText(const QString& text);

  const html::FormElement& element() const { return *element_; }

private:
  std::shared_ptr<html::FormElement> element_;
  QPointer<QWidget> widget_;
  QString tagName_;
  QString type_;
  QMap<QString, QString> attributes_;
  QString hiddenValue_;
};

}  // namespace platform
