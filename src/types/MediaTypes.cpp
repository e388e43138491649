// The rows of the Flash, media, animation, picture and thumbnail-strip controls, and
// their built-in commands.
#include <QMenu>

#include "controls/skFlash.h"
#include "controls/skForm.h"
#include "controls/skGif.h"
#include "controls/skImage.h"
#include "controls/skListImg.h"
#include "controls/skMedia.h"
#include "engine/PrintHtml.h"
#include "engine/skStract.h"
#include "resources/uPack.h"
#include "types/ControlRows.h"

namespace {

// The control's commands go to the engine's dispatcher.
template <class T>
void dispatchActions(TSkStract& e, T& control) {
  // The control is the context object, so the connection ends with it. The engine is captured by
  // reference and has to outlive the connection.
  QObject::connect(&control, &T::ActionRaised, &control, [&e](const RHelpAction& a) { e.DoAction(a); });
}

// `menu`: the popup menu a right click shows.
template <class T>
void popupMenu(const TSkKeyCall& c, T& control) {
  // The cast gives null both for a name that is not found and for an object that is no QMenu; the
  // control then keeps the menu it had.
  if (auto* menu = qobject_cast<QMenu*>(c.Named(TSkKind::PopMenus))) control.PopupMenu = menu;
}

void registerFlash(TSkRegistry& r) {
  r.Type<TSkFlash>(QStringLiteral("flash"), TSkKind::Flashes)
      .Container()
      .Wire(dispatchActions<TSkFlash>)
      .Anchor()
      .Link<TSkTrackBar>("track_bar", [](TSkFlash& f, TSkTrackBar& t) { f.LinkTrackBar(&t); })
      .Bool("loop", false, &TSkFlash::setLoop)
      .AppFile("load",
               [](TSkFlash& f, const QString& file) {
                 // The order matters: the movie has to be loaded before it can be moved to frame
                 // 1, and it is placed there before it starts playing.
                 f.LoadMovie(file);
                 f.gotoFrame(1);
                 f.play();
               })
      .Key("menu", popupMenu<TSkFlash>);
}

void registerMedia(TSkRegistry& r) {
  // The player is built from the form as well as the display widget, hence its own Create. The
  // `load` key puts AppDir() in front of the name, whereas the media_load command passes its path
  // on as given.
  r.Type<TSkMedia>(QStringLiteral("media"), TSkKind::Medias)
      .Create([](QWidget* display, TSkForm& form) { return new TSkMedia(&form, display); })
      .Wire(dispatchActions<TSkMedia>)
      .Text("load", [](TSkMedia& m, const QString& v) { m.LoadMedia(AppDir() + v); })
      .Link<TSkTrackBar>("track_bar", [](TSkMedia& m, TSkTrackBar& t) { m.LinkTrackBar(&t); });
}

void registerGif(TSkRegistry& r) {
  // Whether the animation drags the window is settled at wiring by the form's Moving, not by a key
  // of its own as for the image.
  r.Type<TSkGif>(QStringLiteral("gif"), TSkKind::Gifs)
      .Wire([](TSkStract& e, TSkGif& g) { ForwardDragWhenMoving(e, g); })
      .Anchor()
      .File("load", &TSkGif::LoadGif);
}

void registerImage(TSkRegistry& r) {
  // The scale keys are percentages stored as factors: 250 becomes 2.5 and 50 becomes 0.5. Dividing
  // by 100.0 keeps the fraction; whole-number division would turn 50 into 0.
  r.Type<TSkImage>(QStringLiteral("image"), TSkKind::Images)
      .Wire([](TSkStract& e, TSkImage& i) {
        QObject::connect(&i, &TSkImage::Clicked, &i, [&e, &i] { e.ControlEvent(&i); });
      })
      .Action()
      .Anchor()
      .File("load", &TSkImage::LoadImage)
      .Bool("scale", false, &TSkImage::SetFit)
      .Number("max_scale", [](TSkImage& i, int percent) { i.MaxScale = percent / 100.0; })
      .Number("min_scale", [](TSkImage& i, int percent) { i.MinScale = percent / 100.0; })
      .Key("menu", popupMenu<TSkImage>)
      .Bool("center", false,
            [](TSkImage& i, bool b) {
              // Setting the field does not redraw anything, so a repaint is requested; update()
              // only schedules it, and several requests may be merged into one.
              i.Center = b;
              i.update();
            })
      .Key("move",
           [](const TSkKeyCall& c, TSkImage& i) {
             // The form's Moving is not checked here, only that the key is true and a form exists.
             if (c.Bool(false) && c.Engine.Form) c.Engine.Form->ForwardDrag(i);
           })
      .OnControlEvent([](TSkStract&, TSkImage& i, RHelpAction& a) { a.Command = i.Action; })
      .OnFormEvent([](TSkStract&, TSkImage& i, TSkFormEvent event) {
        // Fitting is suspended before the form is maximized and resumed once that is done, so the
        // two events work as a pair. Closing suspends it as well, with no resume to follow in this
        // handler.
        if (event == TSkFormEvent::Closing || event == TSkFormEvent::Maximizing) i.SuspendFit();
        if (event == TSkFormEvent::Maximized) i.ResumeFit();
      });
}

void registerListImg(TSkRegistry& r) {
  // Keys such as `center` and `action` only store a value. Selecting the current index again after
  // the last key is what applies them, so a new key of this kind needs no redraw of its own.
  r.Type<TListImg>(QStringLiteral("list_img"), TSkKind::ListImgs)
      .Wire(dispatchActions<TListImg>)
      .Anchor()
      .Command("action", [](TListImg& l, const QString& v) { l.ActionPrefix = v; })
      .Colour("color", [](TListImg& l, const QColor& c) { l.View()->Viewer()->setDefBackground(c); })
      .Bool("center", false, [](TListImg& l, bool b) { l.Centred = b; })
      .Bool("scroll", false, &TListImg::SetScroll)
      .File("load", &TListImg::LoadList)
      .Link<TSkButton>("next_button", &TListImg::LinkNextButton)
      .Link<TSkButton>("prev_button", &TListImg::LinkPrevButton)
      .Text("next_gif", &TListImg::SetNextGif)
      .Text("prev_gif", &TListImg::SetPrevGif)
      // Whatever the order of the keys, the strip shows its arrows, frame and buttons.
      .AfterKeys([](TSkStract&, TListImg& l, const QString&) { l.SelectIndex(l.CurrentIndex); });
}

// A command on the object P1 names, when there is one.
template <class T>
void on(const TSkCommandCall& c, const std::function<void(T&)>& perform) {
  // Does nothing when P1 names no object of type T. The step runs before this function returns, so
  // callers may capture the command by reference. A plain member function fits as well, because
  // std::function calls it on the object; T has to be written out, as it cannot be deduced from
  // either form.
  if (T* object = c.Engine.Get<T>(c.P1)) perform(*object);
}

void registerMediaCommands(TSkRegistry& r) {
  // P2 is used as the path unchanged.
  r.Command(QStringLiteral("media_load"),
            [](const TSkCommandCall& c) { on<TSkMedia>(c, [&c](TSkMedia& m) { m.LoadMedia(c.P2); }); });
  // Playing, pausing and stopping need nothing but the object, so the member function itself is
  // passed in place of a lambda.
  r.Command(QStringLiteral("media_play"),
            [](const TSkCommandCall& c) { on<TSkMedia>(c, &TSkMedia::PlayMedia); });
  r.Command(QStringLiteral("media_pause"),
            [](const TSkCommandCall& c) { on<TSkMedia>(c, &TSkMedia::PauseMedia); });
  r.Command(QStringLiteral("media_stop"),
            [](const TSkCommandCall& c) { on<TSkMedia>(c, &TSkMedia::StopMedia); });
}

void registerFlashCommands(TSkRegistry& r) {
  r.Command(QStringLiteral("flash_view"),
            [](const TSkCommandCall& c) { on<TSkFlash>(c, &TSkFlash::ViewMovie); });
  r.Command(QStringLiteral("flash_load"), [](const TSkCommandCall& c) {
    on<TSkFlash>(c, [&c](TSkFlash& f) {
      // Loading comes first, so that play acts on the new movie. Unlike the `load` key, this does
      // not move to a frame in between.
      f.LoadMovie(c.P2);
      f.play();
    });
  });
  r.Command(QStringLiteral("flash_play"), [](const TSkCommandCall& c) { on<TSkFlash>(c, &TSkFlash::play); });
  r.Command(QStringLiteral("flash_pause"),
            [](const TSkCommandCall& c) { on<TSkFlash>(c, &TSkFlash::Pause); });
  r.Command(QStringLiteral("flash_stop"), [](const TSkCommandCall& c) {
    on<TSkFlash>(c, [](TSkFlash& f) {
      // Playback is stopped before the frame is changed, so the movie does not run on from the
      // frame it is moved to.
      f.stop();
      f.gotoFrame(0);
    });
  });
}

void registerImageCommands(TSkRegistry& r) {
  // As in media_load, P2 goes to the object unchanged and the lambda is used up before the command
  // returns.
  r.Command(QStringLiteral("img_load"),
            [](const TSkCommandCall& c) { on<TSkImage>(c, [&c](TSkImage& i) { i.LoadImage(c.P2); }); });
  r.Command(QStringLiteral("img_save_as"),
            [](const TSkCommandCall& c) { on<TSkImage>(c, &TSkImage::SaveImageAs); });
  r.Command(QStringLiteral("img_wallpaper"),
            [](const TSkCommandCall& c) { on<TSkImage>(c, &TSkImage::ImageToWallpaper); });
  r.Command(QStringLiteral("img_visible"), [](const TSkCommandCall& c) {
    on<TSkImage>(c, [&c](TSkImage& i) { i.setVisible(ParseBool(c.P2, true)); });
  });
  r.Command(QStringLiteral("img_print"), [](const TSkCommandCall& c) {
    // The image passes an HTML view to the callback, so a picture is printed through the same
    // PrintHtml as a page in html_print.
    on<TSkImage>(c, [](TSkImage& i) { i.PrintImage([](TSkHtml& view) { PrintHtml(*view.Viewer()); }); });
  });
}

}  // namespace

// Types and commands are registered separately: a command finds its object by name and type only
// when it runs, so it needs no object to exist at this point.
void RegisterMediaRows(TSkRegistry& r) {
  registerFlash(r);
  registerMedia(r);
  registerGif(r);
  registerImage(r);
  registerListImg(r);
  registerMediaCommands(r);
  registerFlashCommands(r);
  registerImageCommands(r);
}
