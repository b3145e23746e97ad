// Linux: the locale environment (LC_ALL / LC_NUMERIC / LANG), /proc and
// byte-transparent streams that need no set-up.
#include <langinfo.h>
#include <malloc.h>
#include <sys/mman.h>
#include <locale.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "common/platform.h"

namespace platform {

char UserDecimalSeparator() {
    char separator = '.';
    // A locale object of its own, so that the C library's locale stays untouched.
    if (locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
        const char* radix = nl_langinfo_l(RADIXCHAR, locale);
        if (radix != nullptr && std::strlen(radix) == 1) separator = radix[0];
        freelocale(locale);
    }
    return separator;
}

std::string ProgramFilePath() {
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < path.size()) {
            path.resize(static_cast<std::size_t>(length));
            return path;
        }
        path.resize(path.size() * 2);  // possibly cut short: try a larger buffer
    }
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void SetUpConsole() {}

int WriteAll(int descriptor, std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

void* MapLargeMemory(std::size_t bytes, bool hugePages) {
    constexpr std::size_t kAlignment = std::size_t{2} << 20;
    // Map one piece more and cut the ends off, so that the kept part starts on
    // a 2 MiB boundary (a huge page needs that alignment).
    const std::size_t mapped = bytes + kAlignment;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kAlignment - 1) / kAlignment * kAlignment;
    if (aligned > start) munmap(raw, aligned - start);
    const std::uintptr_t end = aligned + bytes;
    if (start + mapped > end) munmap(reinterpret_cast<void*>(end), start + mapped - end);
    auto* memory = reinterpret_cast<void*>(aligned);
    // Only a request: without it, plain pages serve.
    if (hugePages) madvise(memory, bytes, MADV_HUGEPAGE);
    return memory;
}

void UnmapLargeMemory(void* memory, std::size_t bytes) noexcept {
    if (memory) munmap(memory, bytes);
}

int SyncToDisk(int descriptor) noexcept {
    if (fsync(descriptor) == 0) return 0;
    // A file system that delays its writes (network, quotas, delayed
    // allocation) may report a full disk only now.
    const int error = errno;
    return error == EIO || error == ENOSPC || error == EDQUOT ? error : 0;
}

void ReleaseFreeHeap() noexcept {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace platform
