#include "decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace num {
namespace {
char g_separator = '.';
}

char DecimalSeparator() { return g_separator; }

void SetDecimalSeparator(char separator) { g_separator = separator; }

void LoadDecimalSeparatorFromLocale() {
    char separator = '.';
    if (locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
        const char* radix = nl_langinfo_l(RADIXCHAR, locale);
        if (radix != nullptr && std::strlen(radix) == 1) separator = radix[0];
        freelocale(locale);
    }
    g_separator = separator;
}

}  // namespace num
