#pragma once
// Memory ran out in the middle of a task. The task turns std::bad_alloc into
// this error with a sentence that says so and what was kept ("…; the old file
// is kept as it was"), and the error box shows that sentence.
#include <stdexcept>

namespace qtshared {

class OutOfMemory : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qtshared
