#pragma once

#include <string>

namespace vintrale::win32::probe {

// What Windows itself reads of a file's version resource, as Explorer's properties do.
int printVersionInfo(const std::wstring& path);

// The values of one registry key, HKLM\... or HKCU\..., in the 64-bit view.
int printRegistryValues(const std::wstring& key);

} // namespace vintrale::win32::probe
