#pragma once
// The skinned form: the base of every window. A frameless top-level window with its
// own frame (TSkFrame), a page set that the interface engine fills, a table of hot
// keys seen before the controls see the keys, dragging by the body, Esc closing,
// a help button, a dialog mode and an opening animation.
//
// Modal display: ShowModal() hands the form to the modal runner. The default runner
// shows the form application-modal and runs a nested event loop until it closes;
// tests and offscreen tools install their own runner (TSkScopedModalRunner), which
// may act in the window and close it, and must never wait for a user.
#include <QColor>
#include <QMenu>
#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "resources/RHelpAction.h"
#include "resources/StringUtils.h"
#include "resources/skHotKey.h"

class QStackedWidget;
class TSkFrame;

// The signals of a form and its frame that an engine listens to. On each, one engine
// speaks for the form at a time, the last one bound; other listeners stay.
enum class TSkEngineHook {
  Action,        // TSkForm::ActionRaised
  Sized,         // TSkForm::Sized
  Maximizing,    // TSkFrame::Maximizing
  FrameResized,  // TSkFrame::Resized
};

class TSkForm : public QWidget {
  Q_OBJECT
public:
  using TModalRunner = std::function<void(TSkForm&)>;

  explicit TSkForm(QWidget* owner = nullptr);
  ~TSkForm() override;

  QString Effect;
  bool EscClose = false;
  bool Moving = false;
  QString DescriptionFile;
  QString StartAction;
  bool HelpButton = false;
  QMenu* SystemMenu;
  TFont MessageFont;
  QString MaximizedButtons;
  QString NormalButtons;
  QStackedWidget* Notebook = nullptr;  // made by the engine's build
  TSkHotKey HotKeys;
  TSkFrame* Frame;
  QColor PageColor;  // invalid: the pages keep the form's colour
  QString HelpAction;
  int ModalResult = 0;
  int Tag = 0;

  // "shortcut*command", live on the page set's current page (every page without one).
  void RegisterHotKey(const QString& text);
  void SetSizeable(bool b);
  void SetDialog(bool b);
  void SetHelpButton(bool b);
  // Starts dragging the window: only with Moving, the left button, and not maximized.
  virtual void DragMouseDown(Qt::MouseButton button, const QPoint& globalPos);
  // Presses on `control` start a window drag, as presses on the body do.
  void ForwardDrag(QWidget& control);
  // The client area: where the page set lives.
  QWidget* ClientArea() const;
  // Makes the page set, with its first page "Default", filling the client area.
  void CreateNotebook();
  // Lays out the frame, the page set and its pages for the form's size now.
  void Arrange();
  // Hot keys, Esc, Ctrl+Alt+Q and Ctrl+Alt+E; true when the key was taken.
  bool HandleKeyDown(int key, Qt::KeyboardModifiers modifiers);
  // The help button: HelpAction with the mouse position.
  void HelpPressed();

  int ShowModal();
  // ModalResult and Tag := result, then close.
  void CloseModal(int result);
  // Installs a modal runner (an empty one restores the nested loop); gives the previous.
  static TModalRunner SetModalRunner(TModalRunner runner);
  // Makes `connection` the engine's listener on `hook`, dropping the one before.
  void BindEngine(TSkEngineHook hook, QMetaObject::Connection connection);

signals:
  void Closed();
  // A hot key or the help button raised a command string.
  void ActionRaised(const RHelpAction& action);
  // The client size changed.
  void Sized(int width, int height);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  bool isMine(QObject* watched) const;
  void runNestedLoop();

  std::array<QMetaObject::Connection, 4> engineHooks_;
};

// Installs a modal runner for the lifetime of a scope.
class TSkScopedModalRunner {
public:
  explicit TSkScopedModalRunner(TSkForm::TModalRunner runner)
      : previous_(TSkForm::SetModalRunner(std::move(runner))) {}
  ~TSkScopedModalRunner() { TSkForm::SetModalRunner(std::move(previous_)); }
  TSkScopedModalRunner(const TSkScopedModalRunner&) = delete;
  TSkScopedModalRunner& operator=(const TSkScopedModalRunner&) = delete;

private:
  TSkForm::TModalRunner previous_;
};
