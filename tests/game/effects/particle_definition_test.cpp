// Reading ".psi" particle definitions: field offsets, extension records, the
// refusal of damaged input, and every definition the build ships.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/pak/pak_interface.h"
#include "engine/pak/pak_name.h"
#include "game/effects/particle_definition.h"

namespace zorvik {
namespace {

// Builds ".psi" bytes by hand, so the reader is checked against the layout
// rather than against the project's own writer.
class PsiBytes final {
 public:
  // Starts as a zeroed fixed block of psi::kInfoSize bytes; Byte, Int and Float then append
  // extension records after it.
  PsiBytes() : mBytes(psi::kInfoSize, 0) {}

  // IntAt and FloatAt overwrite four bytes inside the existing buffer and never grow it, so the
  // offset plus 4 must not exceed the current size.
  PsiBytes& IntAt(size_t offset, int32_t value) {
    Put(offset, std::bit_cast<uint32_t>(value));
    return *this;
  }
  PsiBytes& FloatAt(size_t offset, float value) {
    Put(offset, std::bit_cast<uint32_t>(value));
    return *this;
  }
  PsiBytes& Byte(uint8_t value) {
    mBytes.push_back(value);
    return *this;
  }
  PsiBytes& Int(int32_t value) {
    // Grows by four zero bytes first, so Put writes within bounds at the new end.
    mBytes.resize(mBytes.size() + 4);
    Put(mBytes.size() - 4, std::bit_cast<uint32_t>(value));
    return *this;
  }
  // Goes through Int with the float's bit pattern, so the stored bytes are exactly the float's
  // bits.
  PsiBytes& Float(float value) { return Int(std::bit_cast<int32_t>(value)); }
  // Truncates to build files that end early; a larger size would pad with zeros.
  PsiBytes& Cut(size_t size) {
    mBytes.resize(size);
    return *this;
  }
  const std::vector<uint8_t>& Bytes() const { return mBytes; }

