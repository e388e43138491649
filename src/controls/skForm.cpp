/*
 * Runs a frameless window with its own frame, dragging, key handling and modal display. An
 * application-wide event filter picks the key presses of the form's own widgets and gives them to
 * HandleKeyDown, which raises hot keys as commands or closes the form. Resizing goes through
 * Arrange, which lays out the frame before the page set, and then tells listeners the client size.
 * ShowModal blocks until the runner returns; by default that is a nested loop ended by the Closed
 * signal, which closeEvent emits.
 */
#include "controls/skForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>

#include "controls/WindowDrag.h"
#include "controls/skFrame.h"
#include "controls/skSkin.h"
#include "platform/AlignLayout.h"
#include "platform/Environment.h"
#include "platform/Shell.h"
#include "resources/SystemUtils.h"
#include "resources/uPack.h"

namespace {

constexpr int kCdRomDrive = 1;

TSkForm::TModalRunner& modalRunner() {
  static TSkForm::TModalRunner runner;
  return runner;
}

bool exactlyCtrlAlt(Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers relevant =
      modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  return relevant == (Qt::ControlModifier | Qt::AltModifier);
}

// Presses on a forwarding control start the window drag of its form.
class TDragForwarder : public QObject {
public:
  // The control is the parent and deletes the filter with itself; the QPointer covers a form that
  // goes first.
  TDragForwarder(TSkForm& form, QObject* parent) : QObject(parent), form_(&form) {}

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || !form_) return false;
    const auto* press = static_cast<QMouseEvent*>(event);
    form_->DragMouseDown(press->button(), press->globalPosition().toPoint());
    // False lets the control still receive its press.
    return false;
  }

private:
  QPointer<TSkForm> form_;
};

}  // namespace

TSkForm::TSkForm(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint),
      SystemMenu(new QMenu(this)),
      Frame(new TSkFrame(*this)) {
  // Key preview: the form sees the keys of all its controls before they do.
  qApp->installEventFilter(this);
  // Maximize() toggles, so each menu entry looks at the state first.
  QAction* restore = SystemMenu->addAction(QStringLiteral("Восстановить"), this, [this] {
    if (Frame->IsMaximized()) Frame->Maximize();
  });
  QAction* minimize = SystemMenu->addAction(QStringLiteral("Свернуть"), Frame, &TSkFrame::Minimize);
  QAction* maximize = SystemMenu->addAction(QStringLiteral("Развернуть"), this, [this] {
    if (!Frame->IsMaximized()) Frame->Maximize();
  });
  SystemMenu->addSeparator();
  SystemMenu->addAction(QStringLiteral("Закрыть"), this, &QWidget::close);
  // A dialog or a fixed-size window must not change its size through the menu either.
  connect(SystemMenu, &QMenu::aboutToShow, this, [this, restore, minimize, maximize] {
    const TSkFrame::TBorderIcons icons = Frame->BorderIcons();
    restore->setEnabled(Frame->IsMaximized());
    minimize->setEnabled(icons & TSkFrame::biMinimize);
    maximize->setEnabled((icons & TSkFrame::biMaximize) && !Frame->IsMaximized());
  });
  Frame->SetSystemMenuLink(SystemMenu);
  connect(Frame, &TSkFrame::HelpClicked, this, &TSkForm::HelpPressed);
  setStyleSheet(DefaultFrameLook());
}

TSkForm::~TSkForm() {
  qApp->removeEventFilter(this);
}

void TSkForm::RegisterHotKey(const QString& text) {
  // The page is taken at the time of this call: registered on page 2, a key works only there; -1
  // matches every page.
  HotKeys.Add(text, Notebook ? Notebook->currentIndex() : -1);
}

void TSkForm::SetSizeable(bool b) {
  Frame->SetSizeable(b);
  TSkFrame::TBorderIcons icons = Frame->BorderIcons();
  icons.setFlag(TSkFrame::biMaximize, b);
  Frame->SetBorderIcons(icons);
}

void TSkForm::SetDialog(bool b) {
  Frame->SetSizeable(!b);
  TSkFrame::TBorderIcons icons = Frame->BorderIcons();
  icons.setFlag(TSkFrame::biMaximize, !b);
  icons.setFlag(TSkFrame::biMinimize, !b);
  Frame->SetBorderIcons(icons);
  EscClose = b;
}

void TSkForm::SetHelpButton(bool b) {
  TSkFrame::TBorderIcons icons = Frame->BorderIcons();
  icons.setFlag(TSkFrame::biHelp, b);
  Frame->SetBorderIcons(icons);
  HelpButton = b;
}

void TSkForm::DragMouseDown(Qt::MouseButton button, const QPoint& globalPos) {
  if (Frame->IsMaximized() || !Moving || button != Qt::LeftButton) return;
  StartWindowMove(*this, globalPos);
}

void TSkForm::ForwardDrag(QWidget& control) {
  control.installEventFilter(new TDragForwarder(*this, &control));
}

QWidget* TSkForm::ClientArea() const {
  return Frame->Body();
}

void TSkForm::CreateNotebook() {
  Notebook = new QStackedWidget(ClientArea());
  auto* page = new QWidget(Notebook);
  page->setObjectName(QStringLiteral("Default"));
  Notebook->addWidget(page);
  Arrange();
  Notebook->show();
}

