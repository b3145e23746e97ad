/*
 * Each throw builds its error, with its fixed message, out of line.
 */
#include "common/errors.h"

namespace common {

void ThrowInvalidOp() { throw EInvalidOp(); }
void ThrowZeroDivide() { throw EZeroDivide(); }
void ThrowOverflow() { throw EOverflow(); }

}  // namespace common
