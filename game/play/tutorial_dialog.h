// The dialogs through which the game explains itself: the enchantress speaks
// pages that write themselves out letter by letter in a paper frame, each
// waiting for a click; after the last page the dialog fades out and reports
// that it has finished, so its owner deletes it. Levels, bosses and the hall
// of fame open them by file ("data/dialogs/...").
#pragma once

#include <string>
#include <vector>

namespace vantor {
class Graphics;
class Image;
}  // namespace vantor

namespace zorvik {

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

}  // namespace zorvik
