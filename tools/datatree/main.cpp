// zorvik-datatree --pak DIR --loose DIR --list FILE SOURCE [--append NAME=SECTION]...
//
// Every file below SOURCE goes to "data/" + its relative path in the loose
// tree. The text table and the credits are written in UTF-8 by people and read
// by the game as UTF-16LE with a byte-order mark, so those two are converted
// (line feeds kept as they are). An --append section (UTF-8) is added to the
// end of the named file first, after a blank line; the font licences reach
// the credits this way. Dot files (.gitkeep and the like) are not game data.
#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/contentkit/content_output.h"
#include "tools/contentkit/text_encoding.h"

namespace {

namespace fs = std::filesystem;
using zorvik_tools::ContentOutput;
using zorvik_tools::Destination;

const std::vector<std::string> kUtf16Files = {"gametexts.txt", "credits.txt"};

bool IsDotFile(const fs::path& relative) {
  return std::ranges::any_of(relative, [](const fs::path& part) { return part.string().starts_with("."); });
}

std::string WithSection(std::string text, const std::string& section) {
  if (!text.empty() && !text.ends_with('\n')) text += '\n';
  if (!text.empty()) text += '\n';
  return text + section;
}

void CopyDataTree(ContentOutput& out) {
  const std::vector<std::string>& args = out.Arguments();
  if (args.empty()) throw std::runtime_error("no source folder given");
  const fs::path source = args[0];

  std::map<std::string, std::string> sections;  // file name -> text to append
  for (size_t i = 1; i < args.size(); i += 2) {
    if (args[i] != "--append" || i + 1 >= args.size() || args[i + 1].find('=') == std::string::npos)
      throw std::runtime_error("expected --append NAME=FILE, got " + args[i]);
    const std::string& section = args[i + 1];
    const size_t split = section.find('=');
    sections[section.substr(0, split)] += out.ReadSource(section.substr(split + 1));
  }

  std::map<std::string, std::string> texts;  // relative path -> contents, in name order
  if (fs::is_directory(source)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
      const fs::path relative = fs::relative(entry.path(), source);
      if (!entry.is_regular_file() || IsDotFile(relative)) continue;
      texts[relative.generic_string()] = out.ReadSource(entry.path());
    }
  }
  for (const auto& [name, section] : sections) texts[name] = WithSection(texts[name], section);

  for (const auto& [relative, text] : texts) {
    const std::string target = "data/" + relative;
    if (std::ranges::find(kUtf16Files, relative) != kUtf16Files.end()) {
      try {
        out.Write(Destination::Loose, target,
                  zorvik_tools::EncodeUtf16LeWithBom(zorvik_tools::DecodeUtf8(text)));
      } catch (const std::runtime_error& error) {
        throw std::runtime_error(relative + ": " + error.what());
      }
    } else {
      out.WriteText(Destination::Loose, target, text);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return zorvik_tools::RunGenerator(argc, argv, CopyDataTree);
}
