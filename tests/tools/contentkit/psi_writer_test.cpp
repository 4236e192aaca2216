// The content tool's ".psi" writer against the game's reader: every field and
// record comes back where the game looks for it.
#include <gtest/gtest.h>

#include "game/effects/particle_definition.h"
#include "tools/contentkit/psi_writer.h"

namespace zorvik_tools {
namespace {

TEST(PsiWriter, WhatItWritesTheGameReadsBack) {
  zorvik::ParticleDefinition written;
  float value = 0.5f;
  // Distinct values everywhere, so a field written to a neighbour's offset shows.
  zorvik::psi::ForEachFloatField(written.mInfo, [&](size_t, float& field) { field = value += 0.25f; });
  written.mInfo.mEmission = 321;
  written.mInfo.mRelative = true;
  written.mAdditive = true;
  written.mHasLocation = true;
  written.mLocationX = 4.5f;
  written.mLocationY = -2.0f;
  written.mClipPolygon = {{1, 2}, {3, 4}, {5, -6}};
  written.mPath = {{7, 8}};
  written.mPathTiming = 30;
  written.mPathMode = 1;

  const std::vector<uint8_t> bytes = EncodePsi(written);
  const zorvik::ParticleDefinitionResult read = zorvik::ReadParticleDefinition(bytes);
  ASSERT_TRUE(read.Ok()) << read.mError;
  EXPECT_EQ(bytes[0], 0) << "the sprite slot is written as zero";

  zorvik::ParticleInfo info = read.mDefinition.mInfo;
  EXPECT_EQ(info.mEmission, 321);
  EXPECT_TRUE(info.mRelative);
  value = 0.5f;
  zorvik::psi::ForEachFloatField(info, [&](size_t offset, float& field) {
    EXPECT_FLOAT_EQ(field, value += 0.25f) << "offset " << offset;
  });
  const zorvik::ParticleDefinition& back = read.mDefinition;
  EXPECT_TRUE(back.mAdditive);
  EXPECT_FLOAT_EQ(back.mLocationX, 4.5f);
  EXPECT_FLOAT_EQ(back.mLocationY, -2.0f);
  ASSERT_EQ(back.mClipPolygon.size(), 3u);
  EXPECT_EQ(back.mClipPolygon[2].mY, -6);
  ASSERT_EQ(back.mPath.size(), 1u);
  EXPECT_EQ(back.mPathTiming, 30);
  EXPECT_EQ(back.mPathMode, 1);
}

TEST(PsiWriter, APlainSystemIsTheBlockAndItsAdditiveFlag) {
  zorvik::ParticleDefinition plain;
  EXPECT_EQ(EncodePsi(plain).size(), zorvik::psi::kInfoSize + 2);
}

}  // namespace
}  // namespace zorvik_tools
