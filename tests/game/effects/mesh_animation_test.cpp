/*
 * Checks how CMeshAnimation plays a small keyframe text file written into a temporary folder, with
 * time moved on only by calls to Update. The tests cover when keyframes are held and blended,
 * reuse of a file already read when its path is spelled with other separators, the empty mesh a
 * missing file gives, stored speeds that must not push play time out of range, and colour plus
 * textured drawing of the triangles. The fixture's TempDir gives each test its own folder, and Run
 * stands in for the passing of time.
 */
#include "game/effects/mesh_animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/graphics/graphics.h"
#include "tests/support/image_helpers.h"
#include "tests/support/temp_dir.h"

namespace zorvik {
namespace {

// Three keyframes at one a second with alphas 0, 0.5 and 1; one triangle
// whose first corner sits at x = 0, 512 and 256 pixels in turn.
constexpr const char* kThreeKeyframes =
    "2\n1\n"
    "0 0 0 1 1 0\n0 0 0 1 1 0.5\n0 0 0 1 1 1\n"
    "1\n"
    "0 0\n1 0\n0 1\n"
    "0 0.5\n0.5 0.5\n0 1\n"
    "0.5 0.5\n0.5 0.5\n0 1\n"
    "0.25 0.5\n0.5 0.5\n0 1\n";

class MeshAnimationTest : public ::testing::Test {
 protected:
  // Advances the animation by calling Update once per tick, so a tick count of zero or less leaves
  // it where it is.
  static void Run(CMeshAnimation& mesh, int ticks) {
    for (int i = 0; i < ticks; ++i) mesh.Update();
  }

  zorvik_test::TempDir mFolder;
};

TEST_F(MeshAnimationTest, HoldsTheFirstKeyframeOnceThenBlendsEachIntoTheNextAndWrapsToTheFirst) {
  CMeshAnimation mesh(mFolder.Write("three.anm", kThreeKeyframes));
  ASSERT_EQ(mesh.GetTriangleCount(), 1);
  mesh.SetPosition(10, 20);
  struct Case {
    int mTick;
    float mX;  // of the first corner, with the offset
    float mAlpha;
  };
  // Per the expected values, each keyframe span is 100 ticks, and the first keyframe is held
  // before blending starts. Tick 150 is halfway from x 0 to 512, giving 256 with alpha 0.25. Tick
  // 250 is halfway from 512 to 256, giving 384 with alpha 0.75. Tick 350 is halfway from 256 back
  // to 0, giving 128 with alpha 0.5, which shows the wrap. Tick 450 blends 0 to 512 again, so the
  // hold is not repeated.
  const Case cases[] = {
      {50, 10, 0},           {99, 10, 0},           {150, 10 + 256, 0.25f}, {250, 10 + 384, 0.75f},
      {350, 10 + 128, 0.5f}, {450, 10 + 256, 0.25f}};
  int tick = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mTick);
    // Runs only the ticks since the previous case, so the animation advances cumulatively and the
    // cases must stay in rising tick order.
    Run(mesh, c.mTick - tick);
    tick = c.mTick;
    EXPECT_NEAR(mesh.GetTriangles()[0][0].x, c.mX, 0.5f);
    // The first corner's y is the same in every keyframe, so with the offset of 20 it must not
    // move at any tick.
    EXPECT_NEAR(mesh.GetTriangles()[0][0].y, 20 + 384, 0.01f);
    EXPECT_NEAR(mesh.CurrentAlpha(), c.mAlpha, 0.01f);
  }
  // Texture coordinates are compared exactly, not within a tolerance, so blending must leave them
  // as read from the file.
  EXPECT_EQ(mesh.GetTriangles()[0][1].u, 1.0f);
  EXPECT_EQ(mesh.GetTriangles()[0][2].v, 1.0f);
}

TEST_F(MeshAnimationTest, AFileIsParsedOnceWhateverItsSeparators) {
  std::string path = mFolder.Write("shared.anm", kThreeKeyframes);
  CMeshAnimation first(path);
  // Overwrites the file with a different mesh; the second animation still finds one triangle, so
  // it reuses what the first one parsed.
  mFolder.Write("shared.anm", "0\n1\n0 0\n");  // no longer read
  std::string backslashed = path;
  // Turning every '/' into '\\' must still give the same file name as the first animation, so both
  // spellings reach the same parsed data.
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
  CMeshAnimation second(backslashed);
  EXPECT_EQ(second.GetFileName(), first.GetFileName());
  EXPECT_EQ(second.GetTriangleCount(), 1);
}

