/*
 * Turns a description file into a live window and keeps it running. Build reads the sections into
 * placement_, makes pages from the form sections, then menus, then the top-level objects, and each
 * container's children follow through PlaceChildren. MakeObject looks the section's type up in the
 * registry, creates the object, applies its keys through SetProperty and records it in lists_ and
 * rowOf_. Lookups by name, by class or by action and the form-event notifications read those
 * lists, whose weak pointers turn null when an object dies. The engine hears the form through
 * connections tied to receiver_, and Activate takes up hooks again for an engine whose page is
 * shown once more.
 */
#include "engine/skStract.h"

#include <QProgressBar>
#include <QStackedWidget>

#include "controls/Cursors.h"
#include "controls/skForm.h"
#include "controls/skFrame.h"
#include "controls/skSkin.h"
#include "controls/skSplash.h"
#include "engine/Nesting.h"
#include "platform/AlignLayout.h"
#include "platform/Dialogs.h"
#include "resources/Containment.h"
#include "resources/SystemUtils.h"
#include "resources/uPack.h"

namespace {

const QString kForm = QStringLiteral("form");
const QString kPopMenu = QStringLiteral("pop_menu");

bool sameName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// With duplicate names the one listed first wins. The null test is needed because an object may be
// deleted elsewhere while its weak pointer stays in the list.
QObject* findNamed(const TSkStract::TKindList& list, const QString& name) {
  for (const QPointer<QObject>& object : list)
    if (object && sameName(object->objectName(), name)) return object;
  return nullptr;
}

}  // namespace

TSkStract::TSkStract(TSkForm* form, const QString& description, const TSkRegistry& registry)
    : Form(form), registry_(registry), receiver_(std::make_unique<QObject>()) {
  // Painting stays off while the window is filled: Build turns it on near its end, and reportEmpty
  // does so on the early exits.
  Form->Frame->SuspendPaint();
  bindMaximize();
  Skin = std::make_unique<TSkSkin>(*form);
  Theme = std::make_unique<TSkTheme>(*form);
  bindActions();
  Form->DescriptionFile = description;
}

// The order matters: signals are cut first, the position is written while the form and its
// controls still stand, and the controls are deleted before the theme and skin objects go.
TSkStract::~TSkStract() {
  // From here on the form's signals no longer reach this engine.
  receiver_.reset();
  Ini.reset();
  // A discarded engine also skips freeObjects, so the controls it made are not deleted here.
  if (discarded_) return;
  if (SavePos) WritePosition();
  if (Form) {
    // Hidden and not painting, the form does not show its controls vanishing one by one.
    Form->Frame->SuspendPaint();
    Form->hide();
  }
  freeObjects();
  Theme.reset();
  Skin.reset();
  WriteFavorites();
  if (Form) Form->Frame->ResumePaint();
}

// The engine is no QObject, so receiver_ serves as the context of each connection. Destroying it
// disconnects the handlers, which capture `this` and must not run after the engine is gone.
template <class Sender, class Signal, class Handler>
void TSkStract::bind(TSkEngineHook hook, Sender* sender, Signal signal, Handler handler) {
  Form->BindEngine(hook, QObject::connect(sender, signal, receiver_.get(), handler));
}

void TSkStract::bindActions() {
  bind(TSkEngineHook::Action, Form.data(), &TSkForm::ActionRaised,
       [this](const RHelpAction& action) { DoAction(action); });
}

void TSkStract::bindSizes() {
  bind(TSkEngineHook::Sized, Form.data(), &TSkForm::Sized,
       [this](int width, int height) { SizeHandler(width, height); });
}

void TSkStract::bindMaximize() {
  bind(TSkEngineHook::Maximizing, Form->Frame, &TSkFrame::Maximizing,
       [this](bool toMaximized) { MaximizeHandler(toMaximized); });
}

void TSkStract::bindFrameResize() {
  bind(TSkEngineHook::FrameResized, Form->Frame, &TSkFrame::Resized, [this] { FrameResizeHandler(); });
}

