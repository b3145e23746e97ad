// Linux: the locale environment (LC_ALL / LC_NUMERIC / LANG), /proc and
// byte-transparent streams that need no set-up.
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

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

}  // namespace platform