 private:
  void Put(size_t offset, uint32_t bits) {
    // Least significant byte first.
    for (size_t i = 0; i < 4; ++i) mBytes[offset + i] = uint8_t(bits >> (8 * i));
  }
  std::vector<uint8_t> mBytes;
};

// Every field gets a distinct value, so two swapped offsets cannot both pass.
TEST(ParticleDefinition, ReadsEachFieldFromItsOffset) {
  PsiBytes file;
  file.IntAt(0, 0x12345678);  // the sprite slot is ignored
  file.IntAt(4, 250).FloatAt(8, 1.5f).FloatAt(12, 0.25f).FloatAt(16, 0.75f).FloatAt(20, 0.1f);
  // Little-endian 0x01 puts 1 in byte 28 and zeros in bytes 29 to 31, so mRelative reads true from
  // that byte alone.
  file.FloatAt(24, 3.0f).IntAt(28, 0x01);  // relative byte, then three unused bytes
  file.FloatAt(32, 0.5f).FloatAt(36, 2.0f).FloatAt(40, -1.0f).FloatAt(44, 4.0f);
  file.FloatAt(48, -5.0f).FloatAt(52, 6.0f).FloatAt(56, 7.0f).FloatAt(60, 8.0f);
  file.FloatAt(64, 0.9f).FloatAt(68, 0.2f).FloatAt(72, 0.3f);
  file.FloatAt(76, 1.0f).FloatAt(80, 2.0f).FloatAt(84, 0.4f);
  // Start colour channels at 88 to 100 hold 0.1 to 0.4 and end channels at 104 to 116 hold 0.5 to
  // 0.8; only the first and last channel of each are checked.
  for (int i = 0; i < 4; ++i) file.FloatAt(88 + 4 * i, 0.1f * float(i + 1));
  for (int i = 0; i < 4; ++i) file.FloatAt(104 + 4 * i, 0.5f + 0.1f * float(i));
  file.FloatAt(120, 0.6f).FloatAt(124, 0.7f);

  const ParticleDefinitionResult result = ReadParticleDefinition(file.Bytes());
  ASSERT_TRUE(result.Ok()) << result.mError;
  const ParticleInfo& info = result.mDefinition.mInfo;
  EXPECT_EQ(info.mEmission, 250);
  EXPECT_FLOAT_EQ(info.mLifetime, 1.5f);
  EXPECT_FLOAT_EQ(info.mParticleLifeMin, 0.25f);
  EXPECT_FLOAT_EQ(info.mParticleLifeMax, 0.75f);
  EXPECT_FLOAT_EQ(info.mDirection, 0.1f);
  EXPECT_FLOAT_EQ(info.mSpread, 3.0f);
  EXPECT_TRUE(info.mRelative);
  EXPECT_FLOAT_EQ(info.mSpeedMin, 0.5f);
  EXPECT_FLOAT_EQ(info.mSpeedMax, 2.0f);
  EXPECT_FLOAT_EQ(info.mGravityMin, -1.0f);
  EXPECT_FLOAT_EQ(info.mGravityMax, 4.0f);
  EXPECT_FLOAT_EQ(info.mRadialAccelMin, -5.0f);
  EXPECT_FLOAT_EQ(info.mRadialAccelMax, 6.0f);
  EXPECT_FLOAT_EQ(info.mTangentialAccelMin, 7.0f);
  EXPECT_FLOAT_EQ(info.mTangentialAccelMax, 8.0f);
  EXPECT_FLOAT_EQ(info.mSizeStart, 0.9f);
  EXPECT_FLOAT_EQ(info.mSizeEnd, 0.2f);
  EXPECT_FLOAT_EQ(info.mSizeVariation, 0.3f);
  EXPECT_FLOAT_EQ(info.mSpinStart, 1.0f);
  EXPECT_FLOAT_EQ(info.mSpinEnd, 2.0f);
  EXPECT_FLOAT_EQ(info.mSpinVariation, 0.4f);
  EXPECT_FLOAT_EQ(info.mColorStart[0], 0.1f);
  EXPECT_FLOAT_EQ(info.mColorStart[3], 0.4f);
  EXPECT_FLOAT_EQ(info.mColorEnd[0], 0.5f);
  EXPECT_FLOAT_EQ(info.mColorEnd[3], 0.8f);
  EXPECT_FLOAT_EQ(info.mColorVariation, 0.6f);
  EXPECT_FLOAT_EQ(info.mAlphaVariation, 0.7f);
  // A file that is only the block has no records, so the additive flag stays false and the clip
  // polygon empty.
  EXPECT_FALSE(result.mDefinition.mAdditive);
  EXPECT_TRUE(result.mDefinition.mClipPolygon.empty());
}

TEST(ParticleDefinition, ReadsEveryExtensionRecordAndSkipsUnknownTags) {
  PsiBytes file;
  // Each record is one tag byte followed by its payload; a flag byte of 7, not only 1, must read
  // as additive.
  file.Byte(psi::kTagAdditive).Byte(7);
  file.Byte(psi::kTagLocation).Float(12.5f).Float(-3.0f);
  // A name is a 32-bit length and then that many bytes; only that reading continues correctly
  // after it is checked here.
  file.Byte(psi::kTagName).Int(3).Byte('a').Byte('b').Byte('c');
  // An unknown tag is taken as a single byte with no payload, and the records after it must still
  // be read.
  file.Byte(200);  // unknown: no payload
  // A point count and then x, y pairs: (0, 0), (10, 0) and (5, 8), so index 2 has y 8.
  file.Byte(psi::kTagClipPolygon).Int(3).Int(0).Int(0).Int(10).Int(0).Int(5).Int(8);
  // A second clip record adds (-4, 9) as index 3 instead of replacing the polygon, giving four
  // points.
  file.Byte(psi::kTagClipPolygon).Int(1).Int(-4).Int(9);  // appended to the same polygon
  file.Byte(psi::kTagPath).Int(2).Int(1).Int(2).Int(3).Int(4);
  // Path timing is two ints, timing 40 and then mode 2.
  file.Byte(psi::kTagPathTiming).Int(40).Int(2);

  const ParticleDefinitionResult result = ReadParticleDefinition(file.Bytes());
  ASSERT_TRUE(result.Ok()) << result.mError;
  const ParticleDefinition& definition = result.mDefinition;
  EXPECT_TRUE(definition.mAdditive);
  EXPECT_TRUE(definition.mHasLocation);
  EXPECT_FLOAT_EQ(definition.mLocationX, 12.5f);
  EXPECT_FLOAT_EQ(definition.mLocationY, -3.0f);
  ASSERT_EQ(definition.mClipPolygon.size(), 4u);
  EXPECT_EQ(definition.mClipPolygon[2].mY, 8);
  EXPECT_EQ(definition.mClipPolygon[3].mX, -4);
  ASSERT_EQ(definition.mPath.size(), 2u);
  EXPECT_EQ(definition.mPath[1].mX, 3);
  EXPECT_EQ(definition.mPathTiming, 40);
  EXPECT_EQ(definition.mPathMode, 2);
}

struct DamagedFile {
  const char* what;
  PsiBytes bytes;
  // Whether the whole fixed block was read before the failure.
  bool headerRead;
};

TEST(ParticleDefinition, RefusesDamagedInputWithoutReadingPastTheEnd) {
  // Only the first two cases fail inside the block; the rest have a full block and a damaged
  // record after it. The huge and negative counts claim far more, or fewer, points than the bytes
  // that remain.
  const std::vector<DamagedFile> cases = {
      {"empty", PsiBytes().Cut(0), false},
      {"block one byte short", PsiBytes().Cut(127), false},
      {"additive flag missing", PsiBytes().Byte(psi::kTagAdditive), true},
      {"location cut inside y", PsiBytes().Byte(psi::kTagLocation).Float(1).Byte(0), true},
      {"name longer than the file", PsiBytes().Byte(psi::kTagName).Int(50).Byte('x'), true},
      {"negative name length", PsiBytes().Byte(psi::kTagName).Int(-1), true},
      {"huge point count", PsiBytes().Byte(psi::kTagClipPolygon).Int(0x7FFFFFFF).Int(1).Int(2), true},
      {"negative point count", PsiBytes().Byte(psi::kTagPath).Int(-3), true},
      {"point count missing", PsiBytes().Byte(psi::kTagClipPolygon).Byte(1), true},
      {"last point half there", PsiBytes().Byte(psi::kTagClipPolygon).Int(2).Int(1).Int(2).Int(3), true},
      {"path timing without mode", PsiBytes().Byte(psi::kTagPathTiming).Int(5), true},
  };
  for (const DamagedFile& damaged : cases) {
    const ParticleDefinitionResult result = ReadParticleDefinition(damaged.bytes.Bytes());
    EXPECT_FALSE(result.Ok()) << damaged.what;
    EXPECT_FALSE(result.mError.empty()) << damaged.what;
    EXPECT_EQ(result.mHeaderRead, damaged.headerRead) << damaged.what;
    // Even "last point half there", which has one whole point (1, 2) before the cut, must leave
    // the polygon empty.
    EXPECT_TRUE(result.mDefinition.mClipPolygon.empty()) << damaged.what << ": no half-read point is kept";
  }
}

TEST(ParticleDefinition, KeepsTheRecordsBeforeADamagedOne) {
  PsiBytes file;
  file.IntAt(psi::kEmission, 90);
  // The additive record is read before the clip record claims 1000 points with no data, so the
  // emission and the flag survive while the result still fails.
  file.Byte(psi::kTagAdditive).Byte(1).Byte(psi::kTagClipPolygon).Int(1000);
  const ParticleDefinitionResult result = ReadParticleDefinition(file.Bytes());
  EXPECT_FALSE(result.Ok());
  EXPECT_TRUE(result.mHeaderRead);
  EXPECT_EQ(result.mDefinition.mInfo.mEmission, 90);
  EXPECT_TRUE(result.mDefinition.mAdditive);
}

// ---------------------------------------------------------------- shipped files

std::vector<uint8_t> ReadArchived(vantor::PakInterface& pak, const std::string& name) {
  // An archive entry that cannot be opened gives an empty vector, which the reader refuses like
  // the "empty" damaged case.
  std::vector<uint8_t> bytes;
  vantor::PakFile* file = pak.OpenFile(name.c_str(), "rb");
  if (file == nullptr) return bytes;
  uint8_t buffer[256];
  // Reads 256-byte chunks until ReadBytes returns 0.
  for (size_t got; (got = pak.ReadBytes(buffer, 1, sizeof buffer, file)) > 0;)
    bytes.insert(bytes.end(), buffer, buffer + got);
  pak.CloseFile(file);
  return bytes;
}

bool InRange(float value, float low, float high) {
  // Rejects NaN and infinities as well as values out of range; both ends are inclusive.
  return std::isfinite(value) && value >= low && value <= high;
}

// Each definition must give a system that shows something and ends: a burst
// emits for a short while, particles live a sensible time, colours and
// variations are fractions, nothing is NaN.
TEST(ShippedParticleDefinitions, EveryOneReadsCleanlyWithSaneValues) {
  // The runtime folder holding main.pak comes from ZORVIK_RUNTIME_DIR; without it the test fails
  // rather than being skipped.
  const char* runtime = std::getenv("ZORVIK_RUNTIME_DIR");
  ASSERT_NE(runtime, nullptr);
  vantor::PakInterface pak;
  ASSERT_TRUE(pak.AddArchive((std::filesystem::path(runtime) / "main.pak").string()));

  int checked = 0;
  for (const vantor::PakEntryInfo& entry : pak.ListArchivedFiles()) {
    const std::string& name = entry.mStoredName;
    // Names are compared after NormalisePakName against the upper-case ".PSI".
    if (!vantor::NormalisePakName(name).ends_with(".PSI")) continue;
    ++checked;
    SCOPED_TRACE(name);
    const ParticleDefinitionResult result = ReadParticleDefinition(ReadArchived(pak, name));
    ASSERT_TRUE(result.Ok()) << result.mError;
    const ParticleInfo& info = result.mDefinition.mInfo;
    EXPECT_GT(info.mEmission, 0);
    EXPECT_LE(info.mEmission, 5000);
    // A lifetime of exactly -1 is accepted besides the range 0.01 to 5.
    EXPECT_TRUE(info.mLifetime == -1.0f || InRange(info.mLifetime, 0.01f, 5.0f)) << info.mLifetime;
    EXPECT_TRUE(InRange(info.mParticleLifeMin, 0.05f, 5.0f));
    // Passing the minimum as the low bound also checks that the minimum does not exceed the
    // maximum.
    EXPECT_TRUE(InRange(info.mParticleLifeMax, info.mParticleLifeMin, 5.0f));
    EXPECT_TRUE(InRange(info.mSpread, 0.0f, 6.3f));
    EXPECT_TRUE(InRange(info.mSpeedMax, info.mSpeedMin, 10.0f));
    EXPECT_TRUE(InRange(info.mSizeStart, 0.0f, 4.0f));
    EXPECT_TRUE(InRange(info.mSizeEnd, 0.0f, 4.0f));
    EXPECT_GT(info.mSizeStart + info.mSizeEnd, 0.0f) << "particles of size 0 show nothing";
    for (float channel : info.mColorStart) EXPECT_TRUE(InRange(channel, 0.0f, 1.0f));
    for (float channel : info.mColorEnd) EXPECT_TRUE(InRange(channel, 0.0f, 1.0f));
    EXPECT_GT(info.mColorStart[3], 0.0f) << "particles born invisible";
    for (float variation :
         {info.mSizeVariation, info.mSpinVariation, info.mColorVariation, info.mAlphaVariation})
      EXPECT_TRUE(InRange(variation, 0.0f, 1.0f));
    // Visits every float field with its offset, so NaN or infinity is caught in fields the ranges
    // above leave unchecked.
    psi::ForEachFloatField(
        info, [](size_t offset, float field) { EXPECT_TRUE(std::isfinite(field)) << "offset " << offset; });
  }
  // At least 42 definitions must be found, so an empty or wrong archive cannot pass by checking
  // nothing.
  EXPECT_GE(checked, 42);
}

}  // namespace
}  // namespace zorvik
