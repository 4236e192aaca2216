/*
 * Decodes the credits file into lines and, once the inherited fade-in is over, rolls them up
 * through a clipped window of the picture. mScrollPos is measured in lines of kLineHeight pixels
 * and drops by kPictureDialogTick each active Update. After the last line has passed above the
 * window, the roll restarts below the dialog. The OK button tells the board the credits closed and
 * then starts the fade-out.
 */
#include "game/meta/credits_dialog.h"

#include "engine/font/image_font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/memory_image.h"
#include "engine/pak/pak_file.h"
#include "engine/ui/dialog_button.h"
#include "engine/util/utf16.h"
#include "engine/util/utf8.h"
#include "game/play/base_board.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {
constexpr const char* kParts = "images/mainmenu/credits_menuparts/";
// Lines are clipped to the picture's window and centred on its middle.
constexpr vantor::Rect kWindow{172, 17, 480, 505};
// The window's middle: 172 + 480 / 2.
constexpr int kCentreX = 412;
// The whole text has left the window once the last line is above this.
constexpr float kGoneAbove = -5.0f;

std::wstring DecodeCredits(const std::vector<uint8_t>& bytes) {
  // Three bytes of UTF-8 byte-order mark are skipped and the rest is read as UTF-8; anything else
  // goes to the UTF-16 little-endian decoder.
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
    return vantor::DecodeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()) + 3, bytes.size() - 3));
  }
  return vantor::DecodeUtf16Le(bytes);
}
}  // namespace

std::vector<std::wstring> SplitCreditLines(const std::vector<uint8_t>& bytes) {
  const std::wstring text = DecodeCredits(bytes);
  std::vector<std::wstring> lines;
  std::wstring line;
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    // Only a CR directly before an LF is dropped; a lone CR stays in the line. For example,
    // "a\r\nb\n" gives a, b and a final empty line.
    if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
    if (c == L'\n') {
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line += c;
    }
  }
  // The text after the last LF always becomes a line, so empty input gives one empty line.
  lines.push_back(std::move(line));
  return lines;
}

CCreditsDialog::CCreditsDialog(CGameServices& services, CBaseBoard& board, const std::string& file)
    : CFadingDialog(services, std::string(kParts) + "credits", DIALOG_CREDITS, board) {
  mOkButton = AddButton(BUTTON_OK, std::string(kParts) + "button_ok");
  // Nothing can be pressed until the dialog has faded in.
  SetControlsVisible(false);
  // A file that cannot be read rolls nothing.
  std::vector<uint8_t> bytes;
  if (vantor::PakReadWholeFile(file, bytes)) mCreditLines = SplitCreditLines(bytes);
  services.PlaySoundFile("sounds/interface/012_paper_show");
}

void CCreditsDialog::SetBounds(int x, int y, int width, int height) {
  CPictureDialog::SetBounds(x, y, width, height);
  // The OK button is centred 60 pixels above the bottom edge, and the snapshot is redrawn with it
  // in place.
  mOkButton->MoveTo(x + width / 2 - mOkButton->mWidth / 2, y + height - 60);
  RenderSnapshot();
}

void CCreditsDialog::RenderSnapshot() {
  vantor::Graphics g(NewSnapshot());
  DrawControlInto(&g, *mOkButton);
}

void CCreditsDialog::Update() {
  CFadingDialog::Update();
  // Nothing on it moves while the application is inactive: no frame to draw.
  if (!IsActive()) return;
  MarkDirty();
  // The text scrolls only while no fade runs.
  if (!AdvanceFade()) mScrollPos -= kPictureDialogTick;
  ShowControlsWhileLive();
}

void CCreditsDialog::Draw(vantor::Graphics* g) {
  if (DrawFading(g)) return;
  if (mPicture != nullptr) g->DrawImage(mPicture, 0, 0);
  vantor::Font* font = mServices.GetFont(CGameFont::Dialogs);
  vantor::Graphics clipped(*g);
  clipped.ClipRect(kWindow);
  if (font != nullptr) {
    clipped.SetFont(font);
    clipped.SetColor(vantor::Color::White);
  }
  float y = 0.0f;
  for (size_t i = 0; i < mCreditLines.size(); ++i) {
    // The start position of 21.8 puts the first line at 545, just under the window's bottom edge
    // at 522, so it rises into view.
    y = (mScrollPos + float(i)) * float(kLineHeight);
    // Lines more than one line height outside the window are skipped; the clip trims the rest.
    if (font != nullptr && y > -float(kLineHeight) && y < float(kWindow.mY + kWindow.mHeight + kLineHeight)) {
      clipped.DrawString(mCreditLines[i], kCentreX - font->StringWidth(mCreditLines[i]) / 2, int(y));
    }
  }
  // Once the whole text has left the top it comes again from below the dialog.
  if (!mCreditLines.empty() && y < kGoneAbove) mScrollPos = float(mHeight / kLineHeight + 1);
}

void CCreditsDialog::OnButtonClicked(int id) {
  // Once closing, further clicks do nothing. The board hears of the close before the fade-out
  // starts.
  if (id != BUTTON_OK || mClosing) return;
  mServices.PlaySoundFile("sounds/interface/009_paper_button_click");
  mBoard.OnCreditsClosed();
  StartClosing();
}

void CCreditsDialog::OnButtonEnter(int id) {
  if (id == BUTTON_OK) mServices.PlaySoundFile("sounds/interface/008_paper_button_over");
}

std::unique_ptr<CCreditsDialog> MakeCreditsDialog(CGameServices& services, CBaseBoard& board) {
  auto dialog = std::make_unique<CCreditsDialog>(services, board);
  dialog->PlaceAt(board.mWidth / 2 - dialog->PictureWidth() / 2, board.mHeight / 2 - dialog->PictureHeight() / 2);
  return dialog;
}

}  // namespace zorvik
