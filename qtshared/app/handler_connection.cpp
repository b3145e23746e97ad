#include "qtshared/app/handler_connection.h"

#include <exception>

#include "qtshared/app/calc_application.h"
#include "qtshared/app/run_progress.h"

namespace qtshared {

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const RunCancelled&) {
        // The user stopped the run: what it delivered is shown, nothing else.
    } catch (const std::exception& error) {
        // The calculation errors derive from std::exception; anything else
        // from the standard library is shown the same way.
        ShowError(error);
    }
}

}  // namespace qtshared
