// The keys the editor's screens share.
#pragma once

#include "pc/key.h"

namespace wptedit {

inline bool isQuitKey(pc::Key key) {
    return key.is(pc::keys::escape) || key.is(pc::keys::ctrlC);
}

// A menu letter in either case; a two-code key is never a letter.
inline bool isLetter(pc::Key key, char upper) {
    return key.is(upper) || key.is(static_cast<char>(upper - 'A' + 'a'));
}

inline bool isYes(pc::Key key) {
    return isLetter(key, 'Y');
}

} // namespace wptedit
