// A button drawn from a stretchable box image (a nine-grid), either the whole
// image or, with source rectangles, one cell of it per state.
#pragma once

#include "engine/ui/button_widget.h"

namespace vantor {

class DialogButton : public ButtonWidget {
 public:
  Image* mComponentImage;
  int mTranslateX = 1;  // offset of the pressed look
  int mTranslateY = 1;
  int mTextOffsetX = 0;
  int mTextOffsetY = 0;

  DialogButton(Image* componentImage, int id, ButtonListener* listener);

  void Draw(Graphics* g) override;

 private:
  // The cell of the component image for the current state.
  Rect StateRect() const;
};

}  // namespace vantor
