// The demo's lesson on wind and water as a pupil goes through it: the lesson page, its
// pictures opened enlarged, and the lesson's media window with sound, video, Flash
// movie, animation, the fitted picture and its thumbnail strip.
#include <gtest/gtest.h>
#include <QTest>

#include "DemoMainWindow.h"
#include "controls/QtPrinters.h"
#include "controls/skFlash.h"
#include "controls/skGif.h"
#include "controls/skHTML.h"
#include "controls/skImage.h"
#include "controls/skListImg.h"
#include "controls/skMedia.h"
#include "engine/skStract.h"
#include "types/uViewPic.h"

namespace {

class DemoMediaTest : public app_test::DemoMainWindow {
protected:
  TSkHtml& html() { return *main->MainEngine->Get<TSkHtml>("html"); }
  // Each described window shown is looked at by the next look, then closed.
  std::vector<std::function<void(TSkForm&)>> looks;
  TSkScopedModalRunner runner{[this](TSkForm& form) {
    if (!looks.empty()) {
      form.show();
      looks.front()(form);
      looks.erase(looks.begin());
    }
    form.close();
  }};
};

TEST_F(DemoMediaTest, TheLessonsPicturesOpenEnlargedWithTheirCaptions) {
  main->MainEngine->DoCommand("html_load*html*content\\lesson5.htm");
  EXPECT_EQ(html().Viewer()->documentTitle(), "§ 5. Сила ветра и воды");
  QStringList captions;
  for (int i = 0; i < 2; ++i)
    looks.push_back([&captions](TSkForm& form) {
      auto& window = dynamic_cast<TfrmViewPic&>(form);
      captions << window.windowTitle();
      EXPECT_FALSE(window.ResolvedPicture.isEmpty());
      EXPECT_GT(window.Html->Viewer()->horizontalRange().maximum, 800);
    });
  emit html().PictureWindowRequested(html().Viewer()->currentFile(), "img/watermill.jpg");
  emit html().PictureWindowRequested(html().Viewer()->currentFile(), "img/mill.jpg");
  EXPECT_EQ(captions, QStringList({"Водяная мельница на реке", "Ветряная мельница"}));
  EXPECT_TRUE(dialogs->shown.empty()) << dialogs->allMessages().join("; ").toStdString();
}

TEST_F(DemoMediaTest, TheMediaWindowPlaysEveryKindAndTheStripLoadsThePicture) {
  bool looked = false;
  looks.push_back([&looked, this](TSkForm& form) {
    looked = true;
    auto* flash = form.findChild<TSkFlash*>("flash_mill");
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->totalFrames(), 96);
    EXPECT_TRUE(flash->playing());
    auto* sound = form.findChild<TSkMedia*>("media_sound");
    auto* video = form.findChild<TSkMedia*>("media_video");
    ASSERT_TRUE(sound && video);
    // Both are open and wait for the pupil: the window's start stops them.
    EXPECT_TRUE(sound->IsOpen());
    EXPECT_TRUE(video->IsOpen());
    EXPECT_EQ(sound->Player.playbackState(), QMediaPlayer::StoppedState);
    EXPECT_EQ(form.findChild<TSkGif*>("gif_vane")->Movie()->frameCount(), 16);
    auto* image = form.findChild<TSkImage*>("image_big");
    EXPECT_EQ(QSize(image->PictureWidth, image->PictureHeight), QSize(1800, 1200));
    EXPECT_TRUE(image->Bitmap().width() < 1800 && image->Bitmap().width() > 0);
    auto* strip = form.findChild<TListImg*>("strip");
    ASSERT_EQ(strip->Items.size(), 5u);
    strip->StripCommand(strip->Items[3].Name);
    EXPECT_EQ(image->FileName, strip->Items[3].Name);
    EXPECT_EQ(QSize(image->PictureWidth, image->PictureHeight), QSize(900, 600));
    EXPECT_TRUE(dialogs->shown.empty()) << dialogs->allMessages().join("; ").toStdString();
  });
  main->MainEngine->DoCommand("html_load*html*content\\lesson5.htm");
  // What the lesson's link raises.
  main->MainEngine->DoCommand("form_show*struct_media.txt");
  EXPECT_TRUE(looked);
}

}  // namespace