// Runs the phases in a fixed order: pages first, because objects need one as parent, then menus,
// then the rest. Both early returns go through reportEmpty and leave the start action unrun and
// the size hooks unbound.
void TSkStract::Build() {
  // A start action that shows this description again is refused while it builds.
  const TSkOpenDescription building(Form->DescriptionFile);
  // The hint font's character set needs no setting: all text is Unicode.
  Ini = std::make_unique<TPakIniFile>(Form->DescriptionFile);
  RegisterProgramCursors();
  placement_.Clear();
  // All sections are gathered before anything is created, so an object may stand in the file ahead
  // of the container it names as master. Types are lower-cased here because buildPages and
  // buildMenus compare them exactly.
  for (const QString& section : Ini->ReadSections())
    placement_.Add(section, Ini->ReadString(section, QStringLiteral("master")),
                   Ini->ReadString(section, QStringLiteral("type")).toLower());
  if (placement_.IsEmpty()) return reportEmpty();
  buildPages();
  // Without a form section there is no page to place anything on.
  if (!Form->Notebook) {
    placement_.Clear();
    return reportEmpty();
  }
  buildMenus();
  placeTopLevel();
  dropUnplaced();
  // The start action runs only now, when the objects it may look up by name have been made and
  // listed.
  DoCommand(Form->StartAction);
  ReadFavorite();
  if (SplashCloseAuto)
    CloseSplash();
  else if (SplashForm && SplashForm->Bar())
    SplashForm->Bar()->setValue(SplashForm->Bar()->maximum());
  if (SavePos) ReadPosition();
  Form->Frame->ResumePaint();
  for (const TSkRegistry::TBuildStep& step : registry_.AfterBuildSteps()) step(*this);
  // Bound last, so size changes during the build do not reach SizeHandler or FrameResizeHandler
  // while the lists are half filled.
  bindSizes();
  bindFrameResize();
}

void TSkStract::reportEmpty() {
  Message(QStringLiteral("Нету данных в ") + Form->DescriptionFile +
          QStringLiteral(". Это безусловно End..."));
  // The form stays empty, but it must still paint.
  Form->Frame->ResumePaint();
}

// Each form section yields one page. PageIndex and formName_ are overwritten on every pass, so
// after several form sections they describe the last one, and that is the page placeTopLevel
// fills.
void TSkStract::buildPages() {
  for (TSkPlacement::TEntry& entry : placement_.Entries()) {
    if (entry.Type != kForm) continue;
    const QString& name = entry.Name;
    const QString color = Ini->ReadString(name, QStringLiteral("color"));
    formName_ = name.toLower();
    entry.Taken = true;
    MakeObject(Form, name, kForm);
    if (!color.isEmpty()) {
      const TSkKeyCall call{*this, *Form, name, kForm, QStringLiteral("color"), color};
      // Colour 0 has always meant "no page colour", and textbooks write color=0 for that.
      if (const std::optional<QColor> colour = call.Colour())
        Form->PageColor = colour->rgb() == qRgb(0, 0, 0) ? QColor() : *colour;
    }
    // A form that already has a notebook, for instance from the previous form section, gets a
    // further page instead of a second notebook.
    if (Form->Notebook)
      addPage();
    else
      Form->CreateNotebook();
    PageIndex = Form->Notebook->currentIndex();
  }
}

void TSkStract::addPage() {
  auto* page = new QWidget(Form->Notebook);
  // The name uses the count before the page is added: with one page present the new one becomes
  // "p1".
  page->setObjectName(QStringLiteral("p") + QString::number(Form->Notebook->count()));
  Form->Notebook->addWidget(page);
  // buildPages reads currentIndex() right after this call, so the new page must be the current one
  // by then.
  Form->Notebook->setCurrentWidget(page);
  Form->Arrange();
}

