/*
 * Makes a Qt widget for each kind of control and carries state between the two. show() fills a
 * widget completely and ends in showState(), which sets only text, choice and check mark; both
 * block the widget's signals, so what they set does not come back as the pupil's input. follow()
 * then connects the widget to its control through a link object, and unfollow() deletes that
 * object. The size functions expect a widget that show() has already filled.
 */
#include "platform/html/FormWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextDocument>
#include <QValidator>
#include <QWheelEvent>
#include <algorithm>

#include "platform/html/HtmlFormControl.h"

namespace platform::html {

namespace {

constexpr int kDefaultFieldChars = 20;
constexpr int kDefaultAreaRows = 2;
constexpr int kDefaultListRows = 4;
// Owns what ties a widget to its control; deleting it unties them.
const QString kLinkName = QStringLiteral("formControlLink");

// A radio button of a page: a click never clears it, as in a browser, and the arrow
// keys go to the next one of its name.
class PageRadioButton : public QRadioButton {
public:
  using QRadioButton::QRadioButton;
  // Empty until onArrowKeys sets it and again after unfollow; while empty, arrow keys get Qt's own
  // handling.
  std::function<void(bool forward)> step;

protected:
  // make() turns auto-exclusion off, and without it Qt's own version would uncheck a checked
  // button on a click.
  void nextCheckState() override { setChecked(true); }
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    if (!step || (!forward && !back)) return QRadioButton::keyPressEvent(event);
    step(forward);
  }
};

// The wheel over a drop-down scrolls the page instead of changing the pupil's answer.
class PageComboBox : public QComboBox {
public:
  using QComboBox::QComboBox;

protected:
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

// Typing stops at maxlength; a longer value that the page or the program gave stays,
// and may only be shortened.
class TypedLengthLimit : public QValidator {
public:
  // The control is held by reference and must outlive the validator. The validator is a child of
  // the link object, so unfollow deletes it.
  TypedLengthLimit(int limit, const HtmlFormControl& control, QObject* parent)
      : QValidator(parent), limit_(limit), control_(control) {}

