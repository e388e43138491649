// A described TfrmFORM on screen, saved as form_screenshot.png beside the test
// program. Run under Xvfb to see the window system's picture:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" build/bin/engine_screenshot_test
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "controls/skFrame.h"
#include "controls/uFORM.h"
#include "engine/EngineTestTypes.h"
#include "types/ProgramTypes.h"

using namespace engine_test;

namespace {

QImage pictureOf(QWidget& window) {
  // On a real display, what the screen shows; offscreen, what the window paints.
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    return window.screen()->grabWindow(0, window.x(), window.y(), window.width(), window.height()).toImage();
  return window.grab().toImage();
}

TEST(ScreenshotTest, TheSkinnedCaptionBarAndBorderAreDrawn) {
  platform::ScopedRecordingDialogs dialogs;
  platform::setProgramFolder(testing_support::dataPath("engine"));
  TfrmFORM form(nullptr);
  {
    TSkStract engine(&form, "screenshot.txt", ProgramTypes());
    engine.Build();
    engine.Activate();
    form.show();
    form.move(60, 40);
    (void)QTest::qWaitForWindowExposed(&form);
    QTest::qWait(200);
    const QImage picture = pictureOf(form);
    picture.save(QCoreApplication::applicationDirPath() + "/form_screenshot.png");

    ASSERT_EQ(picture.size(), form.size());
    const QColor caption = picture.pixelColor(form.width() / 2, form.Frame->BorderWidth() + 3);
    const QColor border = picture.pixelColor(0, form.height() / 2);
    const QColor body = picture.pixelColor(form.width() / 2, form.height() - 60);
    EXPECT_GT(caption.blue(), caption.red() + 40) << caption.name().toStdString();
    EXPECT_NE(border, body);
    EXPECT_TRUE(dialogs->shown.empty());
  }
  platform::setProgramFolder(QString());
}

}  // namespace
