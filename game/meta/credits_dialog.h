// The credits: the lines of "data/credits.txt" rolling upwards through a
// window of the picture, a line a second, starting again from below once the
// last has gone. The dialog fades in and out from a snapshot of itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/meta/fading_dialog.h"

namespace zorvik {

class CBaseBoard;

inline constexpr const char* kCreditsFile = "data/credits.txt";

// The file's lines: UTF-16 (or UTF-8 after its byte-order mark), a line feed
// ending each line and a carriage return before it dropped, as a text-mode
// read gives them; the last line counts even when empty.
std::vector<std::wstring> SplitCreditLines(const std::vector<uint8_t>& bytes);

class CCreditsDialog final : public CFadingDialog {
 public:
  static constexpr int BUTTON_OK = 1;
  static constexpr float kStartPosition = 21.8f;
  static constexpr int kLineHeight = 25;

  // The board is the one that opened the dialog and hears when it closes.
  CCreditsDialog(CGameServices& services, CBaseBoard& board, const std::string& file = kCreditsFile);

  using vantor::Dialog::SetBounds;
  void SetBounds(int x, int y, int width, int height) override;
  void Update() override;
  void Draw(vantor::Graphics* g) override;
  void OnButtonClicked(int id) override;
  void OnButtonEnter(int id) override;

  const std::vector<std::wstring>& GetLines() const { return mCreditLines; }
  float GetScrollPos() const { return mScrollPos; }
  vantor::DialogButton* GetOkButton() const { return mOkButton; }

 private:
  void RenderSnapshot() override;

  vantor::DialogButton* mOkButton;
  std::vector<std::wstring> mCreditLines;
  float mScrollPos = kStartPosition;
};

// Centred on the board.
std::unique_ptr<CCreditsDialog> MakeCreditsDialog(CGameServices& services, CBaseBoard& board);

}  // namespace zorvik
