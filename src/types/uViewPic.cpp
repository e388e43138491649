/*
 * Shows one picture enlarged in a window of its own and carries out that window's commands.
 * OpenPictureWindow creates the window, lets ShowEnlarged load the picture and fit the size, and
 * then waits in ShowModal. The constructor builds the HTML view from the description; without that
 * resource ShowEnlarged only stores the names. ResolvedPicture, set while showing, is what saving
 * and the wallpaper command read later, so they need a picture shown first.
 */
#include "types/uViewPic.h"

#include <QScopedValueRollback>
#include <QScreen>

#include "controls/PictureFiles.h"
#include "controls/skFrame.h"
#include "controls/skHTML.h"
#include "engine/skStract.h"
#include "platform/Dialogs.h"
#include "platform/html/HtmlNames.h"
#include "resources/skCommand.h"
#include "resources/uPack.h"
#include "types/ProgramTypes.h"

namespace {

const QString kDescription = QStringLiteral("struct_viewpic.txt");

// "mill.jpg" has 8 characters; less the 4 of ".jpg" this leaves "mill", and ".cap" makes it
// "mill.cap".
QString withExtension(const QString& name, const QString& extension) {
  const QString current = platform::html::extensionOf(name);
  return name.left(name.size() - current.size()) + extension;
}

}  // namespace

TfrmViewPic::TfrmViewPic(QWidget* owner) : TSkForm(owner) {
  setObjectName(QStringLiteral("frmViewPic"));
  setWindowTitle(QStringLiteral("Увеличенное изображение"));
  resize(234, 156);
  Frame->SetBorderIcons(TSkFrame::biMinimize | TSkFrame::biMaximize | TSkFrame::biClose);
  // A picture over the whole screen has no frame to close it by.
  EscClose = true;
  if (!ResourceExists(kDescription)) return;
  engine_ = std::make_unique<TSkStract>(this, kDescription, ProgramTypes());
  engine_->Build();
  engine_->OnHostAction = [this](RHelpAction& action) { ViewPicCommand(action); };
  Html = engine_->Get<TSkHtml>(QStringLiteral("html"));
  if (Html) Html->SetMoveCursor(true);
}

TfrmViewPic::~TfrmViewPic() {
  // The engine refers to this form and its handler captures `this`, so it goes while the form is
  // still whole.
  engine_.reset();
}

void TfrmViewPic::ShowEnlarged(const QString& base, const QString& picture) {
  BaseFile = base.isEmpty() ? AppDir() : base;
  PictureName = picture;
  if (!Html) return;
  ResolvedPicture = Html->ShowPicture(BaseFile, picture);
  const QString caption = withExtension(ResolvedPicture, QStringLiteral(".cap"));
  if (ResourceExists(caption)) {
    const QStringList lines = LoadResourceList(caption);
    // Only the first line counts; an empty caption file keeps the constructor's title.
    if (!lines.isEmpty()) setWindowTitle(lines.first());
  }
  fitToPicture();
}

void TfrmViewPic::fitToPicture() {
  // Must come first: the sum below reads the viewer's size and scroll ranges, which depend on the
  // layout.
  Arrange();
  platform::HtmlViewer* viewer = Html->Viewer();
  // With a range maximum of 300, a window 234 wide and a viewer 220 wide, the surroundings take 14
  // and the result is 315.
  const QSize needed(viewer->horizontalRange().maximum + width() - viewer->width() + 1,
                     viewer->verticalRange().maximum + height() - viewer->height() + 1);
  const QRect workArea = screen()->availableGeometry();
  if (needed.width() <= workArea.width() && needed.height() <= workArea.height()) {
    setWindowState(Qt::WindowNoState);
    setMinimumSize(needed);
    resize(needed);
    return;
  }
  // Qt hides a visible window when its flags change; here that happens before ShowModal.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  Frame->SetCaptionHidden(true);
  Frame->SetBorderWidth(0);
  // Also where no window manager maximizes it.
  setGeometry(workArea);
  setWindowState(Qt::WindowMaximized);
}

void TfrmViewPic::ViewPicCommand(RHelpAction& action) {
  const TSkCommand command(action.Command);
  // An empty command is ignored, and of several only the first is looked at. A name not known here
  // is shown as a message.
  if (command.Count() == 0) return;
  const QString name = command.Items.front().Name;
  if (name == QLatin1String("save_as")) return savePictureAs();
  if (name == QLatin1String("wallpaper"))
    return PictureToWallpaper(LoadResourceBitmap(ResolvedPicture), QStringLiteral("Sailboat.bmp"));
  platform::dialogs().message(name);
}

// The picture's own bytes, whatever its kind, under its own name and extension.
void TfrmViewPic::savePictureAs() {
  const QString fileName = platform::html::bareFileName(ResolvedPicture);
  const QString extension = platform::html::extensionOf(fileName);
  const QString filter = QStringLiteral("Рисунки (*%1);;Все файлы (*.*)").arg(extension);
  const QString chosen = platform::dialogs().saveFile(filter, fileName);
  // An empty name means the dialog was cancelled, so nothing is loaded or written.
  if (chosen.isEmpty()) return;
  const std::unique_ptr<TPack> bytes = LoadResourceStream(ResolvedPicture);
  WritePictureFile(WithDefaultExtension(chosen, extension), bytes->data());
}

void OpenPictureWindow(const QString& base, const QString& picture) {
  static bool open = false;
  if (open) return;
  // The window's own event loop can call this function again, and such a call returns at once. The
  // guard clears the flag on every way out, an exception included.
  const QScopedValueRollback guard(open, true);
  TfrmViewPic window(nullptr);
  window.ShowEnlarged(base, picture);
  window.ShowModal();
}