// Menus belong to the form whatever master their section names. Being made before the page
// objects, they are already listed when the keys of those objects are applied.
void TSkStract::buildMenus() {
  for (TSkPlacement::TEntry& entry : placement_.Entries()) {
    if (entry.Type != kPopMenu) continue;
    entry.Taken = true;
    MakeObject(Form, entry.Name, kPopMenu);
  }
}

// An object is top-level when it names no master or names the last form section, in any letter
// case.
bool TSkStract::isTopLevel(const TSkPlacement::TEntry& entry) const {
  return entry.Master.isEmpty() || entry.Master.toLower() == formName_;
}

// Top-level objects do not depend on what was placed before them, so one walk places
// them all, and every container places its children when it is made.
void TSkStract::placeTopLevel() {
  tooDeep_.clear();
  tooDeepCount_ = 0;
  bool placed = false;
  for (TSkPlacement::TEntry& entry : placement_.Entries()) {
    // Forms and menus were taken by the earlier phases and are passed over here.
    if (entry.Taken || !isTopLevel(entry)) continue;
    entry.Taken = true;
    placed = true;
    if (QWidget* container = MakeObject(Page(), entry.Name, entry.Type)) PlaceChildren(container, entry.Name);
  }
  // Once, not per object: a palette reaches every child of the page.
  if (placed && Form->PageColor.isValid()) {
    QWidget* page = Page();
    // A plain child widget does not paint its own background unless this is set, so the palette
    // colour alone would not show.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Form->PageColor);
    page->setPalette(palette);
  }
}

// Depth first without recursion: the textbook decides how deep containers nest.
void TSkStract::PlaceChildren(QWidget* container, const QString& name) {
  // One container being filled. Children points into placement_, so placement_ must not be cleared
  // or refilled while the walk runs.
  struct TLevel {
    QWidget* Container;
    const std::vector<size_t>* Children;
    size_t Next;
  };
  std::vector<TLevel> levels{{container, &placement_.ChildrenOf(name), 0}};
  while (!levels.empty()) {
    // This reference is valid for one pass only: the push_back at the end may move the vector's
    // elements.
    TLevel& level = levels.back();
    if (level.Next >= level.Children->size()) {
      levels.pop_back();
      continue;
    }
    // Next moves on before the entry is handled, so the `continue` branches below cannot meet the
    // same entry again.
    TSkPlacement::TEntry& entry = placement_.Entries()[(*level.Children)[level.Next++]];
    // Two containers of the same name share one list of children; the first to be filled gets them
    // and the second finds them taken.
    if (entry.Taken) continue;
    // `container` is the outermost one: a container made here would be levels.size() + 1 deep.
    if (levels.size() + 1 > MaxNesting && isContainerType(entry.Type)) {
      skipTooDeep(entry);
      continue;
    }
    entry.Taken = true;
    if (QWidget* inner = MakeObject(level.Container, entry.Name, entry.Type))
      levels.push_back({inner, &placement_.ChildrenOf(entry.Name), 0});
  }
}

// An unknown type counts as no container, so PlaceChildren passes it on to MakeObject, which
// reports it.
bool TSkStract::isContainerType(const QString& type) const {
  const TSkTypeRow* row = registry_.FindType(type);
  return row && row->Container;
}

// Takes `container` and everything inside it without creating them.
void TSkStract::skipTooDeep(TSkPlacement::TEntry& container) {
  // Only the first case is remembered: the name kept is that of the last container that was still
  // created, not of the one skipped.
  if (tooDeep_.isEmpty()) tooDeep_ = container.Master;
  container.Taken = true;
  ++tooDeepCount_;
  std::vector<const std::vector<size_t>*> pending{&placement_.ChildrenOf(container.Name)};
  while (!pending.empty()) {
    const std::vector<size_t>* children = pending.back();
    pending.pop_back();
    for (const size_t at : *children) {
      TSkPlacement::TEntry& entry = placement_.Entries()[at];
      // Each entry is pushed at most once, so the walk ends even if sections name each other in a
      // ring. A skipped container with two children, one of which has a child of its own, adds 4
      // to the count.
      if (entry.Taken) continue;
      entry.Taken = true;
      ++tooDeepCount_;
      pending.push_back(&placement_.ChildrenOf(entry.Name));
    }
  }
}

