#include "common/decimal_separator.h"

#include "common/platform.h"

namespace common {
namespace {
char g_separator = '.';
}

char DecimalSeparator() { return g_separator; }

void SetDecimalSeparator(char separator) { g_separator = separator; }

void LoadDecimalSeparatorFromLocale() { g_separator = platform::UserDecimalSeparator(); }

}  // namespace common
