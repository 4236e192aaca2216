// The dialogs over the board, the map and the menu: level results, defeat and
// boss victory, the map's level statistics, options, the profile dialogs, the
// credits and the spell book.
//
// Every dialog is sized to its background picture and the game writes its
// texts and places its buttons at fixed offsets from the top left, so each
// background below leaves room where those go: paper for the dialogs that
// write dark ink (results, credits, delete), carved wood for the rest.
#include <cmath>
#include <string>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/paint.h"
#include "tools/contentkit/paint_gradient.h"
#include "tools/contentkit/paint_screens.h"

namespace {

using namespace zorvik_tools;
using namespace zorvik_tools::paint;

constexpr double kTau = 6.283185307179586;

// ---------------------------------------------------------------- shared pieces

// Sprigs of leaves tucked behind two opposite corners of a panel.
void CornerLeaves(cairo_t* cr, double w, double h, uint32_t seed) {
  const Rgb greens[] = {Hex(0x3E8A2E), Hex(0x5AA83A), Hex(0x2E7030)};
  for (int corner = 0; corner < 2; ++corner) {
    const double cx = corner == 0 ? 10 : w - 10, cy = corner == 0 ? 10 : h - 10;
    const double base = corner == 0 ? 0.0 : kTau / 2;
    for (int i = 0; i < 5; ++i) {
      const double a = base + (i - 2) * 0.32 + (Hash01(seed, corner, i) - 0.5) * 0.2 + kTau / 8;
      const double length = 30 + 14 * Hash01(seed + 1, corner, i);
      Leaf(cr, cx, cy, a, length, {greens[i % 3], 0.42});
    }
  }
}

void PaperDialog(const Canvas& canvas, uint32_t seed) {
  const double w = canvas.Width(), h = canvas.Height();
  PaperSheet(canvas, 6, 6, w - 14, h - 14, seed);
  CornerLeaves(canvas.Cr(), w - 4, h - 4, seed);
}

// A carved wooden dialog: frame and a darker inner panel.
void WoodDialog(Canvas& canvas, uint32_t seed, double border = 18) {
  const double w = canvas.Width(), h = canvas.Height();
  cairo_t* cr = canvas.Cr();
  cairo_new_path(cr);
  RoundedRect(cr, 4 + border - 2, 4 + border - 2, w - 12 - 2 * border + 4, h - 12 - 2 * border + 4, 8);
  WoodStyle inner;
  inner.base = Hex(0x6A4424);
  inner.seed = seed + 5;
  inner.grainScale = 1.6;
  FillWood(cr, inner);
  // Calmer than the frame, so the controls and words on it read first.
  SetSource(cr, Hex(0x3A2212), 0.4);
  cairo_fill(cr);
  WoodFrame(canvas, 4, 4, w - 12, h - 12, border, seed);
}

// The six 80 x 80 medal sockets of the result dialogs.
void MedalSockets(cairo_t* cr) {
  for (int slot = 0; slot < 6; ++slot) {
    const double x = 40 + (slot % 3) * 80, y = 177 + (slot / 3) * 80;
    cairo_new_path(cr);
    Circle(cr, x + 40, y + 46, 30);
    SetSource(cr, Hex(0x8A5A2A), 0.18);
    cairo_fill_preserve(cr);
    SetSource(cr, Hex(0x8A5A2A), 0.35);
    const double dash[] = {4.0, 3.0};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

// A sunken field behind a value the game writes (a score, a time).
void ValueField(cairo_t* cr, double cx, double baseline, double width) {
  cairo_new_path(cr);
  RoundedRect(cr, cx - width / 2, baseline - 24, width, 32, 8);
  SetSource(cr, Hex(0xB8884A), 0.3);
  cairo_fill_preserve(cr);
  SetSource(cr, Hex(0x7A4A1E), 0.6);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// A gilt frame for a story picture placed inside the dialog.
void PictureFrame(const Canvas& canvas, double x, double y, double w, double h) {
  cairo_t* cr = canvas.Cr();
  SoftShadow(canvas, [&](cairo_t* c) { cairo_rectangle(c, x - 5, y - 5, w + 10, h + 10); });
  cairo_new_path(cr);
  cairo_rectangle(cr, x - 5, y - 5, w + 10, h + 10);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillMetal(cr, kBrass, 3);
  Outline(cr, kBrass, 1.5);
  cairo_new_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_rectangle(cr, x, y, w, h);
  SetSource(cr, Hex(0x3A2A18));
  cairo_fill(cr);
}

// A title lettered on wood.
void WoodTitle(const Canvas& canvas, const char* text, double baseline) {
  DrawLabel(canvas, text, canvas.Width() / 2.0, baseline, GoldTitle(26), canvas.Width() - 60);
}

// A label painted on wood beside a control.
void WoodCaption(const Canvas& canvas, const char* text, double right, double baseline) {
  LabelStyle caption;
  caption.size = 17;
  cairo_t* cr = canvas.Cr();
  UseTypeface(cr, caption.face, caption.size);
  DrawLabel(canvas, text, right - TextWidth(cr, text) / 2, baseline, caption);
}

// ---------------------------------------------------------------- result dialogs (the board and the map)

constexpr int kResultWidth = 320;
constexpr int kPictureWidth = 244, kPictureHeight = 160;  // story pictures shown in the dialogs

void WriteResultDialogs(ContentOutput& out) {
  {
    Canvas c(kResultWidth, 400);
    PaperDialog(c, 11);
    ValueField(c.Cr(), 160, 113, 150);
    MedalSockets(c.Cr());
    WritePicture(out, "images/mainmenu/statistic_menuparts/statistic_menu", c);
  }
  {
    Canvas c(337, 200);
    PaperDialog(c, 12);
    ValueField(c.Cr(), 107, 118, 104);
    ValueField(c.Cr(), 230, 118, 104);
    WritePicture(out, "images/mainmenu/statistic_menuparts/statistic_menu_survival", c);
  }
  WriteButtonSet(out, "images/mainmenu/statistic_menuparts/button_ok", 130, 38, ButtonMaterial::Paper, "OK",
                 20);

  {
    Canvas c(kResultWidth, 340);
    PaperDialog(c, 13);
    PictureFrame(c, 38, 60, kPictureWidth, kPictureHeight);
    WritePicture(out, "images/mainmenu/defeat_menuparts/defeat_menu", c);
  }
  WriteButtonSet(out, "images/mainmenu/defeat_menuparts/button_restart_level", 200, 29, ButtonMaterial::Paper,
                 "Restart level", 16);
  WriteButtonSet(out, "images/mainmenu/defeat_menuparts/button_back_to_map", 200, 29, ButtonMaterial::Paper,
                 "Back to map", 16);

  {
    Canvas c(kResultWidth, 330);
    PaperDialog(c, 14);
    PictureFrame(c, 38, 76, kPictureWidth, kPictureHeight);
    WritePicture(out, "images/mainmenu/win_menuparts/win_menu", c);
  }
  WriteButtonSet(out, "images/mainmenu/win_menuparts/button_next_stage", 200, 38, ButtonMaterial::Paper,
                 "Next stage", 18);

  {
    Canvas c(kResultWidth, 440);
    PaperDialog(c, 15);
    ValueField(c.Cr(), 160, 117, 150);
    MedalSockets(c.Cr());
    WritePicture(out, "images/mainmenu/worldmap_menuparts/level_statistic_menu", c);
  }
  {
    Canvas c(kResultWidth, 330);
    PaperDialog(c, 16);
    PictureFrame(c, 38, 76, kPictureWidth, kPictureHeight);
    WritePicture(out, "images/mainmenu/worldmap_menuparts/level_statistic_menu_monster", c);
  }
  WriteButtonSet(out, "images/mainmenu/worldmap_menuparts/button_statistic_replay", 180, 26,
                 ButtonMaterial::Paper, "Play again", 15);
  WriteButtonSet(out, "images/mainmenu/worldmap_menuparts/button_statistic_back", 180, 26,
                 ButtonMaterial::Paper, "Back", 15);
}

// ---------------------------------------------------------------- options

constexpr int kOptionsWidth = 360;
constexpr int kTrackWidth = 201;  // three cels of 67: left end, middle (repeated), right end
constexpr int kThumbWidth = 28, kThumbHeight = 32;

void OptionsBackground(ContentOutput& out, const std::string& path, int height, bool titled, uint32_t seed) {
  Canvas c(kOptionsWidth, height);
  WoodDialog(c, seed);
  // In a game the dialog writes its own heading at y 65.
  if (titled) WoodTitle(c, "Options", 46);
  cairo_t* cr = c.Cr();
  // Music and effect sliders at (127, 82) and (127, 121), check boxes at
  // (222, 163), (222, 200) and (222, 237): grooves and sockets behind them.
  for (double y : {82.0, 121.0})
    Recess(cr, 121, y + 4, kTrackWidth + 12, kThumbHeight - 8, 10, Hex(0x6A4424));
  for (double y : {163.0, 200.0, 237.0}) Recess(cr, 219, y - 3, 36, 36, 7, Hex(0x6A4424));
  WoodCaption(c, "Music", 112, 104);
  WoodCaption(c, "Sounds", 112, 143);
  WoodCaption(c, "Windowed", 208, 184);
  WoodCaption(c, "Game cursor", 208, 221);
  WoodCaption(c, "Colour symbols", 208, 258);
  WritePicture(out, path, c);
}

void SliderTrack(ContentOutput& out) {
  Canvas c(kTrackWidth, 14);
  cairo_t* cr = c.Cr();
  cairo_new_path(cr);
  RoundedRect(cr, 2, 2, kTrackWidth - 4, 10, 5);
  Gradient::Linear(0, 2, 0, 12, {{0, Hex(0x2A180C)}, {1, Hex(0x5A3A20)}}).FillPreserve(cr);
  SetSource(cr, Hex(0xC89B3C));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  WritePicture(out, "images/mainmenu/options_menuparts/slider", c);
}

// A brass knob carrying a note (music) or a bell (sound effects).
void SliderThumb(ContentOutput& out, const std::string& path, bool music) {
  Canvas c(kThumbWidth, kThumbHeight);
  cairo_t* cr = c.Cr();
  auto shape = [&](cairo_t* k) { RoundedRect(k, 2, 2, kThumbWidth - 6, kThumbHeight - 6, 7); };
  SoftShadow(c, shape, {1.5, 2, 2, 0.45, Hex(0x1E1208)});
  cairo_new_path(cr);
  shape(cr);
  FillMetal(cr, kBrass, music ? 7 : 8);
  Outline(cr, kBrass, 1.6);
  cairo_new_path(cr);
  const Rgb ink = Hex(0x5A2E0A);
  SetSource(cr, ink);
  const double cx = (kThumbWidth - 2) / 2.0, cy = (kThumbHeight - 2) / 2.0;
  if (music) {
    cairo_save(cr);
    cairo_translate(cr, cx - 3, cy + 5);
    cairo_scale(cr, 1.25, 1.0);
    cairo_arc(cr, 0, 0, 3, 0, kTau);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, cx, cy - 8, 1.8, 13);
    cairo_fill(cr);
    cairo_move_to(cr, cx + 1.8, cy - 8);
    cairo_curve_to(cr, cx + 6, cy - 6, cx + 6, cy - 3, cx + 4, cy - 1);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  } else {
    cairo_move_to(cr, cx - 6, cy + 4);
    cairo_curve_to(cr, cx - 5, cy - 2, cx - 5, cy - 8, cx, cy - 8);
    cairo_curve_to(cr, cx + 5, cy - 8, cx + 5, cy - 2, cx + 6, cy + 4);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy + 6, 2, 0, kTau);
    cairo_fill(cr);
  }
  WritePicture(out, path, c);
}

void Checkboxes(ContentOutput& out) {
  for (bool checked : {false, true}) {
    Canvas c(30, 30);
    cairo_t* cr = c.Cr();
    auto shape = [&](cairo_t* k) { RoundedRect(k, 2, 2, 24, 24, 5); };
    SoftShadow(c, shape, {1.5, 2, 2, 0.4, Hex(0x1E1208)});
    cairo_new_path(cr);
    shape(cr);
    Gradient::Linear(2, 2, 26, 26, {{0, Hex(0xF4E4BE)}, {1, Hex(0xD2AE72)}}).FillPreserve(cr);
    Outline(cr, Hex(0xB07A3A), 2);
    cairo_new_path(cr);
    if (checked) {
      TickMark(cr, 7, 14, 12, 20, 24, 4, 3.4, Hex(0x6AC83A), Hex(0x1C4A14));
    }
    WritePicture(out, std::string("images/mainmenu/options_menuparts/checkbox_") + (checked ? "on" : "off"),
                 c);
  }
}

void WriteOptions(ContentOutput& out) {
  const std::string dir = "images/mainmenu/options_menuparts/";
  // Heights leave the buttons below the check boxes: the close button sits at
  // h - 110 (menu), h - 80 (map) or h - 67 (game), the others above it.
  OptionsBackground(out, dir + "options_menu", 387, true, 21);
  OptionsBackground(out, dir + "options_map_menu", 407, true, 22);
  OptionsBackground(out, dir + "options_game_menu", 477, false, 23);
  SliderTrack(out);
  SliderThumb(out, dir + "music_tick", true);
  SliderThumb(out, dir + "sound_tick", false);
  Checkboxes(out);
  const struct {
    const char* name;
    const char* label;
  } buttons[] = {
      {"button_ok", "OK"},           {"button_back", "Back to game"}, {"button_inmenu", "Main menu"},
      {"button_restart", "Restart"}, {"button_inmap", "World map"},   {"button_stop", "End game"}};
  for (const auto& b : buttons) {
    const bool close = std::string(b.name) == "button_ok" || std::string(b.name) == "button_back";
    WriteButtonSet(out, dir + b.name, 200, close ? 38 : 36, ButtonMaterial::Stone, b.label, 18);
  }
}

// ---------------------------------------------------------------- profiles

void WriteProfileDialogs(ContentOutput& out) {
  const std::string dir = "images/mainmenu/profile_menuparts/";
  {
    // The list at (23, 65, 221 x 168), the scroll bar at (w - 41, 81) 134
    // high, the arrows at (w - 51, 55) and (w - 51, 214).
    Canvas c(300, 330);
    WoodDialog(c, 31);
    cairo_t* cr = c.Cr();
    PaperSheet(c, 21, 63, 225, 172, 33);
    Recess(cr, 256, 79, 26, 138, 8, Hex(0x6A4424));
    WritePicture(out, dir + "change_player", c);
  }
  {
    Canvas c(221, 22);
    cairo_t* cr = c.Cr();
    cairo_new_path(cr);
    RoundedRect(cr, 1, 1, 219, 20, 6);
    Gradient::Linear(0, 1, 0, 21, {{0, Hex(0x8AD05A), 0.85}, {1, Hex(0x3E8A2E), 0.85}}).FillPreserve(cr);
    Outline(cr, Hex(0x3E8A2E), 1.4);
    WritePicture(out, dir + "select_line", c);
  }
  {
    // The scroll thumb: the bar is drawn only as this picture.
    Canvas c(20, 30);
    DrawButton(c, ButtonMaterial::Wood, ButtonState::Normal, "", 0, 34);
    WritePicture(out, dir + "slider", c);
  }
  WriteArrowButtonSet(out, dir + "arrow_up", 30, 26, ButtonMaterial::Stone, ArrowDirection::Up);
  WriteArrowButtonSet(out, dir + "arrow_down", 30, 26, ButtonMaterial::Stone, ArrowDirection::Down);
  WriteButtonSet(out, dir + "button_new_player", 88, 36, ButtonMaterial::Stone, "New", 17);
  WriteButtonSet(out, dir + "button_delete_player", 88, 36, ButtonMaterial::Stone, "Delete", 17);
  WriteButtonSet(out, dir + "button_ok", 110, 36, ButtonMaterial::Stone, "OK", 18, true);
  WriteButtonSet(out, dir + "button_cancel", 110, 36, ButtonMaterial::Stone, "Cancel", 17, true);

  {
    // The name entry at y 98 (25 high), centred; the game writes its prompt at y 83.
    Canvas c(360, 180);
    WoodDialog(c, 35);
    WoodTitle(c, "New player", 48);
    Recess(c.Cr(), 40, 93, 280, 32, 8, Hex(0x6A4424));
    WritePicture(out, dir + "new_player", c);
  }
  {
    Canvas c(320, 220);
    PaperDialog(c, 36);
    DrawLabel(c, "Delete player", 160, 52, InkLabel(22), 260);
    WritePicture(out, dir + "delete_player", c);
  }
  WriteButtonSet(out, dir + "button_yes", 100, 36, ButtonMaterial::Paper, "Yes", 18);
  WriteButtonSet(out, dir + "button_no", 100, 36, ButtonMaterial::Paper, "No", 18);
}

// ---------------------------------------------------------------- credits and book

void WriteCredits(ContentOutput& out) {
  // The credits scroll through (172, 17, 480 x 505), centred on x 412; the
  // wooden strip on the left carries the title.
  Canvas c(680, 580);
  cairo_t* cr = c.Cr();
  WoodBoard(c, 4, 4, 668, 568, 18, 51);
  PaperSheet(c, 164, 12, 496, 516, 52);
  cairo_new_path(cr);
  cairo_move_to(cr, 84, 110);
  cairo_line_to(cr, 84, 520);
  SetSource(cr, Hex(0x2E5A1E));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 0; i < 9; ++i) {
    const double y = 140 + i * 44;
    Leaf(cr, 84, y, kTau / 2 + 0.5 + (i % 2) * 0.4, 46, {i % 2 ? Hex(0x4E9A2E) : Hex(0x3E8A2E), 0.43});
    Leaf(cr, 84, y, -0.5 - (i % 2) * 0.4, 46, {i % 2 ? Hex(0x3E8A2E) : Hex(0x5AA83A), 0.43});
  }
  DrawLabel(c, "Credits", 84, 70, GoldTitle(24), 140);
  WritePicture(out, "images/mainmenu/credits_menuparts/credits", c);
  WriteButtonSet(out, "images/mainmenu/credits_menuparts/button_ok", 140, 40, ButtonMaterial::Paper, "OK",
                 20);
}

constexpr int kBookWidth = 560, kBookHeight = 420;
constexpr double kCoverTop = 44;  // the bookmarks show above this line

void BookBody(const Canvas& c, bool withShadow) {
  cairo_t* cr = c.Cr();
  auto cover = [&](cairo_t* k) {
    RoundedRect(k, 6, kCoverTop, kBookWidth - 14, kBookHeight - kCoverTop - 8, 14);
  };
  if (withShadow) SoftShadow(c, cover, {3, 4, 5, 0.5, Hex(0x1E1208)});
  cairo_new_path(cr);
  cover(cr);
  const Rgb leather = Hex(0x7A2E1E);
  Gradient::Linear(0, kCoverTop, 0, kBookHeight, {{0, Lighter(leather, 0.15)}, {1, Darker(leather, 0.2)}})
      .FillPreserve(cr);
  LightFromTopLeft(cr, 0.25, 0.3);
  Outline(cr, leather, 2.2);
  cairo_new_path(cr);
  // Two pages, bulging a little towards the gutter.
  for (int side = 0; side < 2; ++side) {
    const double x0 = side == 0 ? 22 : kBookWidth / 2.0 + 2,
                 x1 = side == 0 ? kBookWidth / 2.0 - 2 : kBookWidth - 24;
    const double top = kCoverTop + 12, bottom = kBookHeight - 22;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, top + (side == 0 ? 4 : 0));
    cairo_curve_to(cr, (x0 + x1) / 2, top - 4, (x0 + x1) / 2, top - 4, x1, top + (side == 0 ? 0 : 4));
    cairo_line_to(cr, x1, bottom + (side == 0 ? 0 : 4));
    cairo_curve_to(cr, (x0 + x1) / 2, bottom - 4, (x0 + x1) / 2, bottom - 4, x0,
                   bottom + (side == 0 ? 4 : 0));
    cairo_close_path(cr);
    Gradient::Linear(x0, 0, x1, 0,
                     {{0, side == 0 ? Hex(0xE8D2A0) : Hex(0xC8A870)},
                      {0.12, Hex(0xF6E8C6)},
                      {0.88, Hex(0xF6E8C6)},
                      {1, side == 0 ? Hex(0xC8A870) : Hex(0xE8D2A0)}})
        .FillPreserve(cr);
    SetSource(cr, Hex(0x9A7040));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
}

void BookmarkSet(ContentOutput& out, const std::string& path, Rgb colour, const char* label) {
  for (bool over : {false, true}) {
    Canvas c(86, 90);
    cairo_t* cr = c.Cr();
    auto shape = [&](cairo_t* k) {
      cairo_new_sub_path(k);
      cairo_move_to(k, 4, 8);
      cairo_curve_to(k, 4, 2, 8, 2, 12, 2);
      cairo_line_to(k, 72, 2);
      cairo_curve_to(k, 76, 2, 80, 2, 80, 8);
      cairo_line_to(k, 80, 86);
      cairo_line_to(k, 4, 86);
      cairo_close_path(k);
    };
    SoftShadow(c, shape, {1.5, 2, 2, 0.4, Hex(0x1E1208)});
    cairo_new_path(cr);
    shape(cr);
    const Rgb fill = over ? Lighter(colour, 0.2) : colour;
    SetSource(cr, fill);
    cairo_fill_preserve(cr);
    LightFromTopLeft(cr, 0.3, 0.2);
    Outline(cr, colour, 1.8);
    cairo_new_path(cr);
    LabelStyle text;
    text.size = 14;
    if (over) {
      text.top = Hex(0xFFFFF0);
      text.bottom = Hex(0xFFE070);
    }
    // Low enough on the tab to show even when it hangs down behind the cover.
    DrawLabel(c, label, 42, 17, text, 70);
    WritePicture(out, path + (over ? "_over" : ""), c);
  }
}

void BookArrowSet(ContentOutput& out, const std::string& path, bool right) {
  for (const auto& [state, suffix] : kButtonLooks) {
    Canvas c(60, 60);
    cairo_t* cr = c.Cr();
    const double shift = state == ButtonState::Down ? 1 : 0;
    const double cx = 29 + shift, cy = 29 + shift;
    const double dir = right ? 1 : -1;
    auto shape = [&](cairo_t* k) {
      cairo_new_sub_path(k);
      cairo_move_to(k, cx + dir * 24, cy);
      cairo_line_to(k, cx - dir * 2, cy - 22);
      cairo_line_to(k, cx - dir * 2, cy - 10);
      cairo_line_to(k, cx - dir * 22, cy - 10);
      cairo_line_to(k, cx - dir * 22, cy + 10);
      cairo_line_to(k, cx - dir * 2, cy + 10);
      cairo_line_to(k, cx - dir * 2, cy + 22);
      cairo_close_path(k);
    };
    if (state != ButtonState::Down) SoftShadow(c, shape, {2, 3, 3, 0.45, Hex(0x1E1208)});
    cairo_new_path(cr);
    shape(cr);
    Rgb gold = kGoldMetal;
    if (state == ButtonState::Over) gold = Lighter(gold, 0.3);
    if (state == ButtonState::Down) gold = Darker(gold, 0.15);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillShape(cr, gold, 2.2);
    WritePicture(out, path + suffix, c);
  }
}

void WriteBook(ContentOutput& out) {
  const std::string dir = "images/mainmenu/book_menuparts/";
  {
    Canvas c(kBookWidth, kBookHeight);
    BookBody(c, true);
    WritePicture(out, dir + "book", c);
  }
  {
    // The same body over the bookmarks, so only their tops stick out above
    // the cover; the pages are drawn over it.
    Canvas c(kBookWidth, kBookHeight);
    BookBody(c, false);
    WritePicture(out, dir + "book_top", c);
  }
  BookmarkSet(out, dir + "bookmark_spells", Hex(0x5A3AB8), "Spells");
  BookmarkSet(out, dir + "bookmark_elements", Hex(0x2E86C8), "Awards");
  BookmarkSet(out, dir + "bookmark_close", Hex(0xC8302A), "Close");
  BookArrowSet(out, dir + "book_left_arrow", false);
  BookArrowSet(out, dir + "book_right_arrow", true);
}

}  // namespace

int main(int argc, char** argv) {
  return RunGenerator(argc, argv, [](ContentOutput& out) {
    WriteResultDialogs(out);
    WriteOptions(out);
    WriteProfileDialogs(out);
    WriteCredits(out);
    WriteBook(out);
  });
}