void TSkStract::dropUnplaced() {
  if (tooDeepCount_ > 0)
    Error(QStringLiteral("Build. Контейнеры вложены глубже %1 уровней: объекты внутри %2 не созданы (их %3)")
              .arg(MaxNesting)
              .arg(tooDeep_)
              .arg(tooDeepCount_));
  const std::vector<const TSkPlacement::TEntry*> left = placement_.Untaken();
  placement_.Clear();
  if (left.empty()) return;
  if (left.size() == 1)
    return Error(QStringLiteral("Build. Объект ") + left[0]->Name +
                 QStringLiteral(" не размещён: нет контейнера ") + left[0]->Master);
  // One box for them all, however many there are.
  constexpr size_t kNamed = 10;
  QStringList named;
  for (size_t i = 0; i < left.size() && i < kNamed; ++i)
    named << left[i]->Name + QStringLiteral(" (") + left[i]->Master + QLatin1Char(')');
  QString text = QStringLiteral("Build. Не размещено объектов: %1, нет их контейнеров: ").arg(left.size()) +
                 named.join(QStringLiteral(", "));
  if (left.size() > kNamed) text += QStringLiteral(" и ещё %1").arg(left.size() - kNamed);
  Error(text);
}

// Gives null when the form is gone, when it has no notebook or when PageIndex is out of range.
QWidget* TSkStract::Page() const {
  if (!Form || !Form->Notebook) return nullptr;
  return Form->Notebook->widget(PageIndex);
}

// Null does not mean failure: plain objects, types with a MakeInstead step, unknown types and
// failed creation all give null. Callers use the result only to decide whether there are children
// to place.
QWidget* TSkStract::MakeObject(QWidget* parent, const QString& name, const QString& type) {
  const QString word = type.toLower();
  const TSkTypeRow* row = registry_.FindType(word);
  if (!row) {
    unknownType(parent, name, word);
    return nullptr;
  }
  // Such a type does the whole job itself: none of the steps below run for it, so it is not listed
  // here.
  if (row->MakeInstead) {
    row->MakeInstead(*this, parent, name);
    return nullptr;
  }
  QObject* object = row->Create ? row->Create(parent, *Form) : nullptr;
  if (!object) return nullptr;
  object->setObjectName(name);
  for (const auto& step : row->BeforeKeys) step(*this, *object, name);
  if (row->Wire) row->Wire(*this, *object);
  if (row->PropertiesInstead)
    row->PropertiesInstead(*this, *object, name);
  else
    SetProperty(*object, name, word);
  if (row->AfterKeys) row->AfterKeys(*this, *object, name);
  showCreated(*object);
  // Listed only after its keys are applied, so a lookup by name made from those keys finds earlier
  // objects but not this one.
  listObject(*object, *row);
  if (!row->Container) return nullptr;
  // Children may belong in an inner widget rather than in the object itself; the row's ChildParent
  // names it.
  return row->ChildParent ? row->ChildParent(*object) : qobject_cast<QWidget*>(object);
}

void TSkStract::unknownType(QWidget* parent, const QString& name, const QString& type) {
  if (!OnUnknownType) {
    Error(QStringLiteral("MakeObject. Объект ") + name + QStringLiteral(" имеет неизвестный тип ") + type);
    return;
  }
  OnUnknownType(parent, name, type, Ini->ReadSectionValues(name));
}

void TSkStract::showCreated(QObject& object) {
  // Controls are shown unless their keys hid them, also on a page already on screen.
  auto* widget = qobject_cast<QWidget*>(&object);
  // Qt leaves a child hidden when it is added to a parent already on screen. The attribute is set
  // by an explicit show or hide, so a control hidden by its keys stays hidden, and the isWindow()
  // test keeps top-level windows from popping up.
  if (widget && !widget->isWindow() && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) widget->show();
}

