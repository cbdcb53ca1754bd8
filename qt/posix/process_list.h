#pragma once

#include "common/core/process_entry.h"

#include <string>
#include <string_view>
#include <vector>

namespace vintrale::qt {

// A snapshot of the running processes, in the order the system lists them. The name is the
// executable's file name where its link can be read, else the file name of the first word of the
// command line. The user id is the real one of the status file's "Uid:" line: the owner of the
// process folder is the effective user, and root for a process that may not be inspected.
// Processes that end while the list is read are left out; without a readable
// process folder the list is empty. `procRoot` is the process folder, replaceable for tests.
std::vector<ProcessEntry> listProcesses(const std::string& procRoot = "/proc");

// An executable's path as read from a process's exe link, without the mark the kernel adds once
// the file was replaced or removed after the process started: the process still runs under the
// name it had.
std::string_view withoutDeletedMark(std::string_view path);

} // namespace vintrale::qt
