// The process list read from a process folder whose files hold arbitrary bytes: every entry's
// command line, status and executable link come from the input.
#include "qt/posix/process_list.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <map>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path root;

void removeRoot() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

std::string baseName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const fs::path shm("/dev/shm");
    const fs::path base = fs::is_directory(shm) ? shm : fs::temp_directory_path();
    root = base / ("vintrale-fuzz-proc-" + std::to_string(::getpid()));
    std::atexit(removeRoot);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    removeRoot();
    fs::create_directories(root);
    // What each made-up process must be listed as: the base name of its link when it has one.
    std::map<std::uint32_t, std::string> expected;
    const int count = input.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < count; ++i) {
        const auto pid = input.ConsumeIntegralInRange<std::uint32_t>(1, 99999);
        const std::string link = input.ConsumeRandomLengthString(300);
        const std::string commandLine = input.ConsumeRandomLengthString(600);
        const std::string status = input.ConsumeRandomLengthString(300);
        const fs::path folder = root / std::to_string(pid);
        if (fs::exists(folder)) {
            continue;
        }
        fs::create_directory(folder);
        std::ofstream(folder / "cmdline", std::ios::binary) << commandLine;
        std::ofstream(folder / "status", std::ios::binary) << status;
        // A link target can hold any byte but zero; an empty one cannot be made.
        if (!link.empty() && link.find('\0') == std::string::npos) {
            fs::create_symlink(link, folder / "exe");
            expected[pid] = baseName(vintrale::qt::withoutDeletedMark(link));
        }
    }
    // Entries that are no process: a name with letters, and a plain file with a number.
    fs::create_directory(root / "self");
    std::ofstream(root / "4242x", std::ios::binary) << input.ConsumeRemainingBytesAsString();

    for (const vintrale::ProcessEntry& process : vintrale::qt::listProcesses(root.string())) {
        if (process.name.find('/') != std::string::npos) {
            std::abort(); // a bare name never holds a folder
        }
        const auto found = expected.find(process.pid);
        if (found != expected.end() && found->second != process.name) {
            std::abort();
        }
    }
    return 0;
}
