/*
 * Builds the state of one form element from its parsed tag and keeps it in step with the widget
 * that may be showing it. The constructor fills the attributes first, because the check mark, the
 * text and the options are then derived from them. The public setters change the state and push it
 * to the widget, while the private take functions record what came from the widget without pushing
 * it back. Checking a grouped radio button also unchecks and redraws the one checked before it.
 */
#include "platform/html/HtmlFormControl.h"

#include <QStringList>
#include <algorithm>
#include <utility>

#include "platform/html/FormElement.h"
#include "platform/html/FormWidgets.h"
#include "platform/html/LiteText.h"

namespace platform {

namespace {

bool isToggle(const QString& type) {
  return type == QLatin1String("radio") || type == QLatin1String("checkbox");
}

// What a button without a value says, as a Russian browser shows it.
QString defaultCaption(const QString& type) {
  if (type == QLatin1String("submit")) return QStringLiteral("Отправить");
  if (type == QLatin1String("reset")) return QStringLiteral("Сбросить");
  return QString();
}

QString initialText(const html::FormElement& element, const QString& tag, const QString& type,
                    const QMap<QString, QString>& attributes) {
  if (tag == QLatin1String("textarea")) return element.textContent();
  if (tag == QLatin1String("button")) return element.textContent().simplified();
  if (isToggle(type)) return QString();
  const QString value = QStringLiteral("value");
  // An empty value counts as given: a submit button with value="" keeps an empty caption, and only
  // a missing attribute brings the default.
  if (!attributes.contains(value)) return defaultCaption(type);
  return attributes.value(value);
}

// The first match wins when two options show the same text; -1 means that none matches.
int optionMatching(const std::vector<HtmlFormOption>& options, const QString& text) {
  for (int i = 0; i < int(options.size()); ++i) {
    if (options[i].text.compare(text, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

}  // namespace

HtmlFormControl::HtmlFormControl(std::shared_ptr<html::FormElement> element)
    : element_(std::move(element)),
      tagName_(html::fromLite(element_->get_tagName())),
      type_(element_->formType()) {
  for (const auto& [name, value] : element_->attributes())
    attributes_.insert(html::fromLite(name).toLower(), html::fromLite(value));
  checked_ = isToggle(type_) && hasAttribute(QStringLiteral("checked"));
  text_ = initialText(*element_, tagName_, type_, attributes_);
  if (tagName_ == QLatin1String("select")) readOptions();
}

HtmlFormControl::~HtmlFormControl() = default;

void HtmlFormControl::readOptions() {
  // Options may stand inside optgroups; the tree is walked in page order without recursion.
  std::vector<const litehtml::element*> pending;
  // Children go on the stack last to first, so that the first is popped first: for A, B, C the
  // pushes are C, B, A. An optgroup's options are thus handled before whatever follows the group.
  const auto pushChildren = [&](const litehtml::element* parent) {
    for (size_t i = parent->get_children_count(); i-- > 0;)
      pending.push_back(parent->get_child(int(i)).get());
  };
  pushChildren(element_.get());
  while (!pending.empty()) {
    const litehtml::element* node = pending.back();
    pending.pop_back();
    const QString tag = html::fromLite(node->get_tagName());
    if (tag == QLatin1String("optgroup")) pushChildren(node);
    if (tag != QLatin1String("option")) continue;
    litehtml::tstring text;
    const_cast<litehtml::element*>(node)->get_text(text);
    const QString shown = html::fromLite(text).simplified();
    const litehtml::tchar_t* value = node->get_attr(_t("value"));
    // Only a missing value attribute falls back to the shown text; an empty one stays empty.
    options_.push_back({shown, value ? html::fromLite(value) : shown});
    if (node->get_attr(_t("selected"))) chosen_.push_back(int(options_.size()) - 1);
  }
  // The indexes were added in page order, so a multiple select already has them increasing.
  if (allowsSeveral()) return;
  // One choice: the last option marked selected, else the first of a drop-down.
  const int fallback = isListBox() || options_.empty() ? -1 : 0;
  // With options 1 and 3 marked, 3 is chosen; with none marked, a drop-down takes 0 and a list box
  // gets -1, which leaves nothing chosen.
  const int choice = chosen_.empty() ? fallback : chosen_.back();
  chosen_.clear();
  if (choice >= 0) chosen_.push_back(choice);
}

bool HtmlFormControl::isListBox() const {
  // A missing or non-numeric size converts to 0 and so leaves a drop-down.
  return tagName_ == QLatin1String("select") &&
         (allowsSeveral() || attribute(QStringLiteral("size")).toInt() > 1);
}

void HtmlFormControl::setChecked(bool checked) {
  if (!isToggle(type_)) return;
  checked_ = checked;
  noteChecked();
  showState();
}

void HtmlFormControl::takeChecked(bool checked) {
  checked_ = checked;
  noteChecked();
}

// Keeps one checked radio button to a name.
void HtmlFormControl::noteChecked() {
  if (!group_) return;
  if (!checked_) {
    // The group forgets its checked button only if it was this one; another button's mark stays.
    if (group_->checked == this) group_->checked = nullptr;
    return;
  }
  // The group names the new button before the old one is cleared, so the old one's state can be
  // set directly without going through its group again.
  HtmlFormControl* previous = std::exchange(group_->checked, this);
  if (!previous || previous == this) return;
  previous->checked_ = false;
  previous->showState();
}

QString HtmlFormControl::text() const {
  if (tagName_ != QLatin1String("select")) return text_;
  QStringList texts;
  for (int index : chosen_) texts << options_[index].text;
  return texts.join(QLatin1Char(','));
}

void HtmlFormControl::setText(const QString& text) {
  if (tagName_ != QLatin1String("select")) {
    text_ = text;
  } else if (allowsSeveral()) {
    chosen_.clear();
    // Unknown and repeated texts are skipped: for options A, B the text "b, A, b" collects 1, 0,
    // which the sort turns into 0, 1.
    for (const QString& part : text.split(QLatin1Char(','))) {
      const int index = optionMatching(options_, part.trimmed());
      if (index >= 0 && std::find(chosen_.begin(), chosen_.end(), index) == chosen_.end())
        chosen_.push_back(index);
    }
    std::sort(chosen_.begin(), chosen_.end());
  } else {
    const int index = optionMatching(options_, text);
    chosen_ = index < 0 ? std::vector<int>{} : std::vector<int>{index};
  }
  showState();
}

void HtmlFormControl::showState() const {
  if (widget_) html::FormWidgets::showState(*widget_, *this);
}

}  // namespace platform
