// Windows: the user-default locale, the module file name and the wide command
// line, each turned into UTF-8; the streams are switched to binary mode.
#include <windows.h>
#include <shellapi.h>
#include <fcntl.h>
#include <io.h>
#include <malloc.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "common/platform.h"

namespace platform {
namespace {

std::string Utf8(const wchar_t* text, int length) {
    if (length <= 0) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    return result;
}

}  // namespace

char UserDecimalSeparator() {
    wchar_t separator[8];
    // The count includes the terminating null: 2 means exactly one character.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) == 2 && separator[0] < 0x80)
        return static_cast<char>(separator[0]);
    return '.';
}

std::string ProgramFilePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A path that filled the whole buffer may have been cut short.
        if (length < path.size()) return Utf8(path.data(), static_cast<int>(length));
        path.resize(path.size() * 2);
    }
}

std::vector<std::string> ProgramArguments(int, char**) {
    // The narrow argv holds the arguments in the ANSI code page, which loses
    // characters outside it; the wide command line has them all.
    std::vector<std::string> arguments;
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int k = 1; k < count; ++k) arguments.push_back(Utf8(wide[k], static_cast<int>(wcslen(wide[k]))));
        LocalFree(wide);
    }
    return arguments;
}

void SetUpConsole() {
    SetConsoleOutputCP(CP_UTF8);
    // Text mode would turn every "\n" into "\r\n", and the CSV's "\r\n" into
    // "\r\r\n". A stream without a descriptor (started without any) is left alone.
    for (std::FILE* stream : {stdout, stderr})
        if (_fileno(stream) >= 0) _setmode(_fileno(stream), _O_BINARY);
}

int WriteAll(int descriptor, std::string_view bytes) noexcept {
    // The C runtime's _write takes an unsigned count: a large text goes in pieces.
    constexpr std::size_t kPiece = std::size_t{1} << 30;
    while (!bytes.empty()) {
        const int written = _write(descriptor, bytes.data(), static_cast<unsigned>(std::min(bytes.size(), kPiece)));
        if (written <= 0) return written < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

void* MapLargeMemory(std::size_t bytes, bool) {
    // Large pages need a privilege that users lack; plain committed pages
    // come aligned to 64 KiB, and the columns need no more.
    return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void UnmapLargeMemory(void* memory, std::size_t) noexcept {
    if (memory) VirtualFree(memory, 0, MEM_RELEASE);
}

int SyncToDisk(int) noexcept {
    // NTFS reports a full disk at the write itself.
    return 0;
}

void ReleaseFreeHeap() noexcept { _heapmin(); }

}  // namespace platform
