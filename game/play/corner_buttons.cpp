/*
 * Builds the menu and spell-book buttons from picture sets and adds them to or removes them from
 * the board's widget container. Each frame it moves them with the side panels and the screen
 * shake. Attach puts them off screen, and Place then positions them and makes them visible.
 */
#include "game/play/corner_buttons.h"

#include "engine/graphics/image.h"
#include "engine/widgets/widget_container.h"
#include "game/services/game_services.h"

namespace zorvik {

namespace {

constexpr vantor::Point kMenuOffScreen{850, 4};
constexpr vantor::Point kBookOffScreen{-200, 5};

// The normal, over, clicked and disabled pictures share one base name with different suffixes. The
// bounds take the normal picture's size, or 0 by 0 when that picture is missing.
std::unique_ptr<vantor::ButtonWidget> MakeButton(CGameServices& services, int id, vantor::ButtonListener* listener,
                                                 const std::string& picture, vantor::Point at) {
  auto button = std::make_unique<vantor::ButtonWidget>(id, listener);
  button->mButtonImage = services.GetImage(picture);
  button->mOverImage = services.GetImage(picture + "_over");
  button->mDownImage = services.GetImage(picture + "_clicked");
  button->mDisabledImage = services.GetImage(picture + "_disabled");
  const vantor::Image* image = button->mButtonImage;
  button->SetBounds(at.mX, at.mY, image != nullptr ? image->GetWidth() : 0, image != nullptr ? image->GetHeight() : 0);
  return button;
}

}  // namespace

CCornerButtons::CCornerButtons(CGameServices& services, vantor::ButtonListener* listener, bool bookEnabled)
    : mMenu(MakeButton(services, kMenuId, listener, "images/mainmenu/gui/part_10_menu", kMenuOffScreen)),
      mBook(MakeButton(services, kBookId, listener, "images/mainmenu/gui/part_11_book", kBookOffScreen)) {
  // The menu has no disabled look.
  mMenu->mDisabledImage = nullptr;
  mBook->SetDisabled(!bookEnabled);
}

CCornerButtons::~CCornerButtons() {
  // A button leaves its parent as it goes.
  mMenu.reset();
  mBook.reset();
}

void CCornerButtons::Attach(vantor::WidgetContainer& board) {
  // Moved back off screen first, so that a re-attached button does not show at its last placed
  // spot before the next Place.
  mMenu->MoveTo(kMenuOffScreen.mX, kMenuOffScreen.mY);
  mBook->MoveTo(kBookOffScreen.mX, kBookOffScreen.mY);
  board.AddChildWidget(mMenu.get());
  board.AddChildWidget(mBook.get());
}

void CCornerButtons::Detach(vantor::WidgetContainer& board) {
  board.RemoveChildWidget(mMenu.get());
  board.RemoveChildWidget(mBook.get());
}

void CCornerButtons::Place(const FieldGeometry& field, float sideOffset, CMotionPoint shake) {
  // The side offset pushes the menu right and the book left, so panels sliding apart carry them
  // outward; an offset of 100 moves each 100 pixels. Positions are truncated to whole pixels.
  mMenu->MoveTo(int(float(field.mMenuButton.mX) + shake.mX + sideOffset), int(float(field.mMenuButton.mY) + shake.mY));
  mBook->MoveTo(int(float(field.mBookButton.mX) + shake.mX - sideOffset), int(float(field.mBookButton.mY) + shake.mY));
  mMenu->SetVisible(true);
  mBook->SetVisible(true);
}

}  // namespace zorvik
