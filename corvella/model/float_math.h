// The functions of the plan's 32-bit formulas, each giving the 32-bit number nearest to the
// exact result: worked in double precision and rounded once. The C library's own float
// functions may be one unit off in the last place, and which way depends on the library
// version; a meridional-part difference that nearly cancels (a leg close to east-west) turns
// that unit into a different distance and leg time.
#pragma once

#include <cmath>

namespace corvella::float32 {

inline float sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
inline float cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
inline float tan(float x) {
    return static_cast<float>(std::tan(static_cast<double>(x)));
}
inline float atan(float x) {
    return static_cast<float>(std::atan(static_cast<double>(x)));
}
inline float log(float x) {
    return static_cast<float>(std::log(static_cast<double>(x)));
}

} // namespace corvella::float32
