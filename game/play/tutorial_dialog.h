// The dialogs through which the game explains itself: the enchantress speaks
// pages that write themselves out letter by letter in a paper frame, each
// waiting for a click; after the last page the dialog fades out and reports
// that it has finished, so its owner deletes it. Levels, bosses and the hall
// of fame open them by file ("data/dialogs/..."). A small help box shows one
// game text, and the brick help among them makes the player turn a brick.
#pragma once

#include <string>
#include <vector>

namespace vantor {
class Graphics;
class Image;
}  // namespace vantor

namespace zorvik {

class CBrick;
class CImageCache;
class CGameServices;

class CBaseDialog {
 public:
  virtual ~CBaseDialog() = default;
  virtual void Draw(vantor::Graphics* g) = 0;
  // Once per tick; true once the dialog has finished.
  virtual bool Update() = 0;
  virtual void Click(int x, int y) = 0;
  virtual int GetPageIndex() const { return -1; }

  float mX = 0.0f;
  float mY = 0.0f;
  float mFrameAlpha = 0.0f;
  float mArrowAlpha = 0.0f;
};

struct CDialogPage {
  std::wstring mText;
  float mTime = -1.0f;  // the writing begins a second after the page appears
  float mDuration = 0.0f;
  std::string mFrame;
  bool mTurned = false;
  int mLineCount = 0;

  bool IsWritten() const { return mTime >= mDuration; }
  // How many characters are fully shown by now.
  size_t GetShownLength() const;
};

class CDialog final : public CBaseDialog {
 public:
  static constexpr float kDefaultTop = 216.0f;
  static constexpr float kTurnDelay = 6000.0f;

  CDialog(CGameServices& services, std::string fileName);
  ~CDialog() override;

  void Draw(vantor::Graphics* g) override;
  bool Update() override;
  void Click(int x, int y) override;
  int GetPageIndex() const override { return mPage; }

  // An animated arrow at (x, y): "arrow_1", "arrow_3", "arrow_7" or "arrow_9";
  // any other name shows none.
  void SetArrow(const std::string& name, float x, float y);

  // Read by the tests and tools.
  const std::vector<CDialogPage>& GetPages() const { return mPages; }
  bool IsBig() const { return mBig; }
  bool IsClosing() const { return mClosing; }
  bool HasArrow() const { return !mArrowFrames.empty(); }
  const std::string& GetMarker() const { return mMarker; }
  float GetTop() const { return mTop; }
  float GetHintAlpha() const { return mHintAlpha; }

 private:
  void Read();
  void DrawPage(vantor::Graphics* g, CDialogPage& page, float alpha);

  CGameServices& mServices;
  std::string mFileName;
  std::vector<CDialogPage> mPages;
  int mPage = 0;
  std::string mMarker;
  std::string mPicture;
  float mPictureX = 0.0f;
  float mPictureY = 0.0f;
  float mTop = kDefaultTop;
  std::string mArrowName;
  std::vector<vantor::Image*> mArrowFrames;
  float mArrowFrame = 0.0f;
  float mArrowX = 0.0f;
  float mArrowY = 0.0f;
  bool mBig = false;
  float mEnchantressAlpha = 0.0f;
  std::vector<vantor::Image*> mEyeFrames;
  float mEyeFrame = 100.0f;
  float mBlinkWait = 0.0f;
  float mBottleAlpha = 0.0f;
  float mElapsed = 0.0f;
  float mHintAlpha = 0.0f;
  bool mClosing = false;
  bool mWriting = false;
};

// What the brick help reaches on the board behind it.
class CSmallDialogHost {
 public:
  virtual CBrick* FindBrickNear(float x, float y, float radius) const = 0;
  // The player turns the brick through the help box as with a click on it.
  virtual void ClickBrickFromHelp(CBrick& brick) = 0;
  // The game goes on behind the fading help once the brick was turned.
  virtual void RunPlayBehindHelp() = 0;
  virtual float GetHelpShakeX() const = 0;
  virtual float GetHelpShakeY() const = 0;

 protected:
  ~CSmallDialogHost() = default;
};

class CSmallDialog final : public CBaseDialog {
 public:
  // The help that teaches turning a brick: it points at the brick near
  // (360, 115) and closes only when that brick is clicked.
  static constexpr int kBrickHelpText = 70;
  static constexpr float kBrickX = 360.0f;
  static constexpr float kBrickY = 115.0f;
  static constexpr float kBrickClickRadius = 23.0f;
  static constexpr float kBrickFindRadius = 10.0f;

  CSmallDialog(CGameServices& services, CSmallDialogHost& host, int textNumber);

  void Draw(vantor::Graphics* g) override;
  bool Update() override;
  void Click(int x, int y) override;

  // Arrow frames "images/mainmenu/arrows/NAME/NAME_%.4i" from 1 up to the
  // first that does not exist (at most 25), shown at (x, y).
  void SetArrow(const std::string& name, float x, float y);

  int GetTextNumber() const { return mTextNumber; }
  bool IsClosing() const { return mClosing; }
  bool HasArrow() const { return !mArrowFrames.empty(); }
  int GetArrowFrameCount() const { return int(mArrowFrames.size()); }
  float GetPulse() const { return mPulse; }

 private:
  CBrick* FindHelpBrick() const;

  CGameServices& mServices;
  CSmallDialogHost& mHost;
  int mTextNumber;
  std::wstring mText;
  bool mClosing = false;
  std::vector<vantor::Image*> mArrowFrames;
  float mArrowFrame = 0.0f;
  float mArrowX = 0.0f;
  float mArrowY = 0.0f;
  float mPulse = 0.0f;
  float mPulseDirection = 1.0f;
};

}  // namespace zorvik
