/*
 * Checks that the font file found covers every glyph of code page 437, and that a missing or
 * non-font file covers nothing.
 */
#include "font.h"

#include <gtest/gtest.h>

namespace print {
namespace {

class FontLibraries : public ::testing::Environment {
  public:
    void TearDown() override { releaseFontLibraries(); }
};

// GoogleTest owns the registered environment and deletes it; its TearDown runs after the tests.
[[maybe_unused]] ::testing::Environment* const fontLibraries =
    ::testing::AddGlobalTestEnvironment(new FontLibraries);

TEST(Font, TheInstalledFontHasEveryCodePageGlyph) {
    std::string file = findFontFile();
    ASSERT_FALSE(file.empty()) << fontFamily << " is not installed";
    EXPECT_TRUE(coversCodePage437(file)) << file;
}

TEST(Font, AFileThatIsNoFontCoversNothing) {
    EXPECT_FALSE(coversCodePage437("/nonexistent/font.ttf"));
    EXPECT_FALSE(coversCodePage437(CMAKE_CURRENT_SOURCE_DIR "/font_test.cpp"));
}

} // namespace
} // namespace print
