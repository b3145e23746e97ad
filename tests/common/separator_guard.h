#pragma once
// Sets the process decimal separator for one test and puts the previous one
// back afterwards, so that no test leaks its setting into the next.
#include "common/decimal_separator.h"

class SeparatorGuard {
public:
    explicit SeparatorGuard(char separator) : previous_(common::DecimalSeparator()) {
        common::SetDecimalSeparator(separator);
    }
    ~SeparatorGuard() { common::SetDecimalSeparator(previous_); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

private:
    char previous_;
};
