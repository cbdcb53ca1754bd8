/*
 * Takes the same measurements for the Win32 front end: the program's window with its results
 * display, and beside it a RICHEDIT50W control in its own top-level host window. Every timed
 * sample ends with paintNow, so the pending paint falls inside the time, and no message loop runs
 * between samples. The constructor returns early on any failure and leaves ready_ false; only a
 * full setup sets it true, so callers must check ready() before timing. The free residentMegabytes
 * reports the process working set.
 */
#include "bench/win32/refresh_bench.h"

#include "bench/bench_clock.h"
#include "bench/figures.h"
#include "common/lottery/ticket_draw.h"
#include "win32/results_box/results_box_control.h"
#include "win32/system/wide_text.h"

#include <psapi.h>
#include <richedit.h>
#include <vector>

namespace vintrale::win32::bench {

using namespace vintrale::bench;

namespace {

// Gives the random source GetTickCount's milliseconds as its clock. The context pointer is
// ignored.
std::uint32_t readTickCount(void* /*context*/) {
    return static_cast<std::uint32_t>(GetTickCount());
}

// Only face, size and colour are set. The other fields keep CharFormat's defaults.
std::unique_ptr<CharFormat> finalFormat(std::uint32_t color) {
    auto format = std::make_unique<CharFormat>();
    format->faceName = songTypeface;
    format->size = 16;
    format->color = color;
    return format;
}

// Point sizes and offsets become twips by multiplying by 20, so 16 points gives yHeight 320. The
// mask also names bold, italic, underline, strikeout and protected while dwEffects stays zero, so
// these effects are switched off. At most LF_FACESIZE - 1 characters are copied into the zeroed
// struct, which keeps the terminating NUL.
CHARFORMAT2W richEditFormat(const CharFormat& format) {
    CHARFORMAT2W converted{};
    converted.cbSize = sizeof(converted);
    converted.dwMask = CFM_FACE | CFM_SIZE | CFM_OFFSET | CFM_COLOR | CFM_BOLD | CFM_ITALIC |
                       CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED;
    converted.yHeight = format.size * 20;
    converted.yOffset = format.offset * 20;
    converted.crTextColor = static_cast<COLORREF>(format.color);
    const std::wstring face = wideText(format.faceName);
    face.copy(converted.szFaceName, LF_FACESIZE - 1);
    return converted;
}

// Paints what is waiting now, as the tick's pending-events step would.
void paintNow(HWND window) {
    // UpdateWindow sends WM_PAINT straight away if the window has anything to repaint. GdiFlush
    // then pushes out batched GDI calls, so their cost lands in the timed span.
    UpdateWindow(window);
    GdiFlush();
}

} // namespace

RefreshBench::RefreshBench()
    : instance_(GetModuleHandleW(nullptr)), random_(&readTickCount, nullptr), window_(instance_),
      results_(window_, formats_, random_) {
    // The formats are filled in before any method can run a refresh with results_.
    formats_.redFormat = finalFormat(pureRed);
    formats_.blueFormat = finalFormat(pureBlue);
    // Each early return leaves ready_ false, and main stops at that.
    if (!window_.create()) {
        return;
    }
    window_.setTrayMenuVisible(false);
    window_.setShownOnScreen(true);

    // Loading Msftedit.dll registers MSFTEDIT_CLASS, which the box below needs. The search is
    // limited to the system directory.
    richEditLibrary_.reset(LoadLibraryExW(L"Msftedit.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!richEditLibrary_) {
        return;
    }
    plainHost_.reset(CreateWindowExW(0, L"STATIC", L"plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                     300, 300, nullptr, nullptr, instance_, nullptr));
    plainBox_ = CreateWindowExW(0, MSFTEDIT_CLASS, L"",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | ES_MULTILINE |
                                    ES_WANTRETURN | ES_NOHIDESEL,
                                2, 10, 264, 254, plainHost_.get(), nullptr, instance_, nullptr);
    if (plainBox_ == nullptr) {
        return;
    }
    // Raises the control's text limit from the rich-edit default of 32,767 characters, so large
    // counts are not cut short.
    SendMessageW(plainBox_, EM_EXLIMITTEXT, 0, 0x7FFFFFFF);
    // The same 9-point song face as the results box, in the system text colour (CFE_AUTOCOLOR),
    // applied to all text (SCF_ALL) as the box's standing format.
    CharFormat boxDefault;
    boxDefault.faceName = songTypeface;
    boxDefault.size = 9;
    CHARFORMAT2W standing = richEditFormat(boxDefault);
    standing.dwEffects = CFE_AUTOCOLOR;
    standing.dwMask |= CFM_COLOR;
    SendMessageW(plainBox_, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&standing));
    ready_ = true;
}

// Members are destroyed in reverse order, so plainHost_ and its box go before richEditLibrary_
// unloads.
RefreshBench::~RefreshBench() = default;

void RefreshBench::setCount(std::int32_t count) {
    SetWindowTextW(window_.control(ControlRole::countEdit), std::to_wstring(count).c_str());
}

// There is no warm-up run here, and no message loop runs between samples.
double RefreshBench::oursMilliseconds(std::int32_t count, int runs) {
    setCount(count);
    HWND box = window_.control(ControlRole::resultsBox);
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        const auto start = Stopwatch::now();
        results_.refreshResults(results_.ticketCount());
        paintNow(box);
        samples.push_back(millisecondsSince(start));
    }
    return median(samples);
}

double RefreshBench::naiveOursMilliseconds(std::int32_t count, int runs) {
    ResultsBoxControl* box = window_.resultsBox();
    // The formats are converted once, outside the timed span.
    const BoxFormat red = boxFormatOf(*formats_.redFormat);
    const BoxFormat blue = boxFormatOf(*formats_.blueFormat);
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        const auto start = Stopwatch::now();
        box->setPlainText({});
        for (std::int32_t ticket = 0; ticket < count; ++ticket) {
            const RedPart redPart = drawRedPart(random_);
            box->applyFormat(red);
            box->replaceSelection(wideText(redPart.textView()));
            const BluePart bluePart = drawBlueNumber(random_);
            box->applyFormat(blue);
            box->replaceSelection(wideText(bluePart.textView()));
        }
        paintNow(box->handle());
        samples.push_back(millisecondsSince(start));
    }
    return median(samples);
}

double RefreshBench::plainMilliseconds(std::int32_t count, int runs) {
    const CHARFORMAT2W red = richEditFormat(*formats_.redFormat);
    const CHARFORMAT2W blue = richEditFormat(*formats_.blueFormat);
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        const auto start = Stopwatch::now();
        // Empties the box. Each EM_SETCHARFORMAT on the empty selection then sets the format for
        // the next insert, and each EM_REPLACESEL leaves the caret after its text, so the pieces
        // append in order. FALSE keeps the insert out of undo.
        SetWindowTextW(plainBox_, L"");
        for (std::int32_t ticket = 0; ticket < count; ++ticket) {
            const std::wstring redText = wideText(drawRedPart(random_).textView());
            SendMessageW(plainBox_, EM_SETCHARFORMAT, SCF_SELECTION,
                         reinterpret_cast<LPARAM>(&red));
            SendMessageW(plainBox_, EM_REPLACESEL, FALSE,
                         reinterpret_cast<LPARAM>(redText.c_str()));
            const std::wstring blueText = wideText(drawBlueNumber(random_).textView());
            SendMessageW(plainBox_, EM_SETCHARFORMAT, SCF_SELECTION,
                         reinterpret_cast<LPARAM>(&blue));
            SendMessageW(plainBox_, EM_REPLACESEL, FALSE,
                         reinterpret_cast<LPARAM>(blueText.c_str()));
        }
        paintNow(plainBox_);
        samples.push_back(millisecondsSince(start));
    }
    return median(samples);
}

