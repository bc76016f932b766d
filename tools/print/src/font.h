// The monospaced font of the printed pages: one that has every glyph of code page 437.
#pragma once

#include <cairo.h>

#include <string>

namespace print {

inline constexpr const char* fontFamily = "DejaVu Sans Mono";
inline constexpr const char* debianFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// The file of the font, found through fontconfig or at its Debian place; empty when neither
// has it.
std::string findFontFile();

// Whether the font file has a glyph for every character of code page 437 (bytes 32 to 255).
bool coversCodePage437(const std::string& fontFile);

// A cairo font face of the file; the caller destroys it.
cairo_font_face_t* loadFontFace(const std::string& fontFile);

// Gives back what cairo and fontconfig keep for the whole process; called at its end, after
// every font face is destroyed.
void releaseFontLibraries();

} // namespace print
