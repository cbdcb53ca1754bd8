#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace vintrale {

// The engine's one entry point, as both engines export it and the fatal error names it.
inline constexpr std::string_view attachResName = "SkinH_AttachRes";

// What the skin step hands the engine besides the skin: a password, and three numbers whose
// meaning is the engine's own. The program always passes "" and 1, 1, 1.
struct SkinAttachArguments {
    std::string password;
    std::array<std::int32_t, 3> engineNumbers{1, 1, 1};
};

// Calls an engine's SkinH_AttachRes with the skin data and the arguments, as both front ends'
// bindings do once they hold the function: -1 without a function, and for data larger than the
// engine's int size can say, which would otherwise reach it cut short. The function pointer's
// type carries the platform's calling convention.
template <typename AttachRes>
int callAttachRes(AttachRes attachRes, std::span<const std::byte> data,
                  const SkinAttachArguments& arguments) {
    if (attachRes == nullptr ||
        data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return -1;
    }
    const auto& [fourth, fifth, sixth] = arguments.engineNumbers;
    return attachRes(reinterpret_cast<const unsigned char*>(data.data()),
                     static_cast<int>(data.size()), arguments.password.c_str(), fourth, fifth,
                     sixth);
}

} // namespace vintrale
