#include "font.h"

#include <gtest/gtest.h>

namespace print {
namespace {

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
