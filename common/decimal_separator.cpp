#include "common/decimal_separator.h"

#include <atomic>

#include "common/platform.h"

namespace common {
namespace {
// Atomic: the windows read fields on a thread of their own (the dry run of a
// calculation) while the user's thread may take a new locale.
std::atomic<char> g_separator{'.'};
}  // namespace

char DecimalSeparator() { return g_separator.load(std::memory_order_relaxed); }

void SetDecimalSeparator(char separator) { g_separator.store(separator, std::memory_order_relaxed); }

void LoadDecimalSeparatorFromLocale() { SetDecimalSeparator(platform::UserDecimalSeparator()); }

}  // namespace common
