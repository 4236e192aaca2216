// The ".anm" mesh animation files: a textured triangle mesh whose vertices move
// between keyframes. This is the reading side; playback blends the keyframes.
//
// The text is read line by line (a line feed ends a line, carriage returns are
// dropped, a tab counts as four spaces, empty lines are skipped) and each line
// is split at runs of spaces, a leading space giving an empty first token.
// Numbers are read as atoi and atof read them. In order:
//   N                      the animation has N + 1 keyframes
//   speed                  keyframes per second
//   one line per keyframe  x y angle scaleX scaleY alpha (only the alpha is used)
//   T                      triangle count; without this line there are no triangles
//   3T lines "u v"         texture points, fractions of the texture size
//   3T lines "x y" for each keyframe in turn: vertex points in units of a
//                          1024 x 768 reference screen
// A point line without exactly two tokens reads as (0, 0).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

struct CMeshPoint {
  float mX = 0.0f;
  float mY = 0.0f;
};

struct CMeshKeyframe {
  // Kept as read, but only the alpha affects drawing.
  float mX = 0.0f;
  float mY = 0.0f;
  float mAngle = 0.0f;  // negated and brought into 0..360
  float mScaleX = 1.0f;
  float mScaleY = 1.0f;
  float mAlpha = 1.0f;
  std::vector<CMeshPoint> mPoints;  // 3 x triangle count
};

struct CMeshAnimationData {
  float mSpeed = 0.0f;  // keyframes per second
  std::vector<CMeshKeyframe> mKeyframes;
  int mTriangleCount = 0;
  std::vector<CMeshPoint> mTexturePoints;  // 3 x triangle count
};

CMeshAnimationData ParseMeshAnimation(std::string_view text);

// Reads and parses a file by its game name; "\\" separators are accepted as
// "/". No value when the file cannot be opened.
std::optional<CMeshAnimationData> LoadMeshAnimationFile(const std::string& name);

}  // namespace zorvik
