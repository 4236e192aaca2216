/*
 * Tests SdlWindow on SDL's dummy video driver. The fixture creates the window and drains whatever
 * messages are already queued. Tests then push key events straight into SDL's queue and read back
 * the messages that PollMessage turns them into.
 */
#include "engine/platform/sdl_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/virtual_keys.h"

namespace vantor {
namespace {

// On the dummy video driver SDL keeps a clipboard of its own and takes pushed events.
class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(mWindow.InitVideo(error)) << error;
    ASSERT_TRUE(mWindow.Create(WindowOptions{}, error)) << error;
    WindowMessage message;
    while (mWindow.PollMessage(message)) {
    }
  }

  void PushKey(SDL_Keycode key, Uint16 mod) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    // The event names the window that the renderer belongs to.
    event.key.windowID = SDL_GetWindowID(SDL_RenderGetWindow(mWindow.GetRenderer()));
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.state = SDL_PRESSED;
    SDL_PushEvent(&event);
  }

  std::vector<std::pair<MessageKind, int>> Drain() {
    std::vector<std::pair<MessageKind, int>> messages;
    WindowMessage message;
    while (mWindow.PollMessage(message)) messages.emplace_back(message.mKind, message.mParam);
    return messages;
  }

  SdlWindow mWindow;
};

TEST_F(SdlWindowTest, CtrlWithALetterAlsoTypesItsControlCharacter) {
  PushKey(SDLK_v, KMOD_LCTRL);
  PushKey(SDLK_v, KMOD_NONE);
  // Ctrl+V gives a key-down followed by a Char of 22, the letter's place in the alphabet. Without
  // Ctrl, only the key-down follows.
  EXPECT_EQ(Drain(), (std::vector<std::pair<MessageKind, int>>{
                         {MessageKind::KeyDown, 'V'}, {MessageKind::Char, 22}, {MessageKind::KeyDown, 'V'}}));
}

TEST_F(SdlWindowTest, ClipboardTextRoundTripsAsUtf8) {
  mWindow.SetClipboardText("Zorvik \xD0\x96");
  EXPECT_EQ(mWindow.GetClipboardText(), "Zorvik \xD0\x96");
}

}  // namespace
}  // namespace vantor
