/*
 * Turns the text of a mesh animation into CMeshAnimationData. SplitLines makes token lists, a
 * LineReader hands them out in order and gives empty lists past the end, and ParseMeshAnimation
 * reads the header, the keyframe lines, the triangle count and the point lines in that order.
 * Counts taken from the file are bounded by the lines left, so a damaged header gives fewer
 * entries, not huge allocations. LoadMeshAnimationFile only reads the file and gives no value when
 * it cannot be opened.
 */
#include "game/effects/mesh_animation_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "game/data/number_parse.h"

namespace zorvik {

namespace {

using Tokens = std::vector<std::string>;

std::vector<Tokens> SplitLines(std::string_view text) {
  std::vector<Tokens> lines;
  size_t start = 0;
  // `<=` also reads the text after the last line feed; a text ending in a line feed gives an empty
  // last line, which is skipped.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line;
    for (char c : text.substr(start, end - start)) {
      if (c == '\r') continue;
      if (c == '\t') {
        line += "    ";
      } else {
        line += c;
      }
    }
    start = end + 1;
    // A line of only carriage returns is empty here too, but a line of spaces is not: "   " yields
    // one empty token.
    if (line.empty()) continue;

    Tokens tokens;
    size_t pos = 0;
    while (pos != std::string::npos) {
      const size_t space = line.find(' ', pos);
      tokens.push_back(line.substr(pos, space == std::string::npos ? std::string::npos : space - pos));
      // Runs of spaces collapse, and a trailing space adds no empty token because
      // find_first_not_of returns npos; " 3 4" gives "", "3", "4".
      pos = space == std::string::npos ? space : line.find_first_not_of(' ', space);
    }
    lines.push_back(std::move(tokens));
  }
  return lines;
}

class LineReader final {
 public:
  explicit LineReader(std::vector<Tokens> lines) : mLines(std::move(lines)) {}

  bool AtEnd() const { return mNext >= mLines.size(); }
  size_t Remaining() const { return mLines.size() - std::min(mNext, mLines.size()); }

  // Past the end of the file a line reads as having no tokens.
  const Tokens& Next() {
    static const Tokens kNone;
    // Returning a reference is valid because mLines never changes after construction and kNone is
    // static.
    return mNext < mLines.size() ? mLines[mNext++] : kNone;
  }

  CMeshPoint NextPoint() {
    const Tokens& tokens = Next();
    // A line " 1 2" has three tokens and so reads as (0, 0).
    if (tokens.size() != 2) return {};
    return {ParseFloat(tokens[0]), ParseFloat(tokens[1])};
  }

 private:
  std::vector<Tokens> mLines;
  size_t mNext = 0;
};

float FirstNumber(const Tokens& tokens) {
  return tokens.empty() ? 0.0f : ParseFloat(tokens[0]);
}

CMeshKeyframe ReadKeyframeLine(const Tokens& tokens) {
  CMeshKeyframe keyframe;
  if (tokens.size() >= 2) {
    keyframe.mX = ParseFloat(tokens[0]);
    keyframe.mY = ParseFloat(tokens[1]);
  }
  if (tokens.size() >= 3) {
    // The angle is negated, then wrapped into 0..360: 30 gives -30 and then 330, and -400 gives
    // 40.
    float angle = std::fmod(-ParseFloat(tokens[2]), 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    keyframe.mAngle = angle;
  }
  if (tokens.size() >= 5) {
    keyframe.mScaleX = ParseFloat(tokens[3]);
    keyframe.mScaleY = ParseFloat(tokens[4]);
  }
  if (tokens.size() >= 6) keyframe.mAlpha = ParseFloat(tokens[5]);
  return keyframe;
}

// A damaged header must not make us allocate billions of entries: a count
// larger than the lines left to describe its entries is cut to what they can
// describe (entries beyond the end of the file would only read as defaults).
size_t BoundedCount(long long count, size_t available) {
  // A count of 5 with 3 lines left gives 3; zero or negative gives 0.
  if (count <= 0) return 0;
  return static_cast<size_t>(std::min<long long>(count, static_cast<long long>(available)));
}

}  // namespace

CMeshAnimationData ParseMeshAnimation(std::string_view text) {
  LineReader reader(SplitLines(text));
  CMeshAnimationData data;

  const Tokens& countLine = reader.Next();
  // An empty text gives 1 keyframe, which the bound below cuts to 0 because no lines remain.
  const long long keyframeCount = (countLine.empty() ? 0LL : ParseInt(countLine[0])) + 1LL;
  data.mSpeed = FirstNumber(reader.Next());

  data.mKeyframes.resize(BoundedCount(keyframeCount, reader.Remaining()));
  for (CMeshKeyframe& keyframe : data.mKeyframes) keyframe = ReadKeyframeLine(reader.Next());

  // When the keyframe lines used up the file there is no triangle line and so no triangles.
  if (reader.AtEnd()) return data;
  const Tokens& triangleLine = reader.Next();
  const long long triangles = triangleLine.empty() ? 0 : ParseInt(triangleLine[0]);
  // The texture points and every keyframe's vertex points come from the lines left.
  const size_t pointSets = data.mKeyframes.size() + 1;
  // The texture points and each keyframe's points form keyframes + 1 sets of equal size, so one
  // set may use at most remaining / sets lines: with 2 keyframes, T = 10 and 40 lines left, 30 is
  // cut to 13.
  const size_t pointsPerSet = BoundedCount(3LL * triangles, reader.Remaining() / pointSets);
  // Rounding down to whole triangles: 13 points make 4 triangles, and 12 points are then read per
  // set.
  data.mTriangleCount = static_cast<int>(pointsPerSet / 3);
  const size_t points = static_cast<size_t>(data.mTriangleCount) * 3;

  data.mTexturePoints.resize(points);
  for (CMeshPoint& point : data.mTexturePoints) point = reader.NextPoint();
  for (CMeshKeyframe& keyframe : data.mKeyframes) {
    keyframe.mPoints.resize(points);
    for (CMeshPoint& point : keyframe.mPoints) point = reader.NextPoint();
  }
  return data;
}

std::optional<CMeshAnimationData> LoadMeshAnimationFile(const std::string& name) {
  std::string path = name;
  std::replace(path.begin(), path.end(), '\\', '/');
  // Binary mode keeps carriage returns in the text, and SplitLines drops them itself.
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return ParseMeshAnimation(text);
}

}  // namespace zorvik
