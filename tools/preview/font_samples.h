// A sheet of sample lines in every font of a folder, drawn through the
// engine's ImageFont on a dark wood and a light paper strip, so a person can
// judge the fonts as the game draws them.
#pragma once

#include <string>

namespace zorvik_tools {

// Every "*.txt" descriptor directly in `folder`, in name order. Returns the
// number of fonts drawn; throws std::runtime_error when the PNG cannot be written.
int WriteFontSamples(const std::string& folder, const std::string& outPath);

}  // namespace zorvik_tools