void TSkStract::listObject(QObject& object, const TSkTypeRow& row) {
  // A row whose kind is AllObjects is appended once, by the next line, and not twice.
  if (row.Kind != TSkKind::AllObjects) lists_[static_cast<size_t>(row.Kind)].append(&object);
  lists_[static_cast<size_t>(TSkKind::AllObjects)].append(&object);
  // The address stays in the hash after the object dies, so readers must check the weak pointer
  // before they look up the row.
  rowOf_.insert(&object, &row);
}

// Applies the section's keys in two passes: common keys from last to first, then the type's keys
// in file order. With keys left, width and caption, the common pass goes caption, width, left, so
// of two common keys that affect each other the upper one has the last word.
void TSkStract::SetProperty(QObject& control, const QString& name, const QString& type) {
  advanceSplash();
  keyErrors_.clear();
  const QStringList keys = Ini ? Ini->ReadSection(name) : QStringList();
  // A section without keys leaves the anchors as they are, and its type is not checked.
  if (keys.isEmpty()) return;
  const TSkTypeRow* row = registry_.FindType(type);
  auto* widget = qobject_cast<QWidget*>(&control);
  platform::AlignLayout* layout = widget ? ContainerLayout(*widget) : nullptr;
  const Qt::Edges remembered = layout ? layout->anchors(widget) : Qt::Edges();
  // Anchors are taken off while the keys are applied. At the end the old ones return only if the
  // keys set none themselves.
  if (layout) layout->setAnchors(widget, {});
  const auto callOf = [&](const QString& key) {
    // The key is lower-cased for the setter lookup, but the value is read with the key as the file
    // spells it.
    return TSkKeyCall{*this, control, name, type, key.toLower(), Ini->ReadString(name, key)};
  };
  for (qsizetype i = keys.size() - 1; i >= 0; --i) {
    const TSkKeyCall call = callOf(keys[i]);
    // A setter of the type replaces the registry's common setter for the same key.
    const TSkKeySetter* setter = row ? row->CommonKeys.Find(call.Key) : nullptr;
    if (!setter) setter = registry_.CommonKeys().Find(call.Key);
    if (setter) (*setter)(call);
  }
  if (!row) {
    Message(QStringLiteral("SetProperty. Объект ") + name + QStringLiteral(" имеет неизвестный тип ") + type);
  } else {
    applyTypeKeys(control, name, *row, keys);
  }
  if (layout && remembered != Qt::Edges() && layout->anchors(widget) == Qt::Edges())
    layout->setAnchors(widget, remembered);
  // Cleared only after both passes, so that a bad value met in each of them gives one message.
  keyErrors_.clear();
}

// Unlike SetProperty it leaves anchors and the splash bar alone, and returns without a message for
// an unknown type.
void TSkStract::SetTypeKeys(QObject& object, const QString& name, const QString& type) {
  const TSkTypeRow* row = registry_.FindType(type);
  if (!row || !Ini) return;
  keyErrors_.clear();
  applyTypeKeys(object, name, *row, Ini->ReadSection(name));
  keyErrors_.clear();
}

void TSkStract::applyTypeKeys(QObject& object, const QString& name, const TSkTypeRow& row,
                              const QStringList& keys) {
  for (const QString& key : keys) {
    const TSkKeyCall call{*this, object, name, row.Type, key.toLower(), Ini->ReadString(name, key)};
    // A key without a setter is passed over without a message.
    if (const TSkKeySetter* setter = row.Keys.Find(call.Key)) (*setter)(call);
  }
}

