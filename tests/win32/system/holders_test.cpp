// The Win32 holders: each frees its object once, at the end of the holder that owns it last, and
// never what it has released or what a move took away. Whether an object still lives is asked
// of the system itself.

#include "win32/system/holders.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <windows.h>

namespace vintrale::win32 {
namespace {

// GetHandleInformation fails once the handle is closed, so a nonzero result is taken to mean the
// kernel object's handle is still open in this process.
bool kernelHandleLives(HANDLE handle) {
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags) != 0;
}

// GetObjectType returns zero for a handle that no longer names a GDI object. This is how a freed
// brush, pen, font, bitmap, region or memory DC shows here.
bool gdiObjectLives(HGDIOBJ object) {
    return GetObjectType(object) != 0;
}

// One holder type through its life: freed at its end, kept by a move, kept when released.
template <typename Held>
void checkOwnership(const std::function<decltype(Held().get())()>& make,
                    const std::function<bool(decltype(Held().get()))>& lives) {
    // The raw type comes from Held's get(), so make must return and lives must accept exactly the
    // handle type the holder stores. Held must also be default-constructible for the decltype to
    // compile.
    auto handle = make();
    // Without a live object to start from, every later check that something was freed would pass
    // for nothing, so the run stops here.
    ASSERT_TRUE(lives(handle));
    {
        const Held held(handle);
        EXPECT_TRUE(held);
        EXPECT_EQ(held.get(), handle);
    }
    EXPECT_FALSE(lives(handle)) << "not freed at the holder's end";

    handle = make();
    {
        // A default holder starts empty, so the move assignment below fills a holder that had
        // nothing to free.
        Held assigned;
        EXPECT_FALSE(assigned);
        std::optional<Held> constructed;
        {
            Held inner(handle);
            assigned = std::move(inner);
            // inner ends at the close of this block. If the move had left it owning the handle,
            // its destructor would free the handle and the check after the block would fail.
            EXPECT_FALSE(inner); // NOLINT(bugprone-use-after-move): the moved-from state is tested
        }
        EXPECT_TRUE(lives(handle)) << "freed by the holder moved from by assignment";
        {
            // A second move, by construction this time, then one into the optional, leaves
            // constructed as the only owner. assigned and inner both end empty.
            Held inner(std::move(assigned));
            EXPECT_FALSE(assigned); // NOLINT(bugprone-use-after-move)
            constructed.emplace(std::move(inner));
        }
        EXPECT_TRUE(lives(handle)) << "freed by the holder moved from by construction";
        EXPECT_EQ(constructed->get(), handle);
    }
    // Leaving the scope destroys constructed, the last owner, which must free the handle.
    EXPECT_FALSE(lives(handle)) << "not freed by the holder moved to";

    handle = make();
    {
        Held held(handle);
        // release hands back the raw handle and empties the holder, so the holder's end has
        // nothing to free.
        EXPECT_EQ(held.release(), handle);
        EXPECT_FALSE(held);
    }
    EXPECT_TRUE(lives(handle)) << "freed after release";
    // The released handle goes to a temporary holder whose reset with no argument must free it;
    // the object is checked straight after.
    Held(handle).reset();
    EXPECT_FALSE(lives(handle)) << "not freed by reset";

    const auto first = make();
    const auto second = make();
    {
        Held held(first);
        // reset with a new handle frees the old one at once and keeps the new one until the holder
        // ends.
        held.reset(second);
        EXPECT_FALSE(lives(first)) << "the replaced object not freed";
        EXPECT_TRUE(lives(second));
    }
    EXPECT_FALSE(lives(second));
}

TEST(Holders, EachHolderFreesOnceAndNeverWhatItGaveAway) {
    const auto kernelLives = [](HANDLE h) {
        return kernelHandleLives(h);
    };
    {
        SCOPED_TRACE("an event");
        // An unnamed manual-reset event that starts unset; only the closing of its handle is
        // watched.
        checkOwnership<KernelHandle>([] { return CreateEventW(nullptr, TRUE, FALSE, nullptr); },
                                     kernelLives);
    }
    {
        SCOPED_TRACE("a brush");
        checkOwnership<GdiObject<HBRUSH>>([] { return CreateSolidBrush(RGB(1, 2, 3)); },
                                          [](HBRUSH b) { return gdiObjectLives(b); });
    }
    {
        SCOPED_TRACE("a pen");
        checkOwnership<GdiObject<HPEN>>([] { return CreatePen(PS_SOLID, 1, RGB(1, 2, 3)); },
                                        [](HPEN p) { return gdiObjectLives(p); });
    }
    {
        SCOPED_TRACE("a font");
        checkOwnership<GdiObject<HFONT>>(
            [] {
                LOGFONTW font{};
                font.lfHeight = -12;
                return CreateFontIndirectW(&font);
            },
            [](HFONT f) { return gdiObjectLives(f); });
    }
    {
        SCOPED_TRACE("a bitmap");
        checkOwnership<GdiObject<HBITMAP>>([] { return CreateBitmap(4, 4, 1, 32, nullptr); },
                                           [](HBITMAP b) { return gdiObjectLives(b); });
    }
    {
        SCOPED_TRACE("a region");
        checkOwnership<GdiObject<HRGN>>([] { return CreateRectRgn(0, 0, 4, 4); },
                                        [](HRGN r) { return gdiObjectLives(r); });
    }
    {
        SCOPED_TRACE("any GDI object");
        // The brush is converted to a plain HGDIOBJ so the untyped holder and its check both see
        // the same type.
        checkOwnership<GdiObject<>>([] { return HGDIOBJ{CreateSolidBrush(RGB(1, 2, 3))}; },
                                    [](HGDIOBJ o) { return gdiObjectLives(o); });
    }
    {
        SCOPED_TRACE("an icon");
        checkOwnership<IconHandle>(
            [] {
                // A 32 by 32 one-bit icon needs 4 bytes a row (32 bits) over 32 rows in each mask,
                // so 128 bytes. All zero is enough, since only the icon's life is tested.
                const BYTE andMask[32 * 4] = {};
                const BYTE xorMask[32 * 4] = {};
                return CreateIcon(GetModuleHandleW(nullptr), 32, 32, 1, 1, andMask, xorMask);
            },
            [](HICON i) {
                // GetIconInfo succeeds only on a live icon, but it hands back new mask and colour
                // bitmaps. The check deletes them so that asking leaks nothing.
                ICONINFO info{};
                if (GetIconInfo(i, &info) == FALSE) {
                    return false;
                }
                DeleteObject(info.hbmMask);
                DeleteObject(info.hbmColor);
                return true;
            });
    }
    {
        SCOPED_TRACE("a menu");
        checkOwnership<MenuHandle>([] { return CreatePopupMenu(); },
                                   [](HMENU m) { return IsMenu(m) != FALSE; });
    }
    {
        SCOPED_TRACE("a window");
        checkOwnership<OwnedWindow>(
            [] {
                // A message-only window of the STATIC class: no class to register and nothing on
                // screen, while IsWindow still tells whether it was destroyed.
                return CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
            },
            [](HWND w) { return IsWindow(w) != FALSE; });
    }
    {
        SCOPED_TRACE("a memory DC");
        // Passing no DC makes a memory DC compatible with the screen.
        checkOwnership<MemoryDc>([] { return CreateCompatibleDC(nullptr); },
                                 [](HDC dc) { return gdiObjectLives(dc); });
    }
}

// A library is counted, not handed out anew: each holder gives back the one load it holds, and
// the library leaves the process with the last. One nothing else here loads.
TEST(Holders, ALibraryLeavesWithTheLastHolderOfALoad) {
    // GetModuleHandleW adds no load, so asking leaves the library's count as it was.
    const auto loaded = [] {
        return GetModuleHandleW(L"msimg32.dll") != nullptr;
    };
    const auto load = [] {
        // Each call adds one load to the library's count, searching only the system folder.
        return ModuleHandle(LoadLibraryExW(L"msimg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    };
    // If something had loaded the library already, its leaving could not be seen, so the test
    // stops.
    ASSERT_FALSE(loaded());
    {
        const ModuleHandle first = load();
        ASSERT_TRUE(first);
        std::optional<ModuleHandle> moved;
        {
            ModuleHandle second = load();
            moved.emplace(std::move(second));
        }
        // Two loads are held here. Destroying the moved-to holder gives back one, and the
        // moved-from second must have given back none, so the library stays for first.
        moved.reset();
        EXPECT_TRUE(loaded()) << "a holder gave back more than its own load";
    }
    // The end of first gives back the last load, and the library leaves the process.
    EXPECT_FALSE(loaded()) << "a load not given back";
}

TEST(Holders, BothOfTheKernelsNoHandlesAreEmpty) {
    // Win32 calls report a missing handle as either null or INVALID_HANDLE_VALUE, depending on the
    // call, so the kernel holder must count both as empty.
    EXPECT_FALSE(KernelHandle());
    EXPECT_FALSE(KernelHandle(nullptr));
    EXPECT_FALSE(KernelHandle(INVALID_HANDLE_VALUE));
}

TEST(Holders, ASelectedObjectIsDisplacedUntilTheLastHolderEnds) {
    const MemoryDc dc(CreateCompatibleDC(nullptr));
    const GdiObject<HBRUSH> brush(CreateSolidBrush(RGB(1, 2, 3)));
    // The object a fresh memory DC has selected is what each selection must put back.
    const HGDIOBJ original = GetCurrentObject(dc.get(), OBJ_BRUSH);
    {
        // Selecting displaces the DC's current brush. The holder keeps that brush as its value and
        // reselects it at its end.
        const SelectedObject selected(dc.get(), brush.get());
        EXPECT_EQ(selected.get(), original);
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), brush.get());
    }
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), original);
    {
        SelectedObject assigned;
        std::optional<SelectedObject> constructed;
        {
            SelectedObject inner(dc.get(), brush.get());
            // If the moved-from inner reselected at its end, the original brush would show at the
            // check below.
            assigned = std::move(inner);
        }
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), brush.get())
            << "restored by the holder moved from by assignment";
        {
            SelectedObject inner(std::move(assigned));
            constructed.emplace(std::move(inner));
        }
        EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), brush.get())
            << "restored by the holder moved from by construction";
    }
    // constructed, the last holder, ends here and puts the original back.
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), original);
    {
        SelectedObject selected(dc.get(), brush.get());
        // release returns the displaced object without reselecting it, so the brush stays in the
        // DC.
        EXPECT_EQ(selected.release(), original);
    }
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), brush.get()) << "restored after release";
    // The original is put back by hand. brush, declared last, is destroyed first, and a drawing
    // object should not be deleted while still selected into a DC.
    SelectObject(dc.get(), original);
}

