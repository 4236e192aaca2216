// The two trees a content generator writes into: the staging tree that is
// packed into main.pak, and the loose tree beside the executable. Every file
// written is recorded in a list file; the next run removes what it no longer
// writes, so a renamed or dropped picture does not linger in the build.
//
// Generators are run by the build as
//   <generator> --pak DIR --loose DIR --list FILE --depfile FILE [arguments of its own...]
// Sources read through ReadSource are named in the depfile, so the build
// reruns the generator when one of them changes.
// and written as
//   int main(int argc, char** argv) {
//     return zorvik_tools::RunGenerator(argc, argv, [](zorvik_tools::ContentOutput& out) { ... });
//   }
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/raw_image.h"

namespace zorvik_tools {

// Where a file goes: packed into main.pak (pictures, sound effects, particle
// files) or loose on disk (data, fonts, streamed music).
enum class Destination { Pak, Loose };

class ContentOutput final {
 public:
  ContentOutput(std::filesystem::path pakRoot, std::filesystem::path looseRoot,
                std::filesystem::path listFile, std::filesystem::path depFile,
                std::vector<std::string> arguments);

  // The arguments after the three options, for the generator itself.
  const std::vector<std::string>& Arguments() const { return mArguments; }

  // The whole file, recorded as a source of this generator. Throws when it cannot be read.
  std::string ReadSource(const std::filesystem::path& path);

  // `path` is relative to the tree with "/" separators, e.g. "images/balls/ball_red.png".
  // A file whose bytes are already there is left untouched, so its time stays.
  void Write(Destination where, std::string_view path, std::span<const uint8_t> bytes);
  void WriteText(Destination where, std::string_view path, std::string_view text);
  void WritePng(Destination where, std::string_view path, const vantor::RawImage& image);

  // Removes the files of the previous run that this run did not write, then
  // records this run's files and sources.
  void Finish();

 private:
  std::filesystem::path Resolve(Destination where, std::string_view path) const;

  std::filesystem::path mPakRoot;
  std::filesystem::path mLooseRoot;
  std::filesystem::path mListFile;
  std::filesystem::path mDepFile;
  std::vector<std::string> mArguments;
  std::set<std::string> mWritten;  // "pak:" or "loose:" + path
  std::set<std::filesystem::path> mSources;
};

// Parses the options, runs `generate` and finishes the output. Any exception
// thrown by the generator is reported on stderr and fails the step.
int RunGenerator(int argc, char** argv, const std::function<void(ContentOutput&)>& generate);

}  // namespace zorvik_tools
