// The ".anm" reader against hand-written files that exercise its line and
// token rules, and against every mesh animation the build ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/effects/mesh_animation_file.h"

namespace zorvik {
namespace {

TEST(MeshAnimationFile, ReadsCountsKeyframesAndPointsInOrder) {
  const CMeshAnimationData data = ParseMeshAnimation(
      "1\n"
      "12.5\n"
      "0 0 0 1 1 0.25\n"
      "0 0 0 1 1 0.75\n"
      "1\n"
      "0 0\n1 0\n0 1\n"
      "0.1 0.2\n0.3 0.2\n0.1 0.4\n"
      "0.5 0.6\n0.7 0.6\n0.5 0.8\n");
  EXPECT_FLOAT_EQ(data.mSpeed, 12.5f);
  ASSERT_EQ(data.mKeyframes.size(), 2u);
  EXPECT_FLOAT_EQ(data.mKeyframes[0].mAlpha, 0.25f);
  EXPECT_FLOAT_EQ(data.mKeyframes[1].mAlpha, 0.75f);
  ASSERT_EQ(data.mTriangleCount, 1);
  ASSERT_EQ(data.mTexturePoints.size(), 3u);
  EXPECT_FLOAT_EQ(data.mTexturePoints[1].mX, 1.0f);
  EXPECT_FLOAT_EQ(data.mTexturePoints[2].mY, 1.0f);
  ASSERT_EQ(data.mKeyframes[1].mPoints.size(), 3u);
  EXPECT_FLOAT_EQ(data.mKeyframes[0].mPoints[2].mY, 0.4f);
  EXPECT_FLOAT_EQ(data.mKeyframes[1].mPoints[1].mX, 0.7f);
}

TEST(MeshAnimationFile, CarriageReturnsTabsAndEmptyLinesAreLineNoise) {
  const CMeshAnimationData data = ParseMeshAnimation(
      "0\r\n\r\n2\r\n\n0\t0 0 1 1 0.5\r\n1\r\n0\t1\r\n1  0\r\n0.5 0.5\r\n\n0.25 0.5\r\n0.5 0.25\r\n1 1");
  EXPECT_FLOAT_EQ(data.mSpeed, 2.0f);
  ASSERT_EQ(data.mKeyframes.size(), 1u);
  EXPECT_FLOAT_EQ(data.mKeyframes[0].mAlpha, 0.5f);  // the tab separates like spaces
  ASSERT_EQ(data.mTriangleCount, 1);
  EXPECT_FLOAT_EQ(data.mTexturePoints[0].mY, 1.0f);
  EXPECT_FLOAT_EQ(data.mTexturePoints[1].mX, 1.0f);         // a run of spaces is one separator
  EXPECT_FLOAT_EQ(data.mKeyframes[0].mPoints[2].mX, 1.0f);  // the last line needs no line feed
}

TEST(MeshAnimationFile, KeyframeLineTakesOnlyWhatItsTokenCountAllows) {
  struct Case {
    const char* line;
    float x, y, angle, scaleX, scaleY, alpha;
  };
  const Case cases[] = {
      {"7", 0, 0, 0, 1, 1, 1},                  // one token: nothing taken
      {"7 8", 7, 8, 0, 1, 1, 1},                // position
      {"7 8 90", 7, 8, 270, 1, 1, 1},           // angle negated into 0..360
      {"7 8 -450 2", 7, 8, 90, 1, 1, 1},        // four tokens: no scale yet
      {"7 8 0 2 3", 7, 8, 0, 2, 3, 1},          // scale, default alpha
      {"7 8 0 2 3 0.5", 7, 8, 0, 2, 3, 0.5f},   // alpha needs the sixth token
      {" 7 8 0 2 3 0.5", 0, 7, 352, 0, 2, 3},   // a leading space shifts every token
      {"x y z 1 1 0.5e", 0, 0, 0, 1, 1, 0.5f},  // atof: leading number or 0
  };
  for (const Case& c : cases) {
    const std::string text = std::string("0\n1\n") + c.line + "\n";
    const CMeshAnimationData data = ParseMeshAnimation(text);
    ASSERT_EQ(data.mKeyframes.size(), 1u) << c.line;
    const CMeshKeyframe& k = data.mKeyframes[0];
    EXPECT_FLOAT_EQ(k.mX, c.x) << c.line;
    EXPECT_FLOAT_EQ(k.mY, c.y) << c.line;
    EXPECT_FLOAT_EQ(k.mAngle, c.angle) << c.line;
    EXPECT_FLOAT_EQ(k.mScaleX, c.scaleX) << c.line;
    EXPECT_FLOAT_EQ(k.mScaleY, c.scaleY) << c.line;
    EXPECT_FLOAT_EQ(k.mAlpha, c.alpha) << c.line;
  }
}

TEST(MeshAnimationFile, PointLineWithoutExactlyTwoTokensIsOrigin) {
  const CMeshAnimationData data = ParseMeshAnimation(
      "0\n1\n0 0 0 1 1 1\n1\n"
      "0.5\n0.5 0.5 0.5\n 0.5\n"  // one token, three tokens, an empty first token and one number
      "0.1 0.2\n0.3 0.4\n0.5 0.6\n");
  ASSERT_EQ(data.mTriangleCount, 1);
  for (int i : {0, 1}) {
    EXPECT_EQ(data.mTexturePoints[i].mX, 0.0f);
    EXPECT_EQ(data.mTexturePoints[i].mY, 0.0f);
  }
  // The leading space makes two tokens, the first of them empty.
  EXPECT_EQ(data.mTexturePoints[2].mX, 0.0f);
  EXPECT_FLOAT_EQ(data.mTexturePoints[2].mY, 0.5f);
  EXPECT_FLOAT_EQ(data.mKeyframes[0].mPoints[2].mY, 0.6f);
}

TEST(MeshAnimationFile, MissingTriangleLineGivesKeyframesWithoutTriangles) {
  const CMeshAnimationData data = ParseMeshAnimation("2\n5\n0 0 0 1 1 0.1\n0 0 0 1 1 0.2\n0 0 0 1 1 0.3\n");
  EXPECT_EQ(data.mKeyframes.size(), 3u);
  EXPECT_EQ(data.mTriangleCount, 0);
  EXPECT_TRUE(data.mTexturePoints.empty());
  EXPECT_TRUE(data.mKeyframes[2].mPoints.empty());
  EXPECT_FLOAT_EQ(data.mKeyframes[2].mAlpha, 0.3f);
}

TEST(MeshAnimationFile, DamagedCountsNeverOutgrowTheFile) {
  // A header promising two billion keyframes or triangles must not allocate
  // them; what the lines can describe is read, the rest does not exist.
  const CMeshAnimationData keyframes = ParseMeshAnimation("2000000000\n1\n0 0 0 1 1 1\n");
  EXPECT_LE(keyframes.mKeyframes.size(), 1u);
  const CMeshAnimationData triangles =
      ParseMeshAnimation("0\n1\n0 0 0 1 1 1\n2000000000\n0 0\n1 0\n0 1\n0 0\n1 0\n0 1\n");
  EXPECT_EQ(triangles.mTriangleCount, 1);
  EXPECT_EQ(ParseMeshAnimation("-5\n1\n").mKeyframes.size(), 0u);
  EXPECT_EQ(ParseMeshAnimation("").mKeyframes.size(), 0u);
}

TEST(MeshAnimationFile, MissingFileGivesNothing) {
  EXPECT_FALSE(LoadMeshAnimationFile("no/such/animation.anm").has_value());
}

// Every shipped animation, at the offset its screen plays it: a mesh with
// texture points inside the texture, vertices on the screen, alphas in range,
// and motion that is gentle from each keyframe to the next, including the
// step from the last keyframe back to the first.
TEST(MeshAnimationFile, ShippedAnimationsLoopGentlyOnScreen) {
  const char* runtime = std::getenv("ZORVIK_RUNTIME_DIR");
  ASSERT_NE(runtime, nullptr);
  struct Shipped {
    const char* name;
    float offsetX, offsetY;
  };
  const Shipped shipped[] = {
      {"images/mainmenu/loading_screen/game_name.anm", 400, 170},
      {"images/mainmenu/main_menuparts/animated_elements/liana.anm", 437, 112},
      {"images/mainmenu/main_menuparts/animated_elements/small_liana.anm", 756, 154},
      {"images/mainmenu/main_menuparts/animated_elements/grass.anm", 80, 525},
      {"images/mainmenu/main_menuparts/animated_elements/leaves.anm", 174, 30},
      {"images/mainmenu/story_menuparts/stoty_pic_03_curtain.anm", 381, 287},
  };
  for (const Shipped& s : shipped) {
    SCOPED_TRACE(s.name);
    // The game names the files with "\\" separators.
    std::string name = (std::filesystem::path(runtime) / s.name).string();
    std::replace(name.begin(), name.end(), '/', '\\');
    const std::optional<CMeshAnimationData> data = LoadMeshAnimationFile(name);
    ASSERT_TRUE(data.has_value());
    ASSERT_GE(data->mKeyframes.size(), 2u);
    ASSERT_GT(data->mTriangleCount, 0);
    EXPECT_GT(data->mSpeed, 0.0f);
    EXPECT_LE(data->mSpeed, 50.0f);
    for (const CMeshPoint& uv : data->mTexturePoints) {
      EXPECT_TRUE(uv.mX >= 0 && uv.mX <= 1 && uv.mY >= 0 && uv.mY <= 1) << uv.mX << ", " << uv.mY;
    }

    float largestStep = 0.0f;
    const size_t count = data->mKeyframes.size();
    for (size_t k = 0; k < count; ++k) {
      const CMeshKeyframe& from = data->mKeyframes[k];
      const CMeshKeyframe& to = data->mKeyframes[(k + 1) % count];
      EXPECT_GE(from.mAlpha, 0.0f);
      EXPECT_LE(from.mAlpha, 1.0f);
      EXPECT_LE(std::abs(to.mAlpha - from.mAlpha), 0.25f);
      ASSERT_EQ(from.mPoints.size(), data->mTexturePoints.size());
      for (size_t i = 0; i < from.mPoints.size(); ++i) {
        const float x = from.mPoints[i].mX * 1024 + s.offsetX, y = from.mPoints[i].mY * 768 + s.offsetY;
        EXPECT_TRUE(x >= -50 && x <= 850 && y >= -50 && y <= 650)
            << "keyframe " << k << ": " << x << ", " << y;
        const float dx = (to.mPoints[i].mX - from.mPoints[i].mX) * 1024;
        const float dy = (to.mPoints[i].mY - from.mPoints[i].mY) * 768;
        largestStep = std::max(largestStep, std::hypot(dx, dy));
      }
    }
    EXPECT_GT(largestStep, 0.3f) << "the mesh does not move";
    EXPECT_LT(largestStep, 8.0f) << "a keyframe jumps";
  }
}

}  // namespace
}  // namespace zorvik
