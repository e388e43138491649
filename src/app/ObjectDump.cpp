/*
 * Builds a JSON snapshot of the engine's objects, the recorded message boxes and the host
 * commands. DumpObjects first gathers the set of live objects and then describes them one by one,
 * because the search for a parent needs the complete set. Each description starts with fields
 * common to all objects, and widgets go on through helpers for text, menu and tree, which add to
 * the same entry and do nothing for a class they don't handle.
 */
#include "app/ObjectDump.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QWidget>

#include "app/MediaDump.h"
#include "app/TableDump.h"
#include "controls/TreeViewBase.h"
#include "controls/VisibilityToggle.h"
#include "controls/skPic.h"
#include "controls/skPopMenu.h"
#include "controls/skSpButton.h"
#include "controls/skTreeView.h"
#include "engine/skStract.h"

namespace {

// The created object or page that holds `widget`: a scroll box's content and other
// inner widgets are passed over.
QString parentName(const QWidget& widget, const QSet<const QObject*>& created, const QWidget* pages) {
  // A page ends the climb even when it is not in `created`, because its own parent is `pages`.
  // When `pages` is null, the same test matches the top-level window, whose name is then given;
  // otherwise a climb without a match gives an empty name.
  for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
    if (created.contains(up) || up->parentWidget() == pages) return up->objectName();
  }
  return QString();
}

void addText(const QWidget& widget, QJsonObject& entry) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) entry["caption"] = button->text();
  // A TSkPic also passes the cast to QLabel, so it is excluded here to keep a picture from getting
  // a caption.
  if (const auto* label = qobject_cast<const QLabel*>(&widget); label && !qobject_cast<const TSkPic*>(label))
    entry["caption"] = label->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) entry["text"] = edit->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) entry["text"] = combo->currentText();
  // For a spin box text() includes any prefix and suffix, so this is the text displayed and not
  // the bare number.
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget)) entry["text"] = spin->text();
  if (const auto* speed = qobject_cast<const TSkSpeedButton*>(&widget)) entry["down"] = speed->Down();
  AddTableContents(widget, entry);
}

// A menu's items as it holds them now (a history menu is filled when it opens).
void addMenuItems(const QWidget& widget, QJsonObject& entry) {
  const auto* menu = qobject_cast<const TSkPopMenu*>(&widget);
  if (!menu) return;
  QJsonArray items;
  for (const TSkItem* item : menu->Items())
    items.append(QJsonObject{{"caption", item->text()},
                             {"action", item->Action},
                             {"shortcut", item->shortcut().toString()},
                             {"checked", item->isChecked()}});
  entry["items"] = items;
}

// A tree's items in the order shown, parents first; `checked` is null for an item
// without a check box.
QJsonArray treeItems(const TTreeViewBase& tree) {
  QJsonArray items;
  for (const QTreeWidgetItem* item : tree.AllItems()) {
    // An item whose check state was never set gives an invalid QVariant, which becomes null below.
    // A partly checked item gives false, since only Qt::Checked counts as true.
    const QVariant check = item->data(0, Qt::CheckStateRole);
    items.append(
        QJsonObject{{"caption", item->text(0)},
                    {"data", tree.DataOf(*item)},
                    {"level", TTreeViewBase::LevelOf(*item)},
                    {"expanded", item->isExpanded()},
                    {"selected", item == tree.SelectedItem()},
                    {"checked", check.isValid() ? QJsonValue(check.toInt() == Qt::Checked) : QJsonValue()}});
  }
  return items;
}

void addTree(const QWidget& widget, QJsonObject& entry) {
  const auto* tree = qobject_cast<const TTreeViewBase*>(&widget);
  if (!tree) return;
  entry["items"] = treeItems(*tree);
  // The way back and forth of a tree with a history, newest first.
  if (const auto* history = qobject_cast<const TSkTree*>(tree)) {
    entry["history"] = QJsonArray::fromStringList(history->Captions);
    entry["history_position"] = history->Position;
  }
}

QJsonObject dumpObject(TSkStract& engine, QObject& object, const QSet<const QObject*>& created) {
  QJsonObject entry;
  entry["name"] = object.objectName();
  // The type comes from the description, looked up by the object's name, and is lowered so that
  // tools can compare it directly. Without an Ini it is an empty string.
  entry["type"] =
      engine.Ini ? engine.Ini->ReadString(object.objectName(), QStringLiteral("type")).toLower() : QString();
  entry["class"] = QString::fromLatin1(object.metaObject()->className());
  // This stands before the widget test so that a media object that is not a widget still gets its
  // state. Such an object's entry then ends without parent, bounds or flags.
  AddMediaState(object, entry);
  const auto* widget = qobject_cast<QWidget*>(&object);
  if (!widget) return entry;
  // The container of the current page serves to recognise any page, as parentName compares parents
  // with it.
  const QWidget* pages = engine.Page() ? engine.Page()->parentWidget() : nullptr;
  entry["parent"] = parentName(*widget, created, pages);
  entry["left"] = widget->x();
  entry["top"] = widget->y();
  entry["width"] = widget->width();
  entry["height"] = widget->height();
  entry["visible"] = OwnVisible(*widget);
  // WA_ForceDisabled is set only when the widget itself was disabled; isEnabled() would also be
  // false because of a disabled parent.
  entry["enabled"] = !widget->testAttribute(Qt::WA_ForceDisabled);
  addText(*widget, entry);
  addMenuItems(*widget, entry);
  addTree(*widget, entry);
  return entry;
}

}  // namespace

QJsonArray DumpObjects(TSkStract& engine) {
  const TSkStract::TKindList& all = engine.List(TSkKind::AllObjects);
  QSet<const QObject*> created;
  // A QPointer turns null when its object is destroyed, so both loops test it, and the dump can be
  // shorter than the list.
  for (const QPointer<QObject>& object : all)
    if (object) created.insert(object.data());
  QJsonArray objects;
  for (const QPointer<QObject>& object : all)
    if (object) objects.append(dumpObject(engine, *object, created));
  return objects;
}

QJsonArray DumpMessages(const platform::RecordingDialogs& dialogs, size_t from) {
  QJsonArray messages;
  // With five boxes shown and `from` 3, the last two are given; a `from` at or past the end gives
  // an empty array.
  for (size_t i = from; i < dialogs.shown.size(); ++i)
    messages.append(QJsonObject{{"kind", platform::RecordingDialogs::kindName(dialogs.shown[i].kind)},
                                {"text", dialogs.shown[i].text}});
  return messages;
}

QJsonDocument DumpInspection(TSkStract& engine, const platform::RecordingDialogs& dialogs,
                             const QStringList& host) {
  return QJsonDocument(QJsonObject{{"objects", DumpObjects(engine)},
                                   {"messages", DumpMessages(dialogs)},
                                   {"host", QJsonArray::fromStringList(host)}});
}
