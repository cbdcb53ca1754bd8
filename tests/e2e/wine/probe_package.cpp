// The version resources and uninstall entries the package cases check, read back through the calls
// Windows' own property pages and its list of installed programs use.
#include "tests/e2e/wine/probe_package.h"

#include "win32/system/wide_text.h"

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace vintrale::win32::probe {
namespace {

// Writes the bytes as they are, adding no newline.
void print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

std::string fourPartVersion(DWORD high, DWORD low) {
    return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." +
           std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low));
}

std::string hex(unsigned value, int digits) {
    char text[16];
    // Zero-padded lowercase: hex(0x409, 4) gives "0409".
    std::snprintf(text, sizeof text, "%0*x", digits, value);
    return text;
}

} // namespace

// "Translation<TAB>llllcccc" (the block Windows reads first), "FixedFileVersion<TAB>a.b.c.d",
// "FixedProductVersion<TAB>a.b.c.d", "FileType<TAB>app|dll", then "Name<TAB>value" for each
// string of that block that is there. Status 1 without a version resource.
int printVersionInfo(const std::wstring& path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    // A size of 0 means no version resource could be read, status 1.
    if (size == 0) {
        return 1;
    }
    std::vector<unsigned char> block(size);
    if (GetFileVersionInfoW(path.c_str(), 0, size, block.data()) == FALSE) {
        return 1;
    }
    void* value = nullptr;
    UINT length = 0;
    // The root query yields the fixed block; a shorter answer is treated as no resource.
    if (VerQueryValueW(block.data(), L"\\", &value, &length) == FALSE ||
        length < sizeof(VS_FIXEDFILEINFO)) {
        return 1;
    }
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    struct Translation {
        WORD language;
        WORD codePage;
    };
    // Only the first translation is read, and its block name selects the strings below.
    if (VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length) == FALSE ||
        length < sizeof(Translation)) {
        return 1;
    }
    const auto* first = static_cast<const Translation*>(value);
    // Language 0x0409 and code page 0x04B0 give "040904b0", the StringFileInfo block name.
    const std::string language = hex(first->language, 4) + hex(first->codePage, 4);
    const char* type = fixed->dwFileType == VFT_APP   ? "app"
                       : fixed->dwFileType == VFT_DLL ? "dll"
                                                      : "other";
    print("Translation\t" + language + "\nFixedFileVersion\t" +
          fourPartVersion(fixed->dwFileVersionMS, fixed->dwFileVersionLS) +
          "\nFixedProductVersion\t" +
          fourPartVersion(fixed->dwProductVersionMS, fixed->dwProductVersionLS) + "\nFileType\t" +
          type + "\n");
    // Only these eight names are asked for; one the block lacks prints no line.
    for (const wchar_t* name :
         {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"LegalCopyright",
          L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
        const std::wstring query =
            L"\\StringFileInfo\\" + wideText(language) + L"\\" + std::wstring(name);
        wchar_t* text = nullptr;
        if (VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&text), &length) !=
                FALSE &&
            text != nullptr) {
            // wcsnlen stops at the length VerQueryValueW reported, so a string without its null is
            // cut there.
            print(utf8Text(name) + "\t" + utf8Text(std::wstring_view(text, wcsnlen(text, length))) +
                  "\n");
        }
    }
    return 0;
}

// One line per value: "name<TAB>REG_SZ|REG_EXPAND_SZ|REG_DWORD<TAB>value". Status 1 without the
// key.
int printRegistryValues(const std::wstring& key) {
    const std::wstring_view whole = key;
    // "HKCU\Software\X" splits into root "HKCU" and path "Software\X"; without a backslash the
    // root is the whole text and status 2 follows.
    const std::size_t separator = whole.find(L'\\');
    const std::wstring_view root = whole.substr(0, separator);
    const HKEY rootKey = root == L"HKLM"   ? HKEY_LOCAL_MACHINE
                         : root == L"HKCU" ? HKEY_CURRENT_USER
                                           : nullptr;
    if (rootKey == nullptr || separator == std::wstring_view::npos) {
        return 2;
    }
    const std::wstring path(whole.substr(separator + 1));
    HKEY opened = nullptr;
    // KEY_WOW64_64KEY reads the 64-bit view whatever the probe's own bitness.
    if (RegOpenKeyExW(rootKey, path.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &opened) !=
        ERROR_SUCCESS) {
        return 1;
    }
    // Any failure ends the listing, the end of the values as well as a name or data that does not
    // fit these buffers.
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD nameLength = 256;
        DWORD type = 0;
        BYTE data[4096];
        DWORD dataSize = sizeof data;
        if (RegEnumValueW(opened, index, name, &nameLength, nullptr, &type, data, &dataSize) !=
            ERROR_SUCCESS) {
            break;
        }
        std::string line = utf8Text(std::wstring_view(name, nameLength)) + "\t";
        // A DWORD is printed only when exactly four bytes came back.
        if (type == REG_DWORD && dataSize == sizeof(DWORD)) {
            DWORD number = 0;
            std::memcpy(&number, data, sizeof number);
            line += "REG_DWORD\t" + std::to_string(number);
        } else if (type == REG_SZ || type == REG_EXPAND_SZ) {
            // The byte size becomes characters and the trailing null is trimmed: 12 bytes
            // "abcde\0" print as abcde.
            std::wstring text(dataSize / sizeof(wchar_t), L'\0');
            std::memcpy(text.data(), data, text.size() * sizeof(wchar_t));
            text.resize(wcsnlen(text.c_str(), text.size()));
            line += (type == REG_SZ ? "REG_SZ\t" : "REG_EXPAND_SZ\t") + utf8Text(text);
        } else {
            // Any other type prints its number and an empty value field.
            line += "type " + std::to_string(type) + "\t";
        }
        print(line + "\n");
    }
    RegCloseKey(opened);
    return 0;
}

} // namespace vintrale::win32::probe
