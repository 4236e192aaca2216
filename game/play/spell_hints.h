// The paper panels that tell the player what a spell waiting for its target
// wants (pick a basket, click a padlock, click where the hammer falls). Each
// has its own value: it rises by 3 a tick while its state lasts and sinks by
// 3 otherwise, between -300 and 255; above 0 it is the panel's opacity, so a
// panel shows a second after its state began.
#pragma once

namespace vantor {
class Graphics;
}

namespace zorvik {

class CGameServices;

enum class CSpellHint { ChangeBasket = 0, Key = 1, Hammer = 2, Count = 3 };

class CSpellHints final {
 public:
  static constexpr float kLow = -300.0f;
  static constexpr float kHigh = 255.0f;

  // One tick; `active` is the hint whose state the board is in, or Count.
  void Update(CSpellHint active, CGameServices& services);
  void Draw(vantor::Graphics* g, CGameServices& services) const;
  // One paper panel at the top of the screen with game text `text`.
  static void DrawPanel(vantor::Graphics* g, CGameServices& services, int text, float alpha);
  float Get(CSpellHint hint) const { return mValues[int(hint)]; }

 private:
  float mValues[int(CSpellHint::Count)] = {kLow, kLow, kLow};
};

}  // namespace zorvik
