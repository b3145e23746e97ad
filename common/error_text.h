#pragma once
// What the error box shows: its text and its caption.
#include <exception>
#include <string>
#include <string_view>

namespace common {

// What the error box says of an error: its own message, unless the standard
// library gave it none but a class name ("std::bad_alloc"): memory that ran
// out is then said in a sentence, and any other such error is called an
// unexpected one, its name in brackets.
std::string ErrorMessage(const std::exception& error);

// The error's message, with a full stop appended when its last character has
// a code above that of "." (so "…operation" ends with ".", but a message
// ending in "." or ")", such as "…(the limit is 10000000)", does not get one).
std::string ErrorBoxText(std::string_view message);

// The application title from the program file's path: the name after the last
// "/" or "\", cut at its first ".", the first character in upper case and the
// rest in lower case ("/usr/bin/mirtal" → "Mirtal", "CALC.EXE" → "Calc").
std::string ApplicationTitle(std::string_view program_path);

}  // namespace common