  State validate(QString& input, int& pos) const override {
    // With a limit of 5 and a value of 8 characters, 8 are allowed; once the pupil has cut it to
    // 6, only 6 are.
    const qsizetype allowed = std::max<qsizetype>(limit_, control_.text().size());
    const qsizetype excess = input.size() - allowed;
    if (excess <= 0) return Acceptable;
    // There are fewer characters before the cursor than have to go, so cutting there cannot help
    // and the edit is refused.
    if (excess > pos) return Invalid;
    // What was typed or pasted ends at the cursor: keep only as much of it as fits.
    input.remove(pos - excess, excess);
    // The cursor moves back by what was cut. With a limit of 5, pasting "XYZ" after "ab" in "abcd"
    // gives "abXYZcd" with the cursor at 5 and an excess of 2; what remains is "abXcd" with the
    // cursor at 3.
    pos -= int(excess);
    return Acceptable;
  }

private:
  int limit_;
  const HtmlFormControl& control_;
};

int positiveAttribute(const HtmlFormControl& control, const char* name, int fallback) {
  // A missing attribute or one that is no number converts to 0, so it gets the fallback, as a
  // negative one does.
  const int value = control.attribute(QLatin1String(name)).toInt();
  return value > 0 ? value : fallback;
}

bool isReadOnly(const HtmlFormControl& control) {
  return control.hasAttribute(QStringLiteral("readonly"));
}

void showItems(QComboBox& combo, const HtmlFormControl& control) {
  combo.clear();
  // The first item added to an empty combo box becomes its current one, so showState() must run
  // afterwards to set the control's real choice.
  for (const HtmlFormOption& option : control.options()) combo.addItem(option.text, option.value);
}

void showItems(QListWidget& list, const HtmlFormControl& control) {
  list.clear();
  for (const HtmlFormOption& option : control.options()) {
    // Constructed with the list as parent, the item appends itself and belongs to the list.
    auto* item = new QListWidgetItem(option.text, &list);
    item->setData(Qt::UserRole, option.value);
  }
  list.setSelectionMode(control.allowsSeveral() ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
}

std::vector<int> chosenRows(const QListWidget& list) {
  std::vector<int> rows;
  for (const QListWidgetItem* item : list.selectedItems()) rows.push_back(list.row(item));
  // Qt does not promise the selected items in row order, and showState() searches the chosen rows
  // by halves, which needs them ascending.
  std::sort(rows.begin(), rows.end());
  return rows;
}

QSize listBoxSize(const QListWidget& list, const HtmlFormControl& control, const QFontMetrics& fm) {
  const int rows = positiveAttribute(control, "size", kDefaultListRows);
  const int frame = 2 * list.frameWidth();
  // An empty list has no row or column to measure, so the font supplies a height and a width of
  // four average characters.
  const int rowHeight = list.count() > 0 ? list.sizeHintForRow(0) : fm.height();
  const int textWidth = list.count() > 0 ? list.sizeHintForColumn(0) : fm.averageCharWidth() * 4;
  const int bar =
      list.count() > rows ? list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) : 0;
  // The height follows the rows asked for, not the options present: 4 rows of 16 pixels and a
  // frame of 1 on each side give 66.
  return QSize(textWidth + frame + bar, rowHeight * rows + frame);
}

}  // namespace

FormWidgetKind widgetKindOf(const HtmlFormControl& control) {
  const QString type = control.type();
  // The tag decides before the type, so a button element is a push button whatever its type says.
  if (control.tagName() == QLatin1String("select"))
    return control.isListBox() ? FormWidgetKind::ListBox : FormWidgetKind::DropDown;
  if (control.tagName() == QLatin1String("textarea")) return FormWidgetKind::TextArea;
  if (control.tagName() == QLatin1String("button")) return FormWidgetKind::PushButton;
  if (type == QLatin1String("hidden")) return FormWidgetKind::None;
  if (type == QLatin1String("radio")) return FormWidgetKind::RadioButton;
  if (type == QLatin1String("checkbox")) return FormWidgetKind::CheckBox;
  if (type == QLatin1String("submit") || type == QLatin1String("button") || type == QLatin1String("reset"))
    return FormWidgetKind::PushButton;
  // Types not named above, such as password or email, become a text field.
  return FormWidgetKind::TextField;
}

QWidget* FormWidgets::make(FormWidgetKind kind, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (kind) {
    case FormWidgetKind::None:
      // Callers have to leave this kind out before they use the result.
      return nullptr;
    case FormWidgetKind::TextField:
      widget = new QLineEdit(parent);
      break;
    case FormWidgetKind::TextArea: {
      auto* area = new QPlainTextEdit(parent);
      area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      // Tab moves on from the area instead of being typed into it.
      area->setTabChangesFocus(true);
      widget = area;
      break;
    }
    case FormWidgetKind::RadioButton:
      widget = new PageRadioButton(parent);
      // Radio buttons are exclusive by name, which the controls keep, not by sharing a parent.
      static_cast<QRadioButton*>(widget)->setAutoExclusive(false);
      break;
    case FormWidgetKind::CheckBox:
      widget = new QCheckBox(parent);
      break;
    case FormWidgetKind::PushButton:
      widget = new QPushButton(parent);
      break;
    case FormWidgetKind::DropDown:
      widget = new PageComboBox(parent);
      break;
    case FormWidgetKind::ListBox:
      widget = new QListWidget(parent);
      break;
  }
  // A child hidden explicitly stays hidden when its parent is shown, so a widget appears only when
  // its owner shows it.
  widget->hide();
  // Takes the widget out of Qt's own tab chain, which would know only the widgets that exist just
  // now; FormControls::focusStep supplies the order. The other ways to get the focus, such as a
  // click, remain.
  widget->setFocusPolicy(Qt::FocusPolicy(widget->focusPolicy() & ~Qt::TabFocus));
  return widget;
}

void FormWidgets::show(QWidget& widget, const HtmlFormControl& control, const QFont& font) {
  const QSignalBlocker blocker(&widget);
  widget.setFont(font);
  widget.setEnabled(!control.isDisabled());
  if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    const bool password = control.type() == QLatin1String("password");
    edit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    edit->setReadOnly(isReadOnly(control));
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(&widget)) {
    area->setReadOnly(isReadOnly(control));
  } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    showItems(*combo, control);
  } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
    showItems(*list, control);
  }
  // Comes last, because refilling the items above has lost the selection.
  showState(widget, control);
}

void FormWidgets::showState(QWidget& widget, const HtmlFormControl& control) {
  // Needed here too, for calls that do not come through show(). Blockers nest: this one restores
  // the state it found.
  const QSignalBlocker blocker(&widget);
  const QString text = control.text();
  if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    // Setting even the same text would move the cursor to the end, which would disturb a pupil who
    // is typing.
    if (edit->text() == text) return;
    edit->setText(text);
    // A long text shows from its start, as in a browser, unless the pupil is in it.
    if (!edit->hasFocus()) edit->setCursorPosition(0);
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(&widget)) {
    // Replacing the text resets the cursor and the undo history, so equal text is left alone.
    if (area->toPlainText() != text) area->setPlainText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    // An index of -1 shows the drop-down with nothing chosen.
    combo->setCurrentIndex(control.chosen().empty() ? -1 : control.chosen().front());
  } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
    const std::vector<int>& chosen = control.chosen();
    for (int row = 0; row < list->count(); ++row)
      list->item(row)->setSelected(std::binary_search(chosen.begin(), chosen.end(), row));
  } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
    if (button->isCheckable()) button->setChecked(control.isChecked());
    if (button->text() != text) button->setText(text);
  }
}

