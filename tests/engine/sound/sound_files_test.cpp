// Reading WAV, AU and Ogg Vorbis sounds, including what must fail.
#include <gtest/gtest.h>

#include <vector>

#include "engine/pak/pak_file.h"
#include "engine/sound/au_file.h"
#include "engine/sound/ogg_file.h"
#include "engine/sound/wav_file.h"
#include "tests/support/sound_fixtures.h"

namespace vantor {
namespace {

using test::FmtBody;
using test::Pcm16Body;
using test::WavBytes;

TEST(WavFile, ReadsFormatAndSamples) {
  // Four 16-bit samples make 8 data bytes.
  const std::vector<int16_t> samples = {1, -2, 300, -400};
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    int channels, rate, bits;
    size_t bytes;
  };
  // Without a fmt chunk, ParseWav assumes 16-bit mono at 22050 Hz. A 3-byte LIST chunk is followed
  // directly by data. In the last case, 6 bytes hold one whole 4-byte stereo frame and half of the
  // next, so only 4 bytes are kept.
  const Case cases[] = {
      {"stereo 16-bit", WavBytes({{"fmt ", FmtBody(1, 2, 44100, 16)}, {"data", Pcm16Body(samples)}}), 2,
       44100, 16, 8},
      {"no fmt: 16-bit mono 22050", WavBytes({{"data", Pcm16Body(samples)}}), 1, 22050, 16, 8},
      {"8-bit, odd chunk before data without a pad byte",
       WavBytes({{"fmt ", FmtBody(1, 1, 11025, 8)}, {"LIST", {1, 2, 3}}, {"data", {10, 20, 30}}}), 1, 11025,
       8, 3},
      {"half a frame at the end is dropped",
       WavBytes({{"fmt ", FmtBody(1, 2, 44100, 16)}, {"data", {1, 0, 2, 0, 3, 0}}}), 2, 44100, 16, 4},
  };
  for (const Case& c : cases) {
    auto sound = ParseWav(c.file);
    ASSERT_TRUE(sound.has_value()) << c.what;
    EXPECT_EQ(sound->channels, c.channels) << c.what;
    EXPECT_EQ(sound->rate, c.rate) << c.what;
    EXPECT_EQ(sound->bits, c.bits) << c.what;
    EXPECT_EQ(sound->bytes.size(), c.bytes) << c.what;
  }
  // The samples of the no-fmt case convert back to the original 16-bit values.
  auto noFmt = ParseWav(cases[1].file);
  EXPECT_EQ(ToSampleBuffer(*noFmt).samples, samples);
}

TEST(WavFile, RejectsWhatItCannotTrust) {
  const std::vector<uint8_t> data = Pcm16Body({1, 2, 3, 4});
  std::vector<uint8_t> overlong = WavBytes({{"fmt ", FmtBody(1, 1, 22050, 16)}, {"data", data}});
  // The data chunk's 4-byte size field ends just before its 8 data bytes, so this sets the field's
  // low byte.
  overlong[overlong.size() - data.size() - 4] = 200;  // data size 200, 8 bytes present
  std::vector<uint8_t> truncated = WavBytes({{"fmt ", FmtBody(1, 1, 22050, 16)}, {"data", data}});
  // Cutting 3 of the 8 data bytes leaves fewer bytes than the size field claims.
  truncated.resize(truncated.size() - 3);
  std::vector<uint8_t> hugeChunk = WavBytes({{"junk", {}}, {"data", data}});
  // Bytes 16 to 19 are the size field of the empty junk chunk that follows the 12-byte RIFF header
  // and the chunk's 4-byte id; setting all four to 0xff claims about 4 GB.
  hugeChunk[16] = 0xff;
  hugeChunk[17] = 0xff;
  hugeChunk[18] = 0xff;
  hugeChunk[19] = 0xff;

  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  // Format tags other than 1, depths of 4, 24 and 32 bits, six channels, a zero rate, sizes that
  // run past the end, missing or empty data and damaged headers must each give no value.
  const Case cases[] = {
      {"non-PCM format tag", WavBytes({{"fmt ", FmtBody(3, 1, 22050, 32)}, {"data", data}})},
      {"ADPCM", WavBytes({{"fmt ", FmtBody(2, 1, 22050, 4)}, {"data", data}})},
      {"data size beyond the file", overlong},
      {"truncated data", truncated},
      {"chunk size beyond the file", hugeChunk},
      {"no data chunk", WavBytes({{"fmt ", FmtBody(1, 1, 22050, 16)}})},
      {"empty data", WavBytes({{"fmt ", FmtBody(1, 1, 22050, 16)}, {"data", {}}})},
      {"short fmt", WavBytes({{"fmt ", {1, 0, 1, 0}}, {"data", data}})},
      {"24-bit", WavBytes({{"fmt ", FmtBody(1, 1, 22050, 24)}, {"data", {1, 2, 3}}})},
      {"six channels",
       WavBytes({{"fmt ", FmtBody(1, 6, 22050, 16)}, {"data", Pcm16Body({1, 2, 3, 4, 5, 6})}})},
      {"zero rate", WavBytes({{"fmt ", FmtBody(1, 1, 0, 16)}, {"data", data}})},
      {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
      {"header only", {'R', 'I', 'F', 'F', 0, 0}},
      {"empty file", {}},
  };
  for (const Case& c : cases) EXPECT_FALSE(ParseWav(c.file).has_value()) << c.what;
}

// BuildSoundCacheFile produces a WAV that ParseWav reads back only while its source file exists.
TEST(WavFile, CacheFileRoundTripsScrambledAndChecksItsSource) {
  test::ScratchWorkDir dir;
  test::WriteBytes("source.ogg", {1, 2, 3});
  DecodedSound sound;
  sound.channels = 2;
  sound.rate = 32000;
  sound.bits = 8;
  sound.bytes = {0, 128, 255, 7};
  const std::vector<uint8_t> file = BuildSoundCacheFile(sound, "source.ogg");

  // The samples are not stored in the clear.
  const std::vector<uint8_t> tail(file.end() - 4, file.end());
  EXPECT_NE(tail, sound.bytes);

  // ParseWav unscrambles the samples and restores the format fields.
  auto read = ParseWav(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->channels, 2);
  EXPECT_EQ(read->rate, 32000);
  EXPECT_EQ(read->bits, 8);
  EXPECT_EQ(read->bytes, sound.bytes);

  // Once the source is gone, the same bytes no longer parse.
  std::filesystem::remove("source.ogg");
  EXPECT_FALSE(ParseWav(file).has_value());
}

TEST(AuFile, ExpandsMuLawAndFlipsSignedBytes) {
  // Builds a big-endian AU file: the magic, then six 4-byte fields, namely data offset 28, data
  // size, encoding, a rate of 8000 Hz and the channel count.
  auto au = [](uint32_t encoding, uint32_t channels, std::vector<uint8_t> samples, uint32_t size) {
    std::vector<uint8_t> file = {'.', 's', 'n', 'd'};
    for (uint32_t v : {28u, size, encoding, 8000u, channels}) {
      for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<uint8_t>(v >> shift));
    }
    file.insert(file.end(), {0, 0, 0, 0});  // annotation up to the data offset
    file.insert(file.end(), samples.begin(), samples.end());
    return file;
  };

  // Encoding 1 is mu-law, and each byte expands to one 16-bit sample: 0x00 and 0x80 give -32124
  // and 32124, while 0xff and 0x7f give 0.
  auto mulaw = ParseAu(au(1, 1, {0xff, 0x00, 0x80, 0x7f}, 4));
  ASSERT_TRUE(mulaw.has_value());
  EXPECT_EQ(mulaw->bits, 16);
  EXPECT_EQ(mulaw->rate, 8000);
  EXPECT_EQ(ToSampleBuffer(*mulaw).samples, (std::vector<int16_t>{0, -32124, 32124, 0}));

  // Encoding 2 is signed 8-bit; flipping the top bit turns it into unsigned bytes, so 0x00 becomes
  // 0x80 and 0xff becomes 0x7f.
  auto linear = ParseAu(au(2, 2, {0x00, 0x7f, 0x80, 0xff}, 0xffffffff));  // size unknown: to the end
  ASSERT_TRUE(linear.has_value());
  EXPECT_EQ(linear->bits, 8);
  EXPECT_EQ(linear->channels, 2);
  EXPECT_EQ(linear->bytes, (std::vector<uint8_t>{0x80, 0xff, 0x00, 0x7f}));

  EXPECT_FALSE(ParseAu(au(3, 1, {0, 0}, 2)).has_value()) << "16-bit linear is not read";
  EXPECT_FALSE(ParseAu(au(1, 1, {1, 2}, 40)).has_value()) << "size beyond the file";
  EXPECT_FALSE(ParseAu(au(1, 0, {1, 2}, 2)).has_value()) << "no channels";
  std::vector<uint8_t> truncated = au(1, 1, {}, 0);
  // 20 bytes end inside the 24-byte fixed header.
  truncated.resize(20);
  EXPECT_FALSE(ParseAu(truncated).has_value());
}

TEST(OggFile, DecodesTheWholeFileThroughTheArchiveFunctions) {
  // The file is decoded by its path, through the archive read functions.
  auto sound = DecodeOggFile(test::TestDataFile("sound/tone.ogg").string());
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->channels, 1);
  EXPECT_EQ(sound->rate, 22050);
  EXPECT_EQ(sound->bits, 16);
  const SampleBuffer buffer = ToSampleBuffer(*sound);
  EXPECT_EQ(buffer.Frames(), 11025u);  // 0.5 s of a 440 Hz tone at half scale
  int16_t peak = 0;
  for (int16_t s : buffer.samples) peak = std::max<int16_t>(peak, s);
  // Half scale is 16384, and the wide tolerance allows for lossy coding.
  EXPECT_NEAR(peak, 16384, 2500);
}

