#pragma once
// The process-wide decimal separator used by the strict reading and by the
// general number text (never by the lenient reading, which knows only ".").

namespace common {

char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Takes the separator from the user's regional setting (on Linux the locale
// of LC_ALL / LC_NUMERIC / LANG, on Windows the user-default locale): its one
// character, or "." when the setting is not a single character or
// cannot be had. Leaves the C library's own locale untouched.
void LoadDecimalSeparatorFromLocale();

}  // namespace common
