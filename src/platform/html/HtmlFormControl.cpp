#include "platform/html/HtmlFormControl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/html/FormElement.h"
#include "platform/html/LiteText.h"

namespace platform {

HtmlFormControl::HtmlFormControl(std::shared_ptr<html::FormElement> element, QWidget* widget)
    : element_(std::move(element)),
      widget_(widget),
      tagName_(html::fromLite(element_->get_tagName())),
      type_(element_->formType()) {
  for (const auto& [name, value] : element_->attributes())
    attributes_.insert(html::fromLite(name).toLower(), html::fromLite(value));
  hiddenValue_ = attributes_.value(QStringLiteral("value"));
}

HtmlFormControl::~HtmlFormControl() = default;

bool HtmlFormControl::isChecked() const {
  const auto* button = qobject_cast<const QAbstractButton*>(widget_.data());
  return button && button->isCheckable() && button->isChecked();
}

void HtmlFormControl::setChecked(bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(widget_.data());
  if (!button || !button->isCheckable()) return;
  // An exclusive group refuses to clear its checked button; the page may want none.
  QButtonGroup* group = button->group();
  const bool exclusive = group && group->exclusive();
  if (exclusive && !checked) group->setExclusive(false);
  button->setChecked(checked);
  if (exclusive && !checked) group->setExclusive(true);
}

QString HtmlFormControl::text() const {
  if (auto* edit = qobject_cast<QLineEdit*>(widget_.data())) return edit->text();
  if (auto* combo = qobject_cast<QComboBox*>(widget_.data())) return combo->currentText();
  if (auto* area = qobject_cast<QPlainTextEdit*>(widget_.data())) return area->toPlainText();
  if (auto* button = qobject_cast<QAbstractButton*>(widget_.data())) return button->text();
  return hiddenValue_;
}

void HtmlFormControl::setText(const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget_.data())) {
    edit->setText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget_.data())) {
    const int index = combo->findText(text, Qt::MatchFixedString);
    if (index < 0 && combo->isEditable()) {
      combo->setEditText(text);
    } else {
      combo->setCurrentIndex(index);
    }
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(widget_.data())) {
    area->setPlainText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget_.data())) {
    button->setText(text);
  } else {
    hiddenValue_ = text;
  }
}

}  // namespace platform
