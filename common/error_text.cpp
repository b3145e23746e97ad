/*
 * Turns an exception into the error box's text and a program path into the box's caption.
 * ErrorMessage chooses the wording, and ErrorBoxText then adds the closing full stop.
 * ApplicationTitle works on the path alone.
 */
#include "common/error_text.h"

#include <new>

namespace common {

std::string ErrorMessage(const std::exception& error) {
    const std::string_view message = error.what() ? error.what() : "";
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return "Not enough memory to finish the command; everything done before it is kept";
    // A sentence has a space; a class name or an empty message has none.
    if (message.find(' ') == std::string_view::npos)
        return "The command ended on an unexpected error" +
               (message.empty() ? std::string() : " (" + std::string(message) + ")");
    return std::string(message);
}

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // The bytes are compared as unsigned so that bytes of non-ASCII characters, above 127, count
    // as above '.'; a message ending in ')' (41) gets no stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
    return text;
}

std::string ApplicationTitle(std::string_view program_path) {
    const std::size_t slash = program_path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? program_path : program_path.substr(slash + 1);
    // With no '.', find gives npos and substr keeps the whole name.
    name = name.substr(0, name.find('.'));
    std::string title(name);
    // ASCII letters only: bytes of other characters pass unchanged.
    for (std::size_t k = 0; k < title.size(); ++k) {
        char& c = title[k];
        if (k == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (k > 0 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return title;
}

}  // namespace common
