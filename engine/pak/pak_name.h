// The one spelling under which an archived file is filed and looked up, so
// that "Images/X.PNG", "images\x.png" and "images//x.png" name the same file.
#pragma once

#include <string>
#include <string_view>

namespace vantor {

// "/" and "\\" both become "\\" and a run of them becomes one; a ".." that
// follows a separator removes the component before it; letters are
// upper-cased.
std::string NormalisePakName(std::string_view name);

}  // namespace vantor
