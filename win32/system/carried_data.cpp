/*
 * Looks up numbered resources in a module: carriedResource finds, loads and locks an RCDATA entry
 * and returns its bytes as a span, empty when any step fails or the size is zero; carriedIcon
 * loads an icon scaled to a square size.
 */
#include "win32/system/carried_data.h"

namespace vintrale::win32 {

namespace {

// MAKEINTRESOURCEW is a cast from an integer to a pointer; one place for it.
LPCWSTR resourceNumber(int number) {
    // Only the number's low 16 bits count: 70000 becomes 4464.
    return reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(number)));
}

} // namespace

std::span<const std::byte> carriedResource(HMODULE module, int number) {
    HRSRC found = FindResourceW(module, resourceNumber(number), resourceNumber(10)); // RT_RCDATA
    if (found == nullptr) {
        return {};
    }
    const DWORD size = SizeofResource(module, found);
    HGLOBAL loaded = LoadResource(module, found);
    if (loaded == nullptr || size == 0) {
        return {};
    }
    const void* bytes = LockResource(loaded);
    if (bytes == nullptr) {
        return {};
    }
    return {static_cast<const std::byte*>(bytes), size};
}

HICON carriedIcon(HMODULE module, int number, int size) {
    return static_cast<HICON>(
        LoadImageW(module, resourceNumber(number), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

} // namespace vintrale::win32
