// The two stone buttons at the top corners of the game board: the menu
// (options) on the right and the spell book on the left. They hang from the
// side panels, so they slide out with them and shake with the frame.
#pragma once

#include <memory>

#include "engine/ui/button_widget.h"
#include "game/data/field_geometry.h"
#include "game/effects/motion_helpers.h"

namespace vantor {
class ButtonListener;
class WidgetContainer;
}  // namespace vantor

namespace zorvik {

class CGameServices;

class CCornerButtons final {
 public:
  static constexpr int kMenuId = 10;
  static constexpr int kBookId = 11;

  // The book stays disabled on the tutorial level.
  CCornerButtons(CGameServices& services, vantor::ButtonListener* listener, bool bookEnabled);
  ~CCornerButtons();

  // Off screen until the first placement.
  void Attach(vantor::WidgetContainer& board);
  void Detach(vantor::WidgetContainer& board);
  // Where the side panels and the shake put them now; shows them.
  void Place(const FieldGeometry& field, float sideOffset, CMotionPoint shake);

  vantor::ButtonWidget& GetMenu() { return *mMenu; }
  vantor::ButtonWidget& GetBook() { return *mBook; }

 private:
  std::unique_ptr<vantor::ButtonWidget> mMenu;
  std::unique_ptr<vantor::ButtonWidget> mBook;
};

}  // namespace zorvik
