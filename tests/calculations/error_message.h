#pragma once
// Runs a calculation and gives the message of the calculation error that
// ended it, "" when it ended normally; any other exception passes on.
#include <string>
#include <utility>

#include "common/errors.h"

template <class Run>
std::string ErrorMessageOf(Run&& run) {
    try {
        std::forward<Run>(run)();
        return {};
    } catch (const common::Exception& e) {
        return e.message();
    }
}
