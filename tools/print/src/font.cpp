/*
 * Gets from a font family name to a cairo face through fontconfig patterns. findFontFile asks
 * fontconfig first and then tries one fixed path, and its result is what loadFontFace expects.
 * Strings and character sets read from a pattern belong to that pattern, so each is copied or used
 * before the pattern is destroyed.
 */
#include "font.h"

#include "pc/cp437.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <filesystem>

namespace print {

namespace {

std::string stringOf(FcPattern* pattern, const char* object) {
    // The string stays owned by the pattern; the return makes a copy that outlives it.
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

} // namespace

std::string findFontFile() {
    std::string file;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(fontFamily));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    // fontconfig answers with some font whatever is installed: take it only when it is the one
    // asked for.
    if (FcPattern* match = FcFontMatch(nullptr, wanted, &result)) {
        if (stringOf(match, FC_FAMILY) == fontFamily) file = stringOf(match, FC_FILE);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    std::error_code error;
    // With an error code a missing path counts as false instead of throwing.
    if (file.empty() && std::filesystem::is_regular_file(debianFontFile, error))
        file = debianFontFile;
    return file;
}

bool coversCodePage437(const std::string& fontFile) {
    int count = 0;
    FcPattern* pattern =
        FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(fontFile.c_str()), 0, nullptr, &count);
    if (!pattern) return false;
    FcCharSet* charset = nullptr;
    bool covered = FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) == FcResultMatch;
    for (int byte = 32; covered && byte < 256; ++byte)
        covered = FcCharSetHasChar(charset, pc::cp437Glyphs[byte]);
    // Only now, since the loop reads a charset that lives inside the pattern.
    FcPatternDestroy(pattern);
    return covered;
}

cairo_font_face_t* loadFontFace(const std::string& fontFile) {
    FcPattern* pattern = FcPatternCreate();
    // Naming the file leaves nothing to match; index 0 is its first face.
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(fontFile.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, 0);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
    return face;
}

void releaseFontLibraries() {
    // Cairo goes first because its caches may still hold fontconfig patterns.
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace print