// The value is a picture followed by up to five numbers: step, left, top, width, height.
// "logo.png*5*10*20*200*12" gives step 5 and a bar 200 by 12 at (10, 20).
void TSkStract::ShowSplash(const QString& text) {
  SplashStep = 1;
  QString rest = text;
  QString picture;
  SplitHead(rest, QStringLiteral("*"), picture);
  const QImage bitmap(ReadableDiskFile(ResolveAppPath(picture)));
  if (bitmap.isNull()) {
    TSkKeyCall{*this, *Form, QStringLiteral("form"), kForm, QStringLiteral("splash"), text}.Error(
        QStringLiteral("не картинка"));
    return;
  }
  if (!SplashForm) SplashForm = std::make_unique<TSkSplash>();
  SplashForm->SetBitmap(bitmap);
  if (!rest.isEmpty()) {
    QProgressBar* bar = SplashForm->EnsureBar();
    QRect bounds = bar->geometry();
    const std::array<std::function<void(int)>, 5> fields = {
        [this](int n) { SplashStep = n; }, [&bounds](int n) { bounds.moveLeft(n); },
        [&bounds](int n) { bounds.moveTop(n); }, [&bounds](int n) { bounds.setWidth(n); },
        [&bounds](int n) { bounds.setHeight(n); }};
    for (const auto& apply : fields) {
      QString field;
      SplitHead(rest, QStringLiteral("*"), field);
      bool ok = false;
      const int n = field.trimmed().toInt(&ok);
      // The first field that is missing or no number ends the reading, and the rest keep the bar's
      // present geometry: "logo.png*5" changes the step alone.
      if (!ok) break;
      apply(n);
    }
    bar->setGeometry(bounds);
  }
  SplashForm->ShowNow();
}

// Runs once per SetProperty call. The number of objects is not known to it, so the bar starts over
// past 100: step 30 gives 30, 60, 90 and then 30 again.
void TSkStract::advanceSplash() {
  if (!SplashForm || !SplashForm->Bar()) return;
  QProgressBar* bar = SplashForm->Bar();
  const int next = bar->value() + SplashStep;
  bar->setValue(next <= 100 ? next : SplashStep);
}

void TSkStract::CloseSplash() {
  SplashForm.reset();
}

QObject* TSkStract::GetControl(const QString& name) {
  if (QObject* found = FindControl(name)) return found;
  Error(QStringLiteral("GetControl. Не найден контрол: ") + name);
  return nullptr;
}

QObject* TSkStract::GetComponent(const QString& name, TSkKind kind) {
  if (QObject* found = FindComponent(name, kind)) return found;
  Error(QStringLiteral("GetComponent. Не найден контрол: ") + name);
  return nullptr;
}

QObject* TSkStract::FindControl(const QString& name) const {
  return findNamed(List(TSkKind::AllObjects), name);
}

QObject* TSkStract::FindComponent(const QString& name, TSkKind kind) const {
  return findNamed(List(kind), name);
}

QObject* TSkStract::GetOfClass(const QString& name, const QMetaObject& objectClass) {
  if (QObject* found = findOfClass(name, objectClass)) return found;
  Error(QStringLiteral("GetComponent. Не найден контрол: ") + name);
  return nullptr;
}

// A class that no type lists has nothing to find.
QObject* TSkStract::findOfClass(const QString& name, const QMetaObject& objectClass) const {
  const std::optional<TSkKind> kind = registry_.KindOf(objectClass);
  return kind ? FindComponent(name, *kind) : nullptr;
}

// `rest` must equal the whole remainder after the first "*", not just begin it. For the action
// "open*a*b", head "open" matches with an empty rest or with "a*b", but not with "a".
QObject* TSkStract::FindByAction(TSkKind kind, const QString& head, const QString& rest) const {
  for (const QPointer<QObject>& object : List(kind)) {
    const TSkTypeRow* row = object ? rowOf_.value(object) : nullptr;
    if (!row || !row->ActionOf) continue;
    QString tail = row->ActionOf(*object);
    QString first;
    SplitHead(tail, QStringLiteral("*"), first);
    if (sameName(first, head) && (rest.isEmpty() || sameName(tail, rest))) return object;
  }
  return nullptr;
}

