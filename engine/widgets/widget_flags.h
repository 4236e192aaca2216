// Widget flags, their modification along the tree, and the flags that differ
// above and below the modal widget.
#pragma once

namespace vantor {

inline constexpr int WIDGETFLAG_UPDATE = 1;      // receives Update
inline constexpr int WIDGETFLAG_MARK_DIRTY = 2;  // marked dirty every tick
inline constexpr int WIDGETFLAG_DRAW = 4;        // drawn
inline constexpr int WIDGETFLAG_CLIP = 8;        // drawing clipped to the widget
inline constexpr int WIDGETFLAG_ALLOW_MOUSE = 16;
inline constexpr int WIDGETFLAG_ALLOW_FOCUS = 32;

struct FlagsMod final {
  int mAddFlags = 0;
  int mRemoveFlags = 0;

  constexpr bool operator==(const FlagsMod&) const = default;
};

constexpr int GetModFlags(int flags, const FlagsMod& mod) {
  return (flags | mod.mAddFlags) & ~mod.mRemoveFlags;
}

// Passed down the tree during update and drawing. Everything met in the walk
// from the modal widget on is "over" it; the rest is under it.
struct ModalFlags final {
  int mOverFlags = 0;
  int mUnderFlags = 0;
  bool mIsOver = false;

  int GetFlags() const { return mIsOver ? mOverFlags : mUnderFlags; }
};

// Applies a widget's modification to both flag sets for one scope. The
// over/under switch is not restored: it stays on for the rest of the walk.
class AutoModalFlags final {
 public:
  AutoModalFlags(ModalFlags* flags, const FlagsMod& mod)
      : mFlags(flags), mOldOver(flags->mOverFlags), mOldUnder(flags->mUnderFlags) {
    flags->mOverFlags = GetModFlags(flags->mOverFlags, mod);
    flags->mUnderFlags = GetModFlags(flags->mUnderFlags, mod);
  }
  ~AutoModalFlags() {
    mFlags->mOverFlags = mOldOver;
    mFlags->mUnderFlags = mOldUnder;
  }
  AutoModalFlags(const AutoModalFlags&) = delete;
  AutoModalFlags& operator=(const AutoModalFlags&) = delete;

 private:
  ModalFlags* mFlags;
  int mOldOver;
  int mOldUnder;
};

}  // namespace vantor