void FormWidgets::follow(QWidget& widget, HtmlFormControl& control) {
  // The link is the context object of every connection below, so deleting it disconnects them all
  // while the widget lives on.
  auto* link = new QObject(&widget);
  link->setObjectName(kLinkName);
  // The connections keep this bare pointer, so unfollow must run before the control is destroyed.
  HtmlFormControl* c = &control;
  if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
    if (const int limit = control.attribute(QStringLiteral("maxlength")).toInt(); limit > 0)
      edit->setValidator(new TypedLengthLimit(limit, control, link));
    QObject::connect(edit, &QLineEdit::textChanged, link, [c](const QString& text) { c->takeText(text); });
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(&widget)) {
    QObject::connect(area, &QPlainTextEdit::textChanged, link,
                     [c, area] { c->takeText(area->toPlainText()); });
  } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    QObject::connect(combo, &QComboBox::currentIndexChanged, link, [c](int index) {
      c->takeChosen(index < 0 ? std::vector<int>{} : std::vector<int>{index});
    });
  } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
    // Each change hands over the whole selection, not just the row that changed.
    QObject::connect(list, &QListWidget::itemSelectionChanged, link,
                     [c, list] { c->takeChosen(chosenRows(*list)); });
  } else if (auto* button = qobject_cast<QAbstractButton*>(&widget); button && button->isCheckable()) {
    QObject::connect(button, &QAbstractButton::toggled, link, [c](bool on) { c->takeChecked(on); });
  }
}

void FormWidgets::unfollow(QWidget& widget) {
  // Deleting null is harmless, so a widget that was never followed may come here. The validator
  // goes with the link, and QLineEdit drops a deleted validator by itself.
  delete widget.findChild<QObject*>(kLinkName, Qt::FindDirectChildrenOnly);
  if (auto* radio = dynamic_cast<PageRadioButton*>(&widget)) radio->step = nullptr;
}

void FormWidgets::onArrowKeys(QWidget& radio, std::function<void(bool forward)> step) {
  // PageRadioButton has no Q_OBJECT macro, so qobject_cast could not tell it from a plain
  // QRadioButton; dynamic_cast can.
  if (auto* button = dynamic_cast<PageRadioButton*>(&radio)) button->step = std::move(step);
}

QSize FormWidgets::layoutSize(const QWidget& widget, const HtmlFormControl& control, const QFontMetrics& fm) {
  if (qobject_cast<const QLineEdit*>(&widget)) {
    const int chars = positiveAttribute(control, "size", kDefaultFieldChars);
    // With characters 7 pixels wide on average, the default of 20 gives 148.
    return QSize(fm.averageCharWidth() * chars + 8, widget.sizeHint().height());
  }
  if (auto* area = qobject_cast<const QPlainTextEdit*>(&widget)) {
    // Frame and document margin count on both sides: 1 and 4 pixels make 10 in all.
    const int frame = 2 * (area->frameWidth() + int(area->document()->documentMargin()));
    const int cols = positiveAttribute(control, "cols", kDefaultFieldChars);
    const int rows = positiveAttribute(control, "rows", kDefaultAreaRows);
    return QSize(fm.averageCharWidth() * cols + frame, fm.lineSpacing() * rows + frame);
  }
  if (auto* list = qobject_cast<const QListWidget*>(&widget)) return listBoxSize(*list, control, fm);
  return widget.sizeHint();
}

int FormWidgets::baseline(FormWidgetKind kind, int height, const QFontMetrics& fm) {
  // Here the baseline is that of a text line near the bottom edge, however tall the box is.
  if (kind == FormWidgetKind::TextArea || kind == FormWidgetKind::ListBox) return fm.descent() + 4;
  // The text is taken as centred: with a height of 24, a font height of 16 and a descent of 4, the
  // baseline lies 4 + 4 = 8 above the bottom edge. A widget much lower than its font gets 0, not a
  // negative value.
  return std::max(0, (height - fm.height()) / 2 + fm.descent());
}

}  // namespace platform::html
