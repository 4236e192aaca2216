// Draws the game's image cursor over everything, centred on the mouse, unless
// the display shows it already as its own cursor. It covers the window but
// takes no mouse input.
#pragma once

#include "engine/widgets/widget.h"

namespace zorvik {

class CMouseWidget final : public vantor::Widget {
 public:
  CMouseWidget();

  void Update() override;
  void Draw(vantor::Graphics* g) override;
  void DrawOnTop(vantor::Graphics* g, int priority) override;
};

}  // namespace zorvik
