#pragma once
// What the operating system decides for the core: the user's decimal
// separator, the running program's file, the program's arguments and how the
// standard streams carry text. Each system has its own source file
// (platform_linux.cpp, platform_windows.cpp); the build picks one, and nothing
// else in the core knows which system it runs on.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The decimal separator of the user's regional setting: its one character,
// or "." when the setting is longer, not ASCII, or cannot be had.
char UserDecimalSeparator();

// The full path of the running program file in UTF-8, "" when it cannot be had.
std::string ProgramFilePath();

// The program's arguments after its name, in UTF-8 whatever the system's own
// code page for them.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Lets a command-line program write the same bytes on every system: the
// standard output and error pass bytes unchanged (no line-end translation),
// and a console shows them as UTF-8.
void SetUpConsole();

// The C file descriptor of the standard output, the same on every system.
inline constexpr int kStandardOutput = 1;

// Writes all of `bytes` to an open C file descriptor, straight to the system
// without the C library's buffer, going on after a partial write or an
// interruption. Returns 0, or the system's error number of the write that
// failed (EIO when the system took nothing).
int WriteAll(int descriptor, std::string_view bytes) noexcept;

// Memory for large columns of numbers, straight from the system: `bytes`
// (a whole number of 2 MiB pieces), on Linux aligned to 2 MiB, with huge
// pages asked for when `hugePages` (a huge page is resident whole once any
// byte of it is written, so memory that will be filled only in part is
// better left in small pages); nullptr when the system refuses. Freed memory
// goes back to the system at once, so resident memory falls when a large
// store is emptied.
void* MapLargeMemory(std::size_t bytes, bool hugePages);
void UnmapLargeMemory(void* memory, std::size_t bytes) noexcept;

// Forces what was written to an open file (a C file descriptor) onto its
// disk. Returns 0, or the system's error number when the disk reports a
// failure (full, an I/O error); a file that cannot be synced is no failure.
int SyncToDisk(int descriptor) noexcept;

// Hands memory that the heap keeps free back to the system, after a large
// amount of it was released.
void ReleaseFreeHeap() noexcept;

}  // namespace platform
