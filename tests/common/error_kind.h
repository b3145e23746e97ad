#pragma once
// Runs an operation and names the error it raised, so that tables of cases can
// state the expected outcome as one value.
#include <ostream>
#include <utility>

#include "common/errors.h"

enum class ErrorKind { None, InvalidOp, ZeroDivide, Overflow, Convert };

inline std::ostream& operator<<(std::ostream& out, ErrorKind kind) {
    constexpr const char* kNames[] = {"none", "EInvalidOp", "EZeroDivide", "EOverflow", "EConvertError"};
    return out << kNames[static_cast<int>(kind)];
}

template <typename Operation>
ErrorKind ErrorOf(Operation&& operation) {
    try {
        std::forward<Operation>(operation)();
        return ErrorKind::None;
    } catch (const common::EInvalidOp&) {
        return ErrorKind::InvalidOp;
    } catch (const common::EZeroDivide&) {
        return ErrorKind::ZeroDivide;
    } catch (const common::EOverflow&) {
        return ErrorKind::Overflow;
    } catch (const common::EConvertError&) {
        return ErrorKind::Convert;
    }
}