// A DC lent by the window manager: once given back, giving it back again fails.
TEST(Holders, AWindowDcIsGivenBackOnceToItsWindow) {
    // A real top-level window, never shown, since the DCs under test are lent for a window.
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "window DC" : "client DC");
        const auto lend = [&] {
            return whole ? WindowDc::whole(window) : WindowDc::client(window);
        };
        HDC dc = nullptr;
        {
            const WindowDc held = lend();
            ASSERT_TRUE(held);
            dc = held.get();
        }
        // ReleaseDC returns 1 when it gives back a lent DC and 0 when there is nothing to give
        // back, so 0 shows the holder already returned it.
        EXPECT_EQ(ReleaseDC(window, dc), 0) << "not given back at the holder's end";
        for (const bool byAssignment : {false, true}) {
            SCOPED_TRACE(byAssignment ? "moved by assignment" : "moved by construction");
            std::optional<WindowDc> moved;
            {
                WindowDc inner = lend();
                dc = inner.get();
                if (byAssignment) {
                    // The optional first holds an empty WindowDc, so the move goes through
                    // assignment rather than construction.
                    moved.emplace();
                    *moved = std::move(inner);
                } else {
                    moved.emplace(std::move(inner));
                }
            }
            EXPECT_EQ(moved->get(), dc);
            // Still lent, unless the holder moved from gave it back.
            EXPECT_EQ(ReleaseDC(window, moved->release()), 1) << "given back by the moved-from";
        }
        {
            WindowDc assigned;
            // The temporary is moved into assigned, whose end must give the DC back.
            assigned = lend();
            dc = assigned.get();
        }
        EXPECT_EQ(ReleaseDC(window, dc), 0) << "not given back by the holder moved to";
        {
            WindowDc held = lend();
            // After release the DC is still lent, so giving it back by hand must succeed.
            dc = held.release();
        }
        EXPECT_EQ(ReleaseDC(window, dc), 1) << "given back after release";
    }
    // The window is destroyed only after every DC lent for it has been given back.
    DestroyWindow(window);
}

} // namespace
} // namespace vintrale::win32