void TSkForm::Arrange() {
  Frame->Arrange();
  if (!Notebook) return;
  Notebook->setGeometry(ClientArea()->rect());
  for (int i = 0; i < Notebook->count(); ++i) {
    QWidget* page = Notebook->widget(i);
    // The stacked widget sizes its current page only, so hidden pages get their geometry here.
    page->setGeometry(Notebook->contentsRect());
    // Qt holds the resize events of a page that is not on screen.
    if (auto* layout = qobject_cast<platform::AlignLayout*>(page->layout())) layout->relayout();
  }
}

bool TSkForm::HandleKeyDown(int pressed, Qt::KeyboardModifiers modifiers) {
  // A listener may delete the form while handling the hot key; the pointer tells, and no member is
  // touched after that.
  QPointer<TSkForm> self(this);
  bool taken = false;
  // Ctrl+Alt+Q is the same key whatever layout the pupil types in.
  const int key = LatinKeyOf(pressed, modifiers);
  const int shortcut = ShortCutOf(pressed, modifiers);
  const int page = Notebook ? Notebook->currentIndex() : -1;
  for (const TSkHotKey::TData& entry : HotKeys.Items) {
    // An entry whose ShortCut is 0 never fires. Of several matches the first wins, and the loop
    // ends at once, as a listener may have changed the table.
    if (entry.ShortCut == 0 || entry.ShortCut != shortcut || (entry.Page != -1 && entry.Page != page))
      continue;
    taken = true;
    RHelpAction action;
    action.Command = entry.Text;
    emit ActionRaised(action);
    break;
  }
  if (!self) return true;
  // Reached after a hot key too, so a hot key on Esc raises its command and then the form closes.
  if (key == Qt::Key_Escape && EscClose) {
    close();
    return true;
  }
  if (key == Qt::Key_Q && exactlyCtrlAlt(modifiers)) {
    // A new instance replaces this one.
    platform::shell().open(platform::programFile(), QString(), QStringLiteral("open"), QString());
    platform::shell().quitImmediately();
    return true;
  }
  if (key == Qt::Key_E && exactlyCtrlAlt(modifiers) && ProgramDriveKind() != kCdRomDrive) {
    platform::shell().open(ResolveAppPath(DescriptionFile), QString(), QStringLiteral("open"), QString());
    return true;
  }
  return taken;
}

void TSkForm::HelpPressed() {
  RHelpAction action;
  action.Command = HelpAction;
  // Read before the pending events run, as the mouse may move meanwhile.
  const QPoint at = QCursor::pos();
  action.X = at.x();
  action.Y = at.y();
  QCoreApplication::processEvents();
  emit ActionRaised(action);
}

int TSkForm::ShowModal() {
  if (modalRunner())
    modalRunner()(*this);
  else
    runNestedLoop();
  return ModalResult;
}

void TSkForm::CloseModal(int result) {
  ModalResult = result;
  Tag = result;
  close();
}

TSkForm::TModalRunner TSkForm::SetModalRunner(TModalRunner runner) {
  TModalRunner previous = std::move(modalRunner());
  modalRunner() = std::move(runner);
  return previous;
}

void TSkForm::BindEngine(TSkEngineHook hook, QMetaObject::Connection connection) {
  // engineHooks_ has one slot per TSkEngineHook value, so a new value needs a larger array.
  // Disconnecting an empty slot does nothing.
  QMetaObject::Connection& bound = engineHooks_[static_cast<size_t>(hook)];
  QObject::disconnect(bound);
  bound = std::move(connection);
}

void TSkForm::runNestedLoop() {
  // Modality takes effect when a window is shown.
  if (isVisible()) hide();
  setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  // The form must outlive the loop: its modality is reset below and ShowModal then reads
  // ModalResult.
  connect(this, &TSkForm::Closed, &loop, &QEventLoop::quit);
  show();
  loop.exec(QEventLoop::DialogExec);
  setWindowModality(Qt::NonModal);
}

bool TSkForm::isMine(QObject* watched) const {
  // The application filter also sees objects that are not widgets, so the type is checked before
  // the cast. Widgets in other windows, such as a child dialog, do not count.
  return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this;
}

bool TSkForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !isMine(watched)) return false;
  const auto* press = static_cast<QKeyEvent*>(event);
  return HandleKeyDown(press->key(), press->modifiers());
}

void TSkForm::mousePressEvent(QMouseEvent* event) {
  DragMouseDown(event->button(), event->globalPosition().toPoint());
}

void TSkForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous shows come from the window system, for instance on restoring a minimized window;
  // they neither move nor animate the form.
  if (event->spontaneous()) return;
  if (!testAttribute(Qt::WA_Moved) && screen()) {
    // move() sets WA_Moved, so the centring happens once. An 800x600 form in a free area of
    // 1920x1040 at the origin goes to 959-399, 519-299, that is 560, 220.
    move(screen()->availableGeometry().center() - rect().center());
  }
  if (!Effect.isEmpty()) Frame->Animate(Effect);
}

void TSkForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Arrange comes first, so that Sized reports the new client size.
  Arrange();
  Frame->WindowResized();
  emit Sized(ClientArea()->width(), ClientArea()->height());
}

void TSkForm::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // A refused close must not end the modal loop.
  if (event->isAccepted()) emit Closed();
}

void TSkForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowTitleChange) Frame->CaptionText()->setText(windowTitle());
  if (event->type() == QEvent::WindowStateChange) Frame->UpdateButtons();
}
