// zorvik-preview [--pak ARCHIVE] [--columns N] [--cell PIXELS] [--per-page N] FOLDER OUT.png
// zorvik-preview --fonts FOLDER OUT.png
//
// Writes a contact sheet of every picture below FOLDER: a thumbnail with its
// name and size for each, so a person can review the art in one image. With
// --pak, FOLDER is a folder inside the archive ("." for all of it). More
// pictures than fit one page go on further sheets OUT-2.png, OUT-3.png...
// With --fonts, every font descriptor in FOLDER draws sample lines instead.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/image_loader.h"
#include "engine/pak/pak_interface.h"
#include "tools/preview/contact_sheet.h"
#include "tools/preview/font_samples.h"
#include "tools/preview/picture_source.h"

namespace {

using namespace zorvik_tools;

// Collected by ParseOptions. An empty archive means FOLDER is read from disk. perPage caps the
// pictures on each sheet and defaults to 200.
struct Options {
  std::string archive;
  bool fonts = false;
  std::string folder;
  std::string out;
  SheetLayout layout;
  int perPage = 200;
};

// Returns 2 as the exit status for a bad command line, apart from 1, which main uses when the work
// itself fails.
int Usage() {
  std::fprintf(stderr,
               "usage: zorvik-preview [--pak ARCHIVE] [--columns N] [--cell PIXELS] [--per-page N] FOLDER "
               "OUT.png\n"
               "       zorvik-preview --fonts FOLDER OUT.png\n");
  return 2;
}

// Accepts only decimal text that is read to its end and is above zero. "12" gives 12; "12px" fails
// because parsing stops at 'p'; "0", "-3" and values too big for int give nothing.
std::optional<int> PositiveNumber(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

// Options may come before, between or after the two positional arguments. --fonts is only a flag,
// so the other options are still accepted with it and have no effect on the font path. Anything
// other than exactly two positionals fails.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--fonts") {
      options.fonts = true;
    } else if (arg.starts_with("--")) {
      // An option that is the last argument has no value, so the whole command line is rejected.
      if (i + 1 >= argc) return std::nullopt;
      const std::string_view value = argv[++i];
      if (arg == "--pak") {
        options.archive = value;
        continue;
      }
      // The value is read as a number before the option name is matched, so an unknown option
      // fails whether or not its value is numeric.
      const std::optional<int> number = PositiveNumber(value);
      if (!number) return std::nullopt;
      if (arg == "--columns") {
        options.layout.columns = *number;
      } else if (arg == "--cell") {
        options.layout.cell = *number;
      } else if (arg == "--per-page") {
        options.perPage = *number;
      } else {
        return std::nullopt;
      }
    } else {
      positional.emplace_back(arg);
    }
  }
  if (positional.size() != 2) return std::nullopt;
  options.folder = positional[0];
  options.out = positional[1];
  return options;
}

// The first sheet keeps the given path. Later sheets insert "-N" before the extension in the same
// folder, where N counts from 1: "sheets/art.png" on page index 1 becomes "sheets/art-2.png".
std::string PagePath(const std::string& out, size_t page) {
  if (page == 0) return out;
  const std::filesystem::path path(out);
  return (path.parent_path() /
          (path.stem().string() + "-" + std::to_string(page + 1) + path.extension().string()))
      .string();
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) return Usage();
  try {
    if (options->fonts) {
      std::printf("%d fonts\n", WriteFontSamples(options->folder, options->out));
      return 0;
    }
    // pak stays in scope through the page loop below, which loads archived pictures by their
    // stored names.
    vantor::PakInterface pak;
    std::vector<PictureEntry> pictures;
    if (!options->archive.empty()) {
      if (!pak.AddArchive(options->archive))
        throw std::runtime_error(options->archive + " is not an archive");
      std::vector<std::string> names;
      for (const vantor::PakEntryInfo& entry : pak.ListArchivedFiles()) names.push_back(entry.mStoredName);
      pictures = ListArchivedPictures(names, options->folder);
    } else {
      pictures = ListLoosePictures(options->folder);
    }
    const std::string source =
        options->archive.empty() ? options->folder : options->archive + ": " + options->folder;

    const size_t perPage = size_t(options->perPage);
    // Ceiling division, with at least one sheet so an empty folder still writes a titled, empty
    // page. With 450 pictures and 200 per page: (450+199)/200 = 3 sheets, holding entries 0–199,
    // 200–399 and 400–449.
    const size_t pages = std::max<size_t>(1, (pictures.size() + perPage - 1) / perPage);
    for (size_t page = 0; page < pages; ++page) {
      const size_t first = page * perPage, last = std::min(pictures.size(), first + perPage);
      // Every image of the page is loaded before any thumbnail takes its address, so no later
      // push_back can move an image that is already pointed to. A picture that fails to load
      // becomes a null thumbnail. The images are dropped at the end of each page, so only one page
      // of pixels is held at a time.
      std::vector<std::optional<vantor::RawImage>> images;
      std::vector<Thumbnail> thumbnails;
      images.reserve(last - first);
      for (size_t i = first; i < last; ++i) images.push_back(vantor::LoadImage(pictures[i].path, false));
      for (size_t i = first; i < last; ++i) {
        const auto& image = images[i - first];
        thumbnails.push_back({pictures[i].name, image ? &*image : nullptr});
      }
      std::string title = source + "  (" + std::to_string(pictures.size()) + " pictures";
      // For example: "art  (450 pictures, sheet 2 of 3)"; a single sheet omits the sheet part.
      if (pages > 1) title += ", sheet " + std::to_string(page + 1) + " of " + std::to_string(pages);
      WriteContactSheet(title + ")", thumbnails, options->layout, PagePath(options->out, page));
    }
    std::printf("%zu pictures on %zu sheet(s)\n", pictures.size(), pages);
  } catch (const std::exception& error) {
    // Any failure, such as a missing folder, a bad archive or an unwritable sheet, ends the run
    // with exit status 1 after earlier sheets may already be written.
    std::fprintf(stderr, "zorvik-preview: %s\n", error.what());
    return 1;
  }
  return 0;
}
