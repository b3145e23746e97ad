#pragma once
// Sets the process decimal separator for one test and puts the previous one
// back afterwards, so that no test leaks its setting into the next.
#include "decimal_separator.h"

class SeparatorGuard {
public:
    explicit SeparatorGuard(char separator) : previous_(num::DecimalSeparator()) {
        num::SetDecimalSeparator(separator);
    }
    ~SeparatorGuard() { num::SetDecimalSeparator(previous_); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

private:
    char previous_;
};