TEST(OggFile, CorruptOrTruncatedFilesFailCleanly) {
  test::ScratchWorkDir dir;
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(PakReadWholeFile(test::TestDataFile("sound/tone.ogg").string(), bytes));

  // Four damaged inputs: the first 200 bytes, a copy with every seventh byte from offset 100
  // flipped, the first half of the file, and five bytes of text.
  std::vector<uint8_t> headerOnly(bytes.begin(), bytes.begin() + 200);
  std::vector<uint8_t> garbage = bytes;
  for (size_t i = 100; i < garbage.size(); i += 7) garbage[i] ^= 0x5a;
  std::vector<uint8_t> halfFile(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
  test::WriteBytes("header_only.ogg", headerOnly);
  test::WriteBytes("garbage.ogg", garbage);
  test::WriteBytes("half.ogg", halfFile);
  test::WriteBytes("text.ogg", {'h', 'e', 'l', 'l', 'o'});

  EXPECT_FALSE(DecodeOggFile("header_only.ogg").has_value());
  EXPECT_FALSE(DecodeOggFile("text.ogg").has_value());
  EXPECT_FALSE(DecodeOggFile("missing.ogg").has_value());
  // Damaged audio pages may decode to noise or fail; either way nothing breaks.
  DecodeOggFile("garbage.ogg");
  auto half = DecodeOggFile("half.ogg");
  if (half) {
    // A partial decode must be shorter than the full 22050 bytes of 11025 16-bit mono frames.
    EXPECT_LT(half->bytes.size(), 11025u * 2);
  }
}

}  // namespace
}  // namespace vantor
