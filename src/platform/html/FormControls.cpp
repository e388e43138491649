/*
 * Keeps the controls of one page, gives widgets to those near the view, prints them and steps the
 * focus through them. The constructor measures each control that has a widget kind and hands the
 * size to its element, which the page's layout then relies on. After that, showing, painting and
 * the focus search read one placement, taken anew when the page's layout count has changed. One
 * index stands for a control in controls_, kinds_, wanted_ and the placement's boxes, and live_
 * holds the indices that have a widget at the moment.
 */
#include "platform/html/FormControls.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/html/FormElement.h"
#include "platform/html/HtmlContainer.h"
#include "platform/html/HtmlPage.h"
#include "platform/html/LiteText.h"

namespace platform::html {

namespace {

// Climbs to the root, because an element with an ordinary display of its own is still not drawn
// inside an ancestor with display none.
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

// Everything that decides the size of a control's widget, so that equal controls are
// measured once: test pages repeat the same few.
QString sizeKey(FormWidgetKind kind, const HtmlFormControl& control, litehtml::uint_ptr font) {
  QStringList parts{QString::number(int(kind)), QString::number(quintptr(font))};
  for (const char* name : {"size", "cols", "rows", "multiple"})
    parts << control.attribute(QLatin1String(name));
  // Only captions widen a widget. The text of a field is left out, so fields with different
  // contents share one measurement.
  if (kind == FormWidgetKind::PushButton || kind == FormWidgetKind::RadioButton ||
      kind == FormWidgetKind::CheckBox)
    parts << control.text();
  for (const HtmlFormOption& option : control.options()) parts << option.text;
  // The separator keeps neighbouring parts apart: "1" and "23" must not give the same key as "12"
  // and "3".
  return parts.join(QChar(0x1f));
}

}  // namespace

template <class Visit>
void FormControls::Placement::within(const QRect& area, Visit&& visit) const {
  // byTop is sorted by top alone, but a box that starts above the area may reach into it, by less
  // than the tallest height. With the area's top at 1000 and a tallest box of 80 the search starts
  // at top 920; a box higher up ends before 999.
  const auto first = std::lower_bound(byTop.begin(), byTop.end(), area.top() - tallest,
                                      [this](int index, int top) { return boxes[index].top() < top; });
  for (auto it = first; it != byTop.end() && boxes[*it].top() <= area.bottom(); ++it) {
    if (boxes[*it].intersects(area)) visit(*it);
  }
}

FormControls::FormControls(HtmlPage& page, QWidget& viewer, FocusRequest focus)
    : page_(page), viewer_(viewer), focus_(std::move(focus)) {
  for (const auto& element : page.formElements()) add(element);
  // show() raises showing_ before it writes here, so 0 means that no call has wanted the control
  // yet.
  wanted_.assign(controls_.size(), 0);
  // The last checked radio button of a name wins.
  for (const auto& control : controls_) {
    // This waits until all controls are listed, so that each group already has its full list of
    // members.
    if (control->group_ && control->isChecked()) control->takeChecked(true);
  }
}

FormControls::~FormControls() {
  // unbind leaves live_ as it is, so the loop may run over it.
  for (int index : live_) unbind(index);
  for (QWidget* stamp : stamps_) delete stamp;
}

void FormControls::add(const std::shared_ptr<FormElement>& element) {
  auto control = std::make_unique<HtmlFormControl>(element);
  control->index_ = int(controls_.size());
  const FormWidgetKind kind = widgetKindOf(*control);
  // The kind goes in before measuring, because measure looks it up by the control's index.
  kinds_.push_back(kind);
  if (kind != FormWidgetKind::None) measure(*control);
  const QString name = control->attribute(QStringLiteral("name"));
  if (kind == FormWidgetKind::RadioButton && !name.isEmpty()) {
    // The control keeps a pointer to its group. Entries of a std::map stay where they are when
    // others are added, so the pointer remains valid; a QHash would not promise that.
    RadioGroup& group = radioGroups_[name];
    group.members.push_back(control.get());
    control->group_ = &group;
  }
  controls_.push_back(std::move(control));
}

const QFont& FormControls::fontOf(const HtmlFormControl& control) {
  return HtmlContainer::font(control.element_->get_font()).font;
}

void FormControls::measure(HtmlFormControl& control) {
  const FormWidgetKind kind = kinds_[control.index_];
  const QString key = sizeKey(kind, control, control.element_->get_font());
  auto found = measured_.constFind(key);
  if (found == measured_.constEnd()) {
    const QFont& font = fontOf(control);
    // A throwaway widget, filled like a real one, since a list or a button takes its size from its
    // contents. It is deleted at the end of this block, and only the numbers stay in measured_.
    const std::unique_ptr<QWidget> widget(FormWidgets::make(kind, &viewer_));
    FormWidgets::show(*widget, control, font);
    const QFontMetrics fm(font);
    const QSize size = FormWidgets::layoutSize(*widget, control, fm);
    found = measured_.insert(key, {size, FormWidgets::baseline(kind, size.height(), fm)});
  }
  control.element_->setWidgetSize(found->first, found->second);
}

const FormControls::Placement& FormControls::placement() const {
  // The layout starts at -1, so the first call builds the placement. Later calls return at once
  // until the page is laid out again.
  if (placement_.layout == page_.layoutCount()) return placement_;
  Placement& p = placement_;
  p.layout = page_.layoutCount();
  p.boxes.assign(controls_.size(), QRect());
  p.byTop.clear();
  p.tallest = 0;
  for (size_t i = 0; i < controls_.size(); ++i) {
    const FormElement& element = controls_[i]->element();
    if (kinds_[i] == FormWidgetKind::None || !isShown(element)) continue;
    const QRect box = boxOf(element);
    // The control keeps the null rectangle assigned above, which box() and takesFocus() read as
    // not shown.
    if (box.isEmpty()) continue;
    p.boxes[i] = box;
    p.byTop.push_back(int(i));
    p.tallest = std::max(p.tallest, box.height());
  }
  // Controls with equal tops, such as those on one line, stay in page order.
  std::stable_sort(p.byTop.begin(), p.byTop.end(),
                   [&p](int a, int b) { return p.boxes[a].top() < p.boxes[b].top(); });
  return p;
}

QRect FormControls::box(const HtmlFormControl& control) const {
  return placement().boxes[control.index_];
}

void FormControls::show(const QRect& view) {
  const Placement& placed = placement();
  // A view's height and width around it, so that scrolling mostly moves widgets that exist.
  const QRect near = view.adjusted(-view.width(), -view.height(), view.width(), view.height());
  // Each call has its own number, so the marks of earlier calls go stale without clearing wanted_.
  ++showing_;
  std::vector<int> arriving;
  placed.within(near, [&](int index) {
    wanted_[index] = showing_;
    if (!controls_[index]->widget_) arriving.push_back(index);
  });
  const int focused = ownerOf(QApplication::focusWidget());
  // The control with the focus keeps its widget even far outside the view, so scrolling does not
  // interrupt typing. The predicate runs once for each index, which lets it unbind as it goes;
  // unbind must therefore not change live_ itself.
  std::erase_if(live_, [&](int index) {
    if (wanted_[index] == showing_ || index == focused) return false;
    unbind(index);
    return true;
  });
  for (int index : arriving) bind(index);
  for (int index : live_) {
    QWidget* widget = controls_[index]->widget_;
    // From page to viewer coordinates: a box at y 1500 with the view's top at 1200 goes to y 300.
    // Widgets come hidden from make(), and are shown only once they are in place.
    widget->setGeometry(placed.boxes[index].translated(-view.topLeft()));
    if (widget->isHidden()) widget->show();
  }
}

void FormControls::bind(int index) {
  HtmlFormControl& control = *controls_[index];
  QWidget* widget = FormWidgets::make(kinds_[index], &viewer_);
  // Filled first and connected after, so filling the widget does not reach the control as if the
  // pupil had changed it.
  FormWidgets::show(*widget, control, fontOf(control));
  FormWidgets::follow(*widget, control);
  if (kinds_[index] == FormWidgetKind::RadioButton)
    FormWidgets::onArrowKeys(*widget, [this, &control](bool forward) { stepRadio(control, forward); });
  control.widget_ = widget;
  live_.push_back(index);
}

void FormControls::unbind(int index) {
  HtmlFormControl& control = *controls_[index];
  QWidget* widget = control.widget_;
  // Cleared before the focus moves, so code that the focus change sets off finds a control without
  // a widget.
  control.widget_ = nullptr;
  if (!widget) return;
  // From here on the widget can report nothing more to the control, though it lives on until its
  // deferred deletion.
  FormWidgets::unfollow(*widget);
  // Hiding a widget with the focus would make Qt look for the next one through the
  // viewer, in the middle of this change; the page takes the focus instead.
  const QWidget* focused = QApplication::focusWidget();
  if (focused && (focused == widget || widget->isAncestorOf(focused))) viewer_.setFocus();
  // The widget may be the one whose event led here; it goes when its event is done.
  widget->hide();
  widget->deleteLater();
}

void FormControls::paint(QPainter& painter, const QRect& area) const {
  const Placement& placed = placement();
  placed.within(area, [&](int index) {
    const HtmlFormControl& control = *controls_[index];
    // One widget for each kind serves all controls of that kind in turn, so it must be filled and
    // resized anew for every one.
    QWidget& widget = stamp(kinds_[index]);
    FormWidgets::show(widget, control, fontOf(control));
    const QRect& box = placed.boxes[index];
    widget.resize(box.size());
    // Devices other than a raster image get the widget directly, even when it is cut. Passing
    // DrawChildren alone leaves out the widget's window background, so the page shows around its
    // shape.
    if (area.contains(box) || painter.device()->devType() != QInternal::Image) {
      widget.render(&painter, box.topLeft(), QRegion(), QWidget::DrawChildren);
      return;
    }
    // Cut by the edge of a band, a widget's antialiased corners come out a shade apart
    // from the whole; drawn whole and then cut, bands join without a seam.
    QImage whole(box.size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    widget.render(&whole, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.drawImage(box.topLeft(), whole);
  });
}

QWidget& FormControls::stamp(FormWidgetKind kind) const {
  // Made on first use and kept until the destructor. The kind None must not come here, as make()
  // returns null for it; the placement leaves such controls out.
  QWidget*& widget = stamps_[size_t(kind)];
  if (widget) return *widget;
  widget = FormWidgets::make(kind, &viewer_);
  // Qt places the bars of a scroll area only once it is shown, which a stamp never is;
  // paper cannot scroll anyway.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  return *widget;
}

bool FormControls::takesFocus(int index) const {
  // Asks the placement and not the widget, so a control far from the view, with no widget yet, can
  // still be the next one.
  return !placement().boxes[index].isEmpty() && !controls_[index]->isDisabled();
}

int FormControls::ownerOf(const QWidget* widget) const {
  if (!widget) return -1;
  for (int index : live_) {
    const QWidget* own = controls_[index]->widget_;
    // The focus may sit on an inner part of a control's widget, hence the test for ancestors.
    if (own && (own == widget || own->isAncestorOf(widget))) return index;
  }
  return -1;
}

HtmlFormControl* FormControls::focusStep(const QWidget* focused, bool forward, const QRect& view) const {
  const int from = ownerOf(focused);
  const int count = int(controls_.size());
  if (from < 0 && !forward) {
    for (int i = count; i-- > 0;) {
      if (takesFocus(i)) return controls_[i].get();
    }
    return nullptr;
  }
  if (from < 0) {
    for (int i = 0; i < count; ++i) {
      // A control partly above the view still counts as long as its bottom edge has not passed the
      // view's top.
      if (takesFocus(i) && placement().boxes[i].bottom() >= view.top()) return controls_[i].get();
    }
    return nullptr;
  }
  const int step = forward ? 1 : -1;
  // There is no wrapping round: beyond the first or the last control the result is null.
  for (int i = from + step; i >= 0 && i < count; i += step) {
    if (takesFocus(i)) return controls_[i].get();
  }
  return nullptr;
}

void FormControls::stepRadio(const HtmlFormControl& from, bool forward) {
  if (!from.group_) return;
  const std::vector<HtmlFormControl*>& group = from.group_->members;
  const int size = int(group.size());
  const int at = int(std::find(group.begin(), group.end(), &from) - group.begin());
  // Tries every other member once, nearest first, and stops at the first that takes the focus. If
  // none does, nothing changes.
  for (int n = 1; n < size; ++n) {
    // The remainder of a negative number is negative in C++, so size is added. In a group of 3, a
    // step back from 0 gives -1, then 2, the last member.
    HtmlFormControl* next = group[((forward ? at + n : at - n) % size + size) % size];
    if (!takesFocus(next->index_)) continue;
    next->setChecked(true);
    focus_(*next);
    return;
  }
}

HtmlFormControl* FormControls::labelled(const litehtml::element& label) const {
  if (const litehtml::tchar_t* id = label.get_attr(_t("for"))) {
    const QString wanted = fromLite(id);
    for (const auto& control : controls_) {
      if (control->attribute(QStringLiteral("id")) == wanted) return control.get();
    }
    // A `for` that matches no id stands for nothing; the controls inside the label are not tried
    // then.
    return nullptr;
  }
  // The first control inside the label, in page order.
  for (const auto& control : controls_) {
    for (const litehtml::element* el = control->element_.get(); el; el = el->parent().get()) {
      if (el == &label) return control.get();
    }
  }
  return nullptr;
}

void FormControls::activate(HtmlFormControl& control) {
  if (control.isDisabled()) return;
  switch (kinds_[control.index_]) {
    case FormWidgetKind::RadioButton:
      // Clicking the label of a checked radio button leaves it checked, where a check box would
      // toggle.
      control.setChecked(true);
      break;
    case FormWidgetKind::CheckBox:
      control.setChecked(!control.isChecked());
      break;
    case FormWidgetKind::None:
      break;
    default:
      focus_(control);
  }
}

}  // namespace platform::html