double RefreshBench::beyondCeilingMilliseconds(std::int32_t count, int runs) {
    HWND box = window_.control(ControlRole::resultsBox);
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        const auto start = Stopwatch::now();
        writeTickets(window_, count, formats_, random_);
        // Unlike the Qt bench, the paint is forced inside the timed span.
        paintNow(box);
        samples.push_back(millisecondsSince(start));
    }
    return median(samples);
}

// Runs refreshes untimed, each painted at once, so paintsSeen can be set against them.
void RefreshBench::refreshTimes(std::int32_t count, int refreshes) {
    setCount(count);
    HWND box = window_.control(ControlRole::resultsBox);
    for (int refresh = 0; refresh < refreshes; ++refresh) {
        results_.refreshResults(results_.ticketCount());
        paintNow(box);
    }
}

int RefreshBench::paintsSeen() const {
    const ResultsBoxControl* box = window_.resultsBox();
    // Gives 0 when the window has no results box, as after a failed create.
    return box != nullptr ? box->paintsDone() : 0;
}

} // namespace vintrale::win32::bench

namespace vintrale::bench {

// Divides the working set in bytes by 1 MiB, so 52,428,800 bytes gives 50.0. It returns 0.0 if the
// query fails.
double residentMegabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)) == FALSE) {
        return 0.0;
    }
    return static_cast<double>(counters.WorkingSetSize) / (1024.0 * 1024.0);
}

} // namespace vintrale::bench
