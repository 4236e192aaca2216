// The awards overview opened from the map: for every award kind and grade,
// how many levels of the current profile hold it. It fades in from its first
// moment and fades out after the back button.
#pragma once

#include "game/meta/result_dialog.h"

namespace zorvik {

class CAchivmentsDialog final : public CResultDialog {
 public:
  CAchivmentsDialog(CGameServices& services, const std::string& picture);

 private:
  void PlaceButtons() override;
  void DrawContent(vantor::Graphics* g) override;
  void OnButton(int id) override;
};

}  // namespace zorvik
