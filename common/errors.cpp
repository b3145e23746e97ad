#include "errors.h"

namespace num {

void ThrowInvalidOp() { throw EInvalidOp(); }
void ThrowZeroDivide() { throw EZeroDivide(); }
void ThrowOverflow() { throw EOverflow(); }

}  // namespace num
