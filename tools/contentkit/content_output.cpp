/*
 * Manages a generator's outputs under a pack root and a loose root, along with the bookkeeping
 * that lets a build rerun it incrementally. RunGenerator parses the four required options,
 * constructs a ContentOutput, runs the generator callback and then Finish, which must come after
 * every write. Each Write checks the relative path, refuses a second write to the same destination
 * and path, and skips the disk when the bytes already match. Finish deletes files listed by the
 * previous run but not written in this one, rewrites the list, and writes a make-style depfile
 * naming every source read through ReadSource.
 */
#include "tools/contentkit/content_output.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tools/contentkit/png_encoder.h"

namespace zorvik_tools {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPakTag = "pak:";
constexpr std::string_view kLooseTag = "loose:";

std::vector<uint8_t> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as empty.
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool SameBytes(const fs::path& path, std::span<const uint8_t> bytes) {
  std::error_code error;
  // A missing or non-regular file, or one of a different size, counts as different without being
  // read.
  if (!fs::is_regular_file(path, error) || fs::file_size(path, error) != bytes.size()) return false;
  const std::vector<uint8_t> existing = ReadWholeFile(path);
  return std::equal(existing.begin(), existing.end(), bytes.begin(), bytes.end());
}

// Written beside the target and renamed over it, so an interrupted build never
// leaves half a file that a later run would take as current.
void WriteFileAtomically(const fs::path& path, std::span<const uint8_t> bytes) {
  fs::create_directories(path.parent_path());
  // The temporary sits in the same directory as the target, so the rename stays within one
  // filesystem.
  const fs::path temporary = path.string() + ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Checked before the block closes the stream; a failure leaves the temporary behind and the
    // target untouched.
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  // Replaces any existing target in one step; fs::rename throws on failure.
  fs::rename(temporary, path);
}

void WriteTextFile(const fs::path& path, const std::string& text) {
  if (!path.parent_path().empty()) fs::create_directories(path.parent_path());
  WriteFileAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string EscapeForDepfile(const std::string& path) {
  std::string escaped;
  for (char c : path) {
    if (c == ' ' || c == '#') escaped += '\\';
    if (c == '$') escaped += '$';
    escaped += c;
  }
  return escaped;
}

}  // namespace

ContentOutput::ContentOutput(fs::path pakRoot, fs::path looseRoot, fs::path listFile, fs::path depFile,
                             std::vector<std::string> arguments)
    : mPakRoot(std::move(pakRoot)),
      mLooseRoot(std::move(looseRoot)),
      mListFile(std::move(listFile)),
      mDepFile(std::move(depFile)),
      mArguments(std::move(arguments)) {}

std::string ContentOutput::ReadSource(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  // Recorded only after the open succeeds, as an absolute normalized path, so the same file
  // reached two ways is listed once.
  mSources.insert(fs::absolute(path).lexically_normal());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path ContentOutput::Resolve(Destination where, std::string_view path) const {
  const fs::path relative(path);
  // Empty paths, absolute paths and paths containing a backslash are refused outright.
  if (path.empty() || relative.is_absolute() || path.find('\\') != std::string_view::npos)
    throw std::runtime_error("not a relative content path: " + std::string(path));
  // Any '..' component is refused even when the path would stay inside its tree, e.g. "a/../b".
  for (const fs::path& part : relative) {
    if (part == "..") throw std::runtime_error("content path leaves its tree: " + std::string(path));
  }
  return (where == Destination::Pak ? mPakRoot : mLooseRoot) / relative;
}

void ContentOutput::Write(Destination where, std::string_view path, std::span<const uint8_t> bytes) {
  const fs::path target = Resolve(where, path);
  // The key uses the path as given, tagged by destination, so the same path may be written once to
  // each root.
  const std::string key = std::string(where == Destination::Pak ? kPakTag : kLooseTag) + std::string(path);
  // Resolve runs first, so a rejected path is never recorded; a duplicate throws before any bytes
  // are written.
  if (!mWritten.insert(key).second) throw std::runtime_error("written twice: " + std::string(path));
  // Unchanged files are left alone and keep their modification time, so later build steps see
  // nothing new.
  if (!SameBytes(target, bytes)) WriteFileAtomically(target, bytes);
}

void ContentOutput::WriteText(Destination where, std::string_view path, std::string_view text) {
  Write(where, path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void ContentOutput::WritePng(Destination where, std::string_view path, const vantor::RawImage& image) {
  Write(where, path, EncodePng(image));
}

void ContentOutput::Finish() {
  // With no previous list the stream fails and nothing is removed.
  std::ifstream previous(mListFile);
  for (std::string line; std::getline(previous, line);) {
    // Anything written in this run stays; lines with neither tag are ignored.
    if (mWritten.contains(line)) continue;
    std::error_code ignored;
    if (line.starts_with(kPakTag)) {
      // Removal errors, such as an already missing file, are ignored, but Resolve can still throw
      // on a malformed line.
      fs::remove(Resolve(Destination::Pak, std::string_view(line).substr(kPakTag.size())), ignored);
    } else if (line.starts_with(kLooseTag)) {
      fs::remove(Resolve(Destination::Loose, std::string_view(line).substr(kLooseTag.size())), ignored);
    }
  }
  std::string list;
  // The new list holds exactly this run's keys, for the next run's cleanup.
  for (const std::string& key : mWritten) list += key + "\n";
  WriteTextFile(mListFile, list);

  // Make-style: the list file depends on every source read; spaces escaped.
  // The generator itself is always named, because the build drops a depfile
  // with no dependencies and would then rerun the step every time.
  std::error_code error;
  // This path exists only on Linux; if the link cannot be read, the generator is left out of the
  // depfile.
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) mSources.insert(self);
  // The list file is the depfile's single target, with each source on its own continuation line.
  std::string depends = EscapeForDepfile(mListFile.string()) + ":";
  for (const fs::path& source : mSources) depends += " \\\n  " + EscapeForDepfile(source.string());
  WriteTextFile(mDepFile, depends + "\n");
}

int RunGenerator(int argc, char** argv, const std::function<void(ContentOutput&)>& generate) {
  const std::string name = fs::path(argv[0]).filename().string();
  fs::path pakRoot, looseRoot, listFile, depFile;
  int next = 1;
  // Options are read in name/value pairs until an unknown name appears or fewer than two arguments
  // remain; everything from there on goes to the generator, so "--pak p --loose l --list x
  // --depfile d foo" passes {"foo"}.
  for (; next + 1 < argc; next += 2) {
    const std::string_view option = argv[next];
    if (option == "--pak") {
      pakRoot = argv[next + 1];
    } else if (option == "--loose") {
      looseRoot = argv[next + 1];
    } else if (option == "--list") {
      listFile = argv[next + 1];
    } else if (option == "--depfile") {
      depFile = argv[next + 1];
    } else {
      break;
    }
  }
  // All four options are required; a repeated option keeps its last value.
  if (pakRoot.empty() || looseRoot.empty() || listFile.empty() || depFile.empty()) {
    std::fprintf(stderr, "usage: %s --pak DIR --loose DIR --list FILE --depfile FILE [arguments...]\n",
                 name.c_str());
    return 2;
  }
  try {
    ContentOutput output(pakRoot, looseRoot, listFile, depFile,
                         std::vector<std::string>(argv + next, argv + argc));
    generate(output);
    // Finish runs only if the generator returns normally; on an exception, the previous list and
    // depfile stay as they were.
    output.Finish();
  } catch (const std::exception& error) {
    // Any standard exception, whether from the path checks, I/O or the generator, becomes a
    // message and exit status 1.
    std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
    return 1;
  }
  return 0;
}

}  // namespace zorvik_tools
