/*
 * Tests splitting and parsing command lines. SplitCommandLine turns text into name and value
 * pairs. ParseCommandLine skips the program name, takes -changedir, and rejects an unknown option
 * with a message box and exit code 0.
 */
#include <gtest/gtest.h>

#include "tests/support/headless_app.h"

namespace vantor {
namespace {

using Options = std::vector<std::pair<std::string, std::string>>;

TEST(CommandLine, SplitsOnSpacesOutsideQuotesAndAtTheFirstEquals) {
  struct Case {
    const char* mText;
    Options mExpected;
  };
  // The quoted "\"a\"b" case shows that a closing quote ends the option, so b becomes an option of
  // its own.
  const Case cases[] = {
      {"", {}},
      {"-a", {{"-a", ""}}},
      {"-a -b=1", {{"-a", ""}, {"-b", "1"}}},
      {"  -a   -b  ", {{"-a", ""}, {"-b", ""}}},
      {"-dir=a=b", {{"-dir", "a=b"}}},
      {"-dir=\"my folder\" -x", {{"-dir", "my folder"}, {"-x", ""}}},
      {"\"-dir=my folder\"", {{"-dir", "my folder"}}},
      {"-dir=\"a\"b", {{"-dir", "a"}, {"b", ""}}},  // a closing quote ends the option
      {"-dir=\"open to the end", {{"-dir", "open to the end"}}},
      {"=value", {}},  // no name: dropped
  };
  for (const Case& c : cases) EXPECT_EQ(VantorAppBase::SplitCommandLine(c.mText), c.mExpected) << c.mText;
}

TEST(CommandLine, ProgramNameIsSkippedAndChangeDirIsTaken) {
  // A quoted program name with spaces is skipped as a whole.
  for (const char* line : {"zorvik -changedir=/tmp/data", "\"/opt/my games/zorvik\" -changedir=/tmp/data"}) {
    testing::HeadlessApp app;
    app.ParseCommandLine(line);
    EXPECT_EQ(app.mChangeDirTo, "/tmp/data") << line;
    EXPECT_TRUE(app.mExitCodes.empty());
  }
  // In argv form each argument arrives whole, so the space in the value needs no quotes.
  const char* argv[] = {"/opt/my games/zorvik", "-changedir=/srv/with space"};
  testing::HeadlessApp app;
  app.SetCommandLine(2, argv);
  app.ParseCommandLine();
  EXPECT_EQ(app.mChangeDirTo, "/srv/with space");
}

TEST(CommandLine, UnknownOptionShowsTheErrorAndEndsWithCodeZero) {
  testing::HeadlessApp app;
  app.ParseCommandLine("zorvik -screensaver -fast");
  ASSERT_EQ(app.Window().GetMessageBoxes().size(), 1u);
  // -screensaver is accepted, and only -fast is named.
  EXPECT_EQ(app.Window().GetMessageBoxes()[0], "FATAL ERROR: Invalid command line parameter: -fast");
  EXPECT_EQ(app.mExitCodes, std::vector<int>{0});
}

}  // namespace
}  // namespace vantor
