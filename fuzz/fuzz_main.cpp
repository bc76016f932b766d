// The libFuzzer entry of one target; FUZZ_ENTRY names its entry function.
#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::FUZZ_ENTRY(data, size);
}