// Puts this engine's page in front and takes over the maximizing, size and action hooks.
void TSkStract::Activate() {
  if (Form->Notebook) Form->Notebook->setCurrentIndex(PageIndex);
  bindMaximize();
  bindSizes();
  bindActions();
  // Called by hand because the form may have changed size while this engine was not listening. It
  // also resumes painting and, with ActionResize on, sends the resize command.
  SizeHandler(Form->width(), Form->height());
  if (Form->Frame->IsMaximized())
    applyStateButtons(Form->MaximizedButtons, Form->NormalButtons);
  else
    applyStateButtons(Form->NormalButtons, Form->MaximizedButtons);
}

void TSkStract::MaximizeHandler(bool toMaximized) {
  // Both lists are needed: with only one filled, the buttons would change on one switch and never
  // change back.
  if (Form->MaximizedButtons.isEmpty() || Form->NormalButtons.isEmpty()) return;
  if (toMaximized)
    applyStateButtons(Form->MaximizedButtons, Form->NormalButtons);
  else
    applyStateButtons(Form->NormalButtons, Form->MaximizedButtons);
}

// Buttons the description does not have are passed over without a message.
void TSkStract::applyStateButtons(const QString& shown, const QString& hidden) {
  const auto apply = [this](const QString& names, bool visible) {
    for (const QString& name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts))
      if (auto* button = qobject_cast<QWidget*>(FindComponent(name, TSkKind::SpeedButtons)))
        button->setVisible(visible);
  };
  apply(shown, true);
  // Hiding comes second, so a button named in both lists ends up hidden.
  apply(hidden, false);
}

// Turns painting on again after FrameResizeHandler turned it off, once the objects have had their
// event. With ActionResize on, a size of 800 by 600 runs "resize_form*800*600".
void TSkStract::SizeHandler(int width, int height) {
  NotifyFormEvent(TSkFormEvent::Sized);
  Form->Frame->ResumePaint();
  if (ActionResize)
    DoCommand(QStringLiteral("resize_form*") + QString::number(width) + QLatin1Char('*') +
              QString::number(height));
}

void TSkStract::FrameResizeHandler() {
  Form->Frame->SuspendPaint();
  NotifyFormEvent(TSkFormEvent::FrameResized);
}

void TSkStract::NotifyFormEvent(TSkFormEvent event) {
  for (int k = 1; k < TSkKindCount; ++k) {
    // A copy, because a step may create or delete objects. Additions do not disturb the loop, and
    // deleted objects read as null.
    const TKindList members = List(static_cast<TSkKind>(k));
    for (const QPointer<QObject>& object : members) {
      const TSkTypeRow* row = object ? rowOf_.value(object) : nullptr;
      if (row && row->OnFormEvent) row->OnFormEvent(*this, *object, event);
    }
  }
}

void TSkStract::Error(const QString& message) {
  if (!ShowErrors) return;
  const QString file = Form ? Form->DescriptionFile : QString();
  platform::dialogs().error(file + QStringLiteral("\r\n") + message);
}

// SetProperty and SetTypeKeys empty the set before and after their work, so the same message can
// appear again for the next object.
void TSkStract::KeyError(const QString& message) {
  if (keyErrors_.contains(message)) return;
  keyErrors_.insert(message);
  Error(message);
}

void TSkStract::Refuse(const QString& message) {
  if (TSkPerformanceLevel::FirstRefusal()) Error(message);
}

// Does not look at ShowErrors, so these messages appear even when error boxes are turned off.
void TSkStract::Message(const QString& message) {
  platform::dialogs().message(message);
}

void TSkStract::freeObjects() {
  // Deleting a container also deletes its child widgets. Their weak pointers are then null and
  // deleting null does nothing, so no object is freed twice.
  for (const QPointer<QObject>& object : List(TSkKind::AllObjects)) delete object.data();
  for (TKindList& list : lists_) list.clear();
  rowOf_.clear();
}
