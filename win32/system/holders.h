#pragma once

// Owners for what the system hands out and wants back: each frees its object once, when it ends
// or is reset; a holder moved from owns nothing. Header-only, so the skin engine's library can
// use them too.

#include <utility>
#include <windows.h>

namespace vintrale::win32 {

// One handle and the call that gives it back. Free says what empty is and how to free.
template <typename Handle, typename Free> class Holder {
public:
    Holder() = default;
    explicit Holder(Handle handle) : handle_(handle) {}
    ~Holder() { reset(); }
    Holder(Holder&& other) noexcept : handle_(other.release()) {}
    Holder& operator=(Holder&& other) noexcept {
        if (this != &other) {
            reset(other.release());
        }
        return *this;
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    Handle get() const { return handle_; }
    explicit operator bool() const { return Free::holds(handle_); }
    // The caller owns it from here.
    Handle release() { return std::exchange(handle_, Handle{}); }
    void reset(Handle handle = Handle{}) {
        const Handle old = std::exchange(handle_, handle);
        if (Free::holds(old)) {
            Free::free(old);
        }
    }

private:
    Handle handle_{};
};

// Kernel calls report no handle as null or as INVALID_HANDLE_VALUE, by call: both are empty.
struct CloseKernelHandle {
    static bool holds(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
    static void free(HANDLE handle) { CloseHandle(handle); }
};
using KernelHandle = Holder<HANDLE, CloseKernelHandle>;

// A pen, brush, font, bitmap or region of our own making. Never a stock object.
template <typename Object> struct DeleteGdiObject {
    static bool holds(Object object) { return object != nullptr; }
    static void free(Object object) { DeleteObject(object); }
};
template <typename Object = HGDIOBJ> using GdiObject = Holder<Object, DeleteGdiObject<Object>>;

// A DC from CreateCompatibleDC or CreateDC.
struct DeleteDeviceContext {
    static bool holds(HDC dc) { return dc != nullptr; }
    static void free(HDC dc) { DeleteDC(dc); }
};
using MemoryDc = Holder<HDC, DeleteDeviceContext>;

// An icon or cursor of our own loading (LoadImage without LR_SHARED, CreateIcon*). Never a shared
// one: the system keeps those.
struct DestroyIconHandle {
    static bool holds(HICON icon) { return icon != nullptr; }
    static void free(HICON icon) { DestroyIcon(icon); }
};
using IconHandle = Holder<HICON, DestroyIconHandle>;

// A menu no window holds: a menu bar set on a window goes with that window, and a submenu with
// the menu it is appended to.
struct DestroyMenuHandle {
    static bool holds(HMENU menu) { return menu != nullptr; }
    static void free(HMENU menu) { DestroyMenu(menu); }
};
using MenuHandle = Holder<HMENU, DestroyMenuHandle>;

// A library loaded by LoadLibrary*; each load is given back once.
struct FreeModuleHandle {
    static bool holds(HMODULE module) { return module != nullptr; }
    static void free(HMODULE module) { FreeLibrary(module); }
};
using ModuleHandle = Holder<HMODULE, FreeModuleHandle>;

// A window this code made and ends. One that ends itself (the player closes it) must be
// released when it does, at WM_NCDESTROY, or its number may be another window's by then.
struct DestroyOwnedWindow {
    static bool holds(HWND window) { return window != nullptr; }
    static void free(HWND window) { DestroyWindow(window); }
};
using OwnedWindow = Holder<HWND, DestroyOwnedWindow>;

// Memory the system allocated for us with LocalAlloc (a SID from text, a security descriptor).
struct FreeLocalMemory {
    static bool holds(HLOCAL memory) { return memory != nullptr; }
    static void free(HLOCAL memory) { LocalFree(memory); }
};
using LocalMemory = Holder<HLOCAL, FreeLocalMemory>;

// A GlobalAlloc block; one the clipboard took is released, the clipboard frees it.
struct FreeGlobalMemory {
    static bool holds(HGLOBAL memory) { return memory != nullptr; }
    static void free(HGLOBAL memory) { GlobalFree(memory); }
};
using GlobalMemory = Holder<HGLOBAL, FreeGlobalMemory>;

// One WM_PAINT's DC, from BeginPaint to EndPaint.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    PaintScope(PaintScope&&) = delete;
    PaintScope& operator=(PaintScope&&) = delete;

    HDC dc() const { return dc_; }
    const PAINTSTRUCT& paint() const { return paint_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// A DC lent by GetDC or GetWindowDC, given back to the window it came from.
class WindowDc {
public:
    WindowDc() = default;
    static WindowDc client(HWND window) { return {window, GetDC(window)}; }
    static WindowDc whole(HWND window) { return {window, GetWindowDC(window)}; }
    ~WindowDc() { reset(); }
    WindowDc(WindowDc&& other) noexcept : window_(other.window_), dc_(other.release()) {}
    WindowDc& operator=(WindowDc&& other) noexcept {
        if (this != &other) {
            reset();
            window_ = other.window_;
            dc_ = other.release();
        }
        return *this;
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }
    HDC release() { return std::exchange(dc_, nullptr); }
    void reset() {
        if (dc_ != nullptr) {
            ReleaseDC(window_, std::exchange(dc_, nullptr));
        }
    }

private:
    WindowDc(HWND window, HDC dc) : window_(window), dc_(dc) {}

    HWND window_ = nullptr;
    HDC dc_ = nullptr;
};

// An object selected into a DC, the one it displaced selected back at the end. Not for regions:
// selecting one returns no object to restore.
class SelectedObject {
public:
    SelectedObject() = default;
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~SelectedObject() { reset(); }
    SelectedObject(SelectedObject&& other) noexcept : dc_(other.dc_), previous_(other.release()) {}
    SelectedObject& operator=(SelectedObject&& other) noexcept {
        if (this != &other) {
            reset();
            dc_ = other.dc_;
            previous_ = other.release();
        }
        return *this;
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

    // The object displaced, selected back when this ends.
    HGDIOBJ get() const { return previous_; }
    explicit operator bool() const { return previous_ != nullptr; }
    // Leaves the object selected; the caller restores the one returned.
    HGDIOBJ release() { return std::exchange(previous_, nullptr); }
    void reset() {
        if (previous_ != nullptr) {
            SelectObject(dc_, std::exchange(previous_, nullptr));
        }
    }

private:
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

} // namespace vintrale::win32
