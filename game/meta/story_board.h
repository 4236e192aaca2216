// The opening story (before the first map) and the closing story (after the
// last level): illustrated pages whose text writes itself out, with a pen
// sound, under a picture that grows from page to page. A click finishes the
// page being written, or turns to the next one; after the last page the
// screen fades out to the map (opening) or the hall of fame (closing).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/meta/screen_shade.h"
#include "game/play/base_board.h"

namespace vantor {
class Image;
}

namespace zorvik {

class CMeshAnimation;

class CStoryBoardBase : public CBaseBoard {
 public:
  ~CStoryBoardBase() override;

  void Update() override;
  void Draw(vantor::Graphics* g) override;
  void DrawOnTop(vantor::Graphics* g, int priority) override;
  using vantor::Widget::KeyDown;
  using vantor::Widget::MouseDown;
  void MouseDown(int x, int y, int signedClicks) override;
  void KeyDown(int key) override;
  void OnOptionsClosed() override;

  // The numbers of the game texts on the pages of a story file, in file
  // order; none when the file cannot be read.
  static std::vector<int> ReadPageTexts(const std::string& fileName);

  // Read by the tests and tools.
  const std::vector<std::wstring>& GetPages() const { return mPages; }
  int GetPage() const { return mPage; }
  float GetElapsed() const { return mElapsed; }
  float GetDuration() const { return mDuration; }
  bool IsPageComplete() const { return mElapsed >= mDuration; }
  float GetHintAlpha() const { return mHintAlpha; }
  const std::string& GetCommand() const { return mCommand; }
  // How many characters of the page are written by now.
  size_t GetVisibleLength() const;

 protected:
  CStoryBoardBase(std::string fileName, CGameServices& services);

  // The illustration above the text, drawn at (59, 65).
  virtual void UpdatePicture() = 0;
  virtual void DrawPicture(vantor::Graphics* g) = 0;
  // Where the story leads once its last page is read.
  virtual void LeaveStory() = 0;

  // The three layers of story picture `number`, the middle one scrolled by
  // the clouds, at (x, 65) and with the alpha (0..1).
  void DrawLayers(vantor::Graphics* g, int number, float alpha, int thirdLayerX = kPictureX);
  vantor::Image* Layer(int number, int layer) const;

  static constexpr int kPictureX = 59;
  static constexpr int kPictureY = 65;

  float mCloud = 0.0f;

 private:
  void StartPage(int page);
  void OpenOptions();

  std::vector<std::wstring> mPages;
  int mPage = 0;
  float mElapsed = 0.0f;
  float mDuration = 1.0f;
  float mHintAlpha = 0.0f;
  bool mTyping = false;
  std::string mCommand;
  CScreenShade mShade;
};

class CStoryBoard final : public CStoryBoardBase {
 public:
  CStoryBoard(std::string fileName, CGameServices& services);
  ~CStoryBoard() override;

  float GetWaterfallSlide() const { return mSlide; }

 protected:
  void UpdatePicture() override;
  void DrawPicture(vantor::Graphics* g) override;
  void LeaveStory() override;

 private:
  std::vector<vantor::Image*> mWaterfall;
  std::unique_ptr<CMeshAnimation> mCurtain;
  float mWaterfallFrame = 0.0f;
  float mSlide = 0.0f;
  float mSlideSpeed = 0.5f;  // pixels a second
  float mFade2 = 0.0f;
  float mFade3 = 0.0f;
};

class CEndStoryBoard final : public CStoryBoardBase {
 public:
  CEndStoryBoard(std::string fileName, CGameServices& services);

 protected:
  void UpdatePicture() override;
  void DrawPicture(vantor::Graphics* g) override;
  void LeaveStory() override;

 private:
  float mFade5 = 0.0f;
};

}  // namespace zorvik
