// The darkening a menu screen lays over itself while one of its dialogs is
// open: it deepens and lifts by 2.3 a tick, up to 110 of 255.
#pragma once

#include <initializer_list>

namespace vantor {
class Graphics;
}

namespace zorvik {

class CGameServices;

class CScreenShade final {
 public:
  // Deepens while any of these application dialogs is open, else lifts.
  void Update(CGameServices& services, std::initializer_list<int> dialogIds);
  void Update(bool deepen);
  // Black over the 800 x 600 screen at the current darkness.
  void Draw(vantor::Graphics* g) const;
  float Get() const { return mShade; }

 private:
  float mShade = 0.0f;
};

// Whether the application has the focus (always, without an application):
// the menu screens stand still while it is away.
bool IsScreenActive();

}  // namespace zorvik
