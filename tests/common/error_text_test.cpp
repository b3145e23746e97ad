// What the error box shows, the application title, and the error class tree.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "common/error_text.h"
#include "common/errors.h"
#include "common/number_text.h"
#include "tests/common/separator_guard.h"

namespace {

using common::ApplicationTitle;
using common::ErrorBoxText;

// The cases show the rule: a full stop is appended only when the last byte's code is above that of
// '.' (0x2E). Space, quote, bracket, comma and dash are below it, and '.' itself is equal, so
// those messages pass unchanged. '/' (0x2F), a digit and a byte above ASCII such as 0xE9 each get
// one. An empty message stays empty.
TEST(ErrorBoxText, FullStopOnlyAfterACharacterAboveThePoint) {
    struct Case {
        std::string message, text;
    };
    const Case cases[] = {
        {"Invalid floating point operation", "Invalid floating point operation."},
        {"Floating point division by zero", "Floating point division by zero."},
        {"Floating point overflow", "Floating point overflow."},
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"Already a sentence.", "Already a sentence."},
        {"Ends in a quote '", "Ends in a quote '"},
        {"Ends in a bracket (1000000)", "Ends in a bracket (1000000)"},
        {"Ends in a comma,", "Ends in a comma,"},
        {"Ends in a dash -", "Ends in a dash -"},
        {"Ends in a space ", "Ends in a space "},
        {"Ends in a slash /", "Ends in a slash /."},  // "/" follows "." in the code table
        {"Ends in a digit 7", "Ends in a digit 7."},
        {"Ends in a byte above ASCII \xE9", "Ends in a byte above ASCII \xE9."},
        {"", ""},
    };
    // Streaming the message names the failing row, since every row runs in the same loop.
    for (const Case& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.text) << c.message;
}

TEST(ErrorBoxText, ConversionErrorKeepsTheBlanksOfTheField) {
    // With '.' as the separator, the comma in " 1,5 " is not a decimal separator, so the strict
    // reading has to raise a conversion error.
    const SeparatorGuard point('.');
    try {
        common::ReadStrict(" 1,5 ");
        // Reached only if ReadStrict returns normally, which would mean it accepted the text.
        FAIL() << "no conversion error";
    } catch (const common::Exception& e) {
        // The quoted field keeps its leading and trailing blanks. ErrorBoxText adds only the full
        // stop, because the closing quote is followed by nothing.
        EXPECT_EQ(ErrorBoxText(e.message()), "' 1,5 ' is not a valid floating point value.");
    }
}

// The standard library's errors that carry only a class name get a sentence;
// messages that are sentences pass unchanged.
TEST(ErrorMessage, EveryErrorIsSaidInASentence) {
    // Its empty what() leads to the generic sentence with no class name in brackets.
    struct NoMessage : std::exception {
        const char* what() const noexcept override { return ""; }
    };
    // std::bad_array_new_length derives from std::bad_alloc, so both give the same out-of-memory
    // sentence.
    const std::string memory = "Not enough memory to finish the command; everything done before it is kept";
    EXPECT_EQ(common::ErrorMessage(std::bad_alloc()), memory);
    EXPECT_EQ(common::ErrorMessage(std::bad_array_new_length()), memory);
    EXPECT_EQ(common::ErrorMessage(std::bad_function_call()),
              "The command ended on an unexpected error (bad_function_call)");
    EXPECT_EQ(common::ErrorMessage(NoMessage()), "The command ended on an unexpected error");
    // The library's own errors keep their message, still without a full stop; only ErrorBoxText
    // adds one.
    EXPECT_EQ(common::ErrorMessage(common::EOverflow()), "Floating point overflow");
    EXPECT_EQ(common::ErrorMessage(std::runtime_error("Cannot save 'a.csv': No space left on device")),
              "Cannot save 'a.csv': No space left on device");
}

// The cases show the rule. The folder is cut at the last '/' or '\', and the extension at the
// first '.' of the remaining name, so "Sweep.Old.exe" gives "Sweep". The first letter is upper
// case and the rest lower case, so "CALC" gives "Calc". A path ending in a separator, or an empty
// path, gives "".
TEST(ApplicationTitle, NameWithoutFolderAndExtensionCapitalised) {
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"/usr/bin/mirtal", "Mirtal"},
        {"/opt/transline/bin/zorbaks", "Zorbaks"},
        {"CALC.EXE", "Calc"},
        {"Sweep.Old.exe", "Sweep"},
        {"C:\\Program Files\\MIRTAL.EXE", "Mirtal"},
        {"/home/user/v1.2/zorbaks", "Zorbaks"},  // a point in a folder name does not cut
        {"./mirtal", "Mirtal"},
        {"mirtal", "Mirtal"},
        {"/usr/bin/", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path;
}

// The error kinds form one tree (Exception > EExternal > EMathError > the
// three arithmetic faults and underflow; EConvertError beside EExternal), so a
// handler that catches the root sees them all.
TEST(ErrorClasses, FormOneTreeUnderException) {
    using namespace common;
    // Checked while compiling, so a change to the class tree stops the build instead of failing at
    // run time.
    static_assert(std::is_base_of_v<std::exception, Exception>);
    static_assert(std::is_base_of_v<Exception, EExternal>);
    static_assert(std::is_base_of_v<EExternal, EMathError>);
    static_assert(std::is_base_of_v<EMathError, EInvalidOp>);
    static_assert(std::is_base_of_v<EMathError, EZeroDivide>);
    static_assert(std::is_base_of_v<EMathError, EOverflow>);
    static_assert(std::is_base_of_v<EMathError, EUnderflow>);
    static_assert(std::is_base_of_v<Exception, EConvertError>);
    // A handler written for the arithmetic faults through EExternal does not catch a conversion
    // error; only one on Exception catches both.
    static_assert(!std::is_base_of_v<EExternal, EConvertError>);

    EXPECT_EQ(EInvalidOp().message(), "Invalid floating point operation");
    EXPECT_EQ(EZeroDivide().message(), "Floating point division by zero");
    EXPECT_EQ(EOverflow().message(), "Floating point overflow");
    EXPECT_EQ(EUnderflow().message(), "Floating point underflow");
    EXPECT_EQ(EConvertError("abc").message(), "'abc' is not a valid floating point value");
    // what() returns the same text as message(), so catching std::exception shows the same words.
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");

    // The out-of-line throws raise the matching class, caught through the tree.
    EXPECT_THROW(ThrowInvalidOp(), EMathError);
    // Each throw is caught through a different level of the tree, proving the whole chain up to
    // Exception.
    EXPECT_THROW(ThrowZeroDivide(), EExternal);
    EXPECT_THROW(ThrowOverflow(), Exception);
    EXPECT_THROW(ThrowOverflow(), EOverflow);
}

}  // namespace
