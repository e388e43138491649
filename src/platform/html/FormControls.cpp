#include "platform/html/FormControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/html/FormElement.h"
#include "platform/html/HtmlContainer.h"
#include "platform/html/LiteText.h"

namespace platform::html {

namespace {

constexpr int kDefaultFieldChars = 20;
constexpr int kDefaultAreaRows = 2;

QString attributeOf(const FormElement& element, const char* name) {
  return fromLite(element.get_attr(toLite(QLatin1String(name)).c_str(), _t("")));
}

int positiveAttribute(const FormElement& element, const char* name, int fallback) {
  const int value = attributeOf(element, name).toInt();
  return value > 0 ? value : fallback;
}

bool hasAttribute(const FormElement& element, const char* name) {
  return element.get_attr(toLite(QLatin1String(name)).c_str()) != nullptr;
}

QString elementText(const litehtml::element& element) {
  litehtml::tstring text;
  const_cast<litehtml::element&>(element).get_text(text);
  return fromLite(text);
}

// The options of a select, also those inside an optgroup.
void addOptions(QComboBox& combo, const litehtml::element& parent, int& selected) {
  for (size_t i = 0; i < parent.get_children_count(); ++i) {
    const auto child = parent.get_child(int(i));
    const QString tag = fromLite(child->get_tagName());
    if (tag == QLatin1String("optgroup")) {
      addOptions(combo, *child, selected);
    } else if (tag == QLatin1String("option")) {
      const QString text = elementText(*child).simplified();
      const litehtml::tchar_t* value = child->get_attr(_t("value"));
      combo.addItem(text, value ? fromLite(value) : text);
      if (child->get_attr(_t("selected"))) selected = combo.count() - 1;
    }
  }
}

QWidget* makeSelect(const FormElement& element) {
  auto* combo = new QComboBox;
  int selected = 0;
  addOptions(*combo, element, selected);
  combo->setCurrentIndex(combo->count() > 0 ? selected : -1);
  return combo;
}

QWidget* makeTextArea(const FormElement& element) {
  auto* area = new QPlainTextEdit(elementText(element));
  area->setReadOnly(hasAttribute(element, "readonly"));
  area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  return area;
}

QWidget* makeButton(const FormElement& element, const QString& type) {
  QString caption = attributeOf(element, "value");
  if (!hasAttribute(element, "value") && type == QLatin1String("submit")) caption = QStringLiteral("Submit");
  if (!hasAttribute(element, "value") && type == QLatin1String("reset")) caption = QStringLiteral("Reset");
  return new QPushButton(caption);
}

QWidget* makeTextField(const FormElement& element, const QString& type) {
  auto* edit = new QLineEdit(attributeOf(element, "value"));
  if (type == QLatin1String("password")) edit->setEchoMode(QLineEdit::Password);
  if (const int length = attributeOf(element, "maxlength").toInt(); length > 0) edit->setMaxLength(length);
  edit->setReadOnly(hasAttribute(element, "readonly"));
  return edit;
}

QWidget* makeWidget(const FormElement& element, const QString& type) {
  if (type == QLatin1String("select")) return makeSelect(element);
  if (type == QLatin1String("textarea")) return makeTextArea(element);
  if (type == QLatin1String("hidden")) return nullptr;
  if (type == QLatin1String("radio") || type == QLatin1String("checkbox")) {
    QAbstractButton* button =
        type == QLatin1String("radio") ? static_cast<QAbstractButton*>(new QRadioButton) : new QCheckBox;
    // Radio buttons are exclusive by name, not by sharing the viewer as their parent.
    button->setAutoExclusive(false);
    button->setChecked(hasAttribute(element, "checked"));
    return button;
  }
  if (type == QLatin1String("submit") || type == QLatin1String("button") || type == QLatin1String("reset"))
    return makeButton(element, type);
  return makeTextField(element, type);
}

QSize widgetSize(QWidget& widget, const FormElement& element, const QFontMetrics& fm) {
  const QSize hint = widget.sizeHint();
  if (qobject_cast<QLineEdit*>(&widget)) {
    const int chars = positiveAttribute(element, "size", kDefaultFieldChars);
    return QSize(fm.averageCharWidth() * chars + 8, hint.height());
  }
  if (auto* area = qobject_cast<QPlainTextEdit*>(&widget)) {
    const int frame = 2 * (area->frameWidth() + int(area->document()->documentMargin()));
    const int cols = positiveAttribute(element, "cols", kDefaultFieldChars);
    const int rows = positiveAttribute(element, "rows", kDefaultAreaRows);
    return QSize(fm.averageCharWidth() * cols + frame, fm.lineSpacing() * rows + frame);
  }
  return hint;
}

// The text baseline above the widget's bottom edge, so that fields line up with the
// text around them.
int baselineOf(const QWidget& widget, int height, const QFontMetrics& fm) {
  if (qobject_cast<const QPlainTextEdit*>(&widget)) return fm.descent() + 4;
  return std::max(0, (height - fm.height()) / 2 + fm.descent());
}

bool isShown(const litehtml::element& element) {
  for (const litehtml::element* el = &element; el; el = el->parent().get()) {
    if (el->get_display() == litehtml::display_none || el->get_visibility() != litehtml::visibility_visible)
      return false;
  }
  return true;
}

QRect boxOf(const litehtml::element& element) {
  const litehtml::position p = element.get_placement();
  return QRect(p.x, p.y, p.width, p.height);
}

}  // namespace

FormControls::FormControls(const std::vector<std::shared_ptr<FormElement>>& elements, QWidget* parent) {
  QHash<QString, QButtonGroup*> radioGroups;
  for (const auto& element : elements) {
    QWidget* widget = makeWidget(*element, element->formType());
    if (widget) {
      const QFont& font = HtmlContainer::font(element->get_font()).font;
      widget->setFont(font);
      widget->setParent(parent);
      const QFontMetrics fm(font);
      const QSize size = widgetSize(*widget, *element, fm);
      widget->resize(size);
      element->setWidgetSize(size, baselineOf(*widget, size.height(), fm));
    }
    auto control = std::make_unique<HtmlFormControl>(element, widget);
    const QString name = control->attribute(QStringLiteral("name"));
    if (auto* radio = qobject_cast<QRadioButton*>(widget); radio && !name.isEmpty()) {
      QButtonGroup*& group = radioGroups[name];
      if (!group) groups_.push_back(group = new QButtonGroup(parent));
      const bool checked = radio->isChecked();
      group->addButton(radio);
      if (checked) radio->setChecked(true);  // the last checked one of a group wins
    }
    controls_.push_back(std::move(control));
  }
}

FormControls::~FormControls() {
  // A widget may be the one whose signal led here; it goes when its event is done.
  for (const auto& control : controls_) {
    if (QWidget* widget = control->widget()) {
      widget->hide();
      widget->deleteLater();
    }
  }
  for (QButtonGroup* group : groups_) group->deleteLater();
}

void FormControls::place(QPoint scroll) {
  for (const auto& control : controls_) {
    QWidget* widget = control->widget();
    if (!widget) continue;
    const bool shown = isShown(control->element());
    if (shown) widget->setGeometry(boxOf(control->element()).translated(-scroll));
    widget->setVisible(shown);
  }
}

void FormControls::paint(QPainter& painter, const QRect& area) const {
  for (const auto& control : controls_) {
    QWidget* widget = control->widget();
    if (!widget || !isShown(control->element())) continue;
    const QRect box = boxOf(control->element());
    if (!box.intersects(area)) continue;
    if (area.contains(box) || painter.device()->devType() != QInternal::Image) {
      widget->render(&painter, box.topLeft(), QRegion(), QWidget::DrawChildren);
      continue;
    }
    // Cut by the edge of a band, a widget's antialiased corners come out a shade apart
    // from the whole; drawn whole and then cut, bands join without a seam.
    QImage whole(box.size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    widget->render(&whole, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.drawImage(box.topLeft(), whole);
  }
}

}  // namespace platform::html
