#include "engine/pak/pak_name.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(PakName, NormalisesSeparatorsCaseAndParentFolders) {
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"Images/X.PNG", "IMAGES\\X.PNG"},
      {"images\\x.png", "IMAGES\\X.PNG"},
      {"images//x.png", "IMAGES\\X.PNG"},
      {"images/\\/sub\\\\x.png", "IMAGES\\SUB\\X.PNG"},
      {"images/sub/../x.png", "IMAGES\\X.PNG"},
      {"a/b/../../x", "X"},
      {"../x", "..\\X"},       // nothing before it to remove
      {"a/../../x", "..\\X"},  // the second ".." has nothing left to remove
      {"/images/x", "\\IMAGES\\X"},
      {"images/", "IMAGES\\"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalisePakName(c.name), c.expected) << c.name;
}

}  // namespace
}  // namespace vantor
