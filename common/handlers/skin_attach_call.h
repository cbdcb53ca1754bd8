#pragma once

#include "common/handlers/system_layer.h"

#include <cstddef>
#include <limits>
#include <span>

namespace vintrale {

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
