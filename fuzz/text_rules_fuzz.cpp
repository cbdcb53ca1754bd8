// textToInteger and compareText on arbitrary bytes, against the rules they promise.
#include "common/core/text_rules.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

int sign(int value) {
    return static_cast<int>(value > 0) - static_cast<int>(value < 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    // Any value is fine; reading must simply end, without a sanitizer report.
    [[maybe_unused]] const std::int32_t number = vintrale::textToInteger(all);

    const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    const std::string_view a = all.substr(0, cut);
    const std::string_view b = all.substr(cut);
    const int ab = vintrale::compareText(a, b);
    // An exact comparison: -1, 0 or 1, antisymmetric, 0 only for the same bytes, and the order
    // of the bytes as unsigned values (which std::string_view::compare uses too).
    if (ab < -1 || ab > 1 || vintrale::compareText(b, a) != -ab || (ab == 0) != (a == b) ||
        ab != sign(a.compare(b)) || vintrale::compareText(a, a) != 0) {
        std::abort();
    }
    return 0;
}