TEST_F(MeshAnimationTest, AMissingFilePlaysAndDrawsNothing) {
  CMeshAnimation mesh(mFolder.Path("missing.anm"));
  Run(mesh, 100);
  mesh.SetColor(vantor::Color(1, 2, 3));
  EXPECT_EQ(mesh.GetTriangleCount(), 0);
  EXPECT_EQ(mesh.GetTriangles(), nullptr);
  // With nothing loaded, updating and colouring leave no triangles, a null array and an alpha of
  // 1.
  EXPECT_EQ(mesh.CurrentAlpha(), 1.0f);

  // Once the file is there, the next animation of that name reads it.
  mFolder.Write("missing.anm", kThreeKeyframes);
  // A failed load is not remembered: a new animation of the same path reads the file once it
  // exists.
  EXPECT_EQ(CMeshAnimation(mFolder.Path("missing.anm")).GetTriangleCount(), 1);
}

TEST_F(MeshAnimationTest, AnyStoredSpeedKeepsThePlayTimeWithinTheKeyframes) {
  const char* speeds[] = {"-1", "1e30", "nan", "-inf"};
  for (const char* speed : speeds) {
    SCOPED_TRACE(speed);
    std::string text = kThreeKeyframes;
    // Replaces the first "\n1\n", which is the second line of the file, so each case changes only
    // the stored speed.
    text.replace(text.find("\n1\n"), 3, std::string("\n") + speed + "\n");
    CMeshAnimation mesh(mFolder.Write(std::string("speed_") + speed + ".anm", text));
    // After three ticks, a negative, huge, NaN or negative infinite speed must still give a finite
    // corner and an alpha within 0 to 1.
    Run(mesh, 3);
    EXPECT_TRUE(std::isfinite(mesh.GetTriangles()[0][0].x));
    EXPECT_GE(mesh.CurrentAlpha(), 0.0f);
    EXPECT_LE(mesh.CurrentAlpha(), 1.0f);
  }
}

TEST_F(MeshAnimationTest, ColourReachesEveryCornerAndTheMeshDrawsWithItsTexture) {
  // A quad over pixels (0, 0) to (16, 24), two triangles, one keyframe.
  CMeshAnimation mesh(mFolder.Write("quad.anm",
                                    "0\n1\n0 0\n2\n"
                                    "0 0\n1 0\n0 1\n1 0\n1 1\n0 1\n"
                                    "0 0\n0.015625 0\n0 0.03125\n0.015625 0\n0.015625 0.03125\n0 0.03125\n"));
  // With the offset of 4 the quad covers x 4 to 20 and y 4 to 28, so (10, 15) lies inside it, (22,
  // 15) lies to its right and (10, 30) lies below it.
  mesh.SetPosition(4, 4);
  mesh.Update();
  // Colour with alpha 128 packs as 0x80FFFFFF, alpha in the top byte, and must reach all three
  // corners of both triangles.
  mesh.SetColor(vantor::Color(255, 255, 255, 128));
  for (int k = 0; k < 2; ++k) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(mesh.GetTriangles()[k][i].color, 0x80FFFFFFu);
  }
  // Back to white, so the pixel checked inside the quad is expected to be exactly the texture's
  // red.
  mesh.SetColor(vantor::Color::White);

  auto texture = zorvik_test::MakeFilledImage(8, 8, 0xFFFF0000u);
  auto target = zorvik_test::MakeFilledImage(32, 32, 0xFF000000u);
  vantor::Graphics g(target.get());
  g.DrawTrianglesTex(texture.get(), mesh.GetTriangles(), mesh.GetTriangleCount());
  EXPECT_EQ(zorvik_test::PixelAt(*target, 10, 15), 0xFFFF0000u);
  EXPECT_EQ(zorvik_test::PixelAt(*target, 22, 15), 0xFF000000u);
  EXPECT_EQ(zorvik_test::PixelAt(*target, 10, 30), 0xFF000000u);
}

}  // namespace
}  // namespace zorvik
