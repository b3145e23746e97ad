/*
 * Turns the program's arguments into a request: the first argument names the calculation or asks
 * for help or the version, and every later "--name" argument is looked up in that calculation's
 * option table. A matching row's setter stores the value's text in the request, which starts from
 * the window's initial texts, so any option left out keeps them. A row with no setter is the flag
 * --csv. Every refusal throws UsageError. HelpText builds the long usage from the same default
 * functions, so the defaults it prints are the ones a request starts with.
 */
#include "linesweep/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "calculations/formula_constants.h"

namespace linesweep {
namespace {

// An option sets one field of the request from its text; a flag has no setter.
using Setter = void (*)(SweepRequest&, std::string_view);

// One row of an option table. A null `set` marks a flag, which takes no value.
struct Option {
    std::string_view name;  // without the leading "--"
    Setter set;
};

// The member pointer picks the text field. Each instantiation is a separate plain function, so a
// table row can hold it as a Setter. The text is stored as given and is read only later, by the
// calculation.
template <std::string calculations::CircularFields::*Field>
void SetCircular(SweepRequest& request, std::string_view text) {
    request.circular.*Field = std::string(text);
}

// The same as SetCircular, for the fields that the coaxial and rectangular calculations share.
template <std::string calculations::LineFields::*Field>
void SetLine(SweepRequest& request, std::string_view text) {
    request.line.*Field = std::string(text);
}

// "-1, 0, 1 or 2": no metal, then the index of each metal of the list.
std::string MetalIndices() {
    // Each index adds its separator before its digits: with three metals, index 0 adds ", 0",
    // index 1 adds ", 1", and index 2 adds " or 2", since 2 + 1 < 3 fails.
    std::string indices = "-1";
    for (int index = 0; index < calculations::kWallMetalCount; ++index)
        indices += (index + 1 < calculations::kWallMetalCount ? ", " : " or ") + std::to_string(index);
    return indices;
}

// "0 copper, 1 brass, 2 silver, ".
std::string MetalNames() {
    std::string names;
    // Every name is followed by ", ", the last one too, so the help text can go straight on with
    // "-1 none".
    for (int index = 0; index < calculations::kWallMetalCount; ++index)
        names += std::to_string(index) + " " + std::string(calculations::kWallMetals[index].name) + ", ";
    return names;
}

void SetMetal(SweepRequest& request, std::string_view text) {
    // The text is compared with the decimal form of each index from -1 on. Only those exact
    // spellings are taken: "+1", "01" and " 1" all fall through to the error.
    for (int index = -1; index < calculations::kWallMetalCount; ++index) {
        if (text == std::to_string(index)) {
            request.circular.metalIndex = index;
            return;
        }
    }
    throw UsageError("--metal takes " + MetalIndices() + ", not '" + std::string(text) + "'");
}

// A whole number from 1 to `most` in decimal digits; no sign, blank, point
// or exponent. 0 when the text is none.
std::int64_t PositiveWholeNumber(std::string_view text, std::int64_t most) {
    // The digit check comes first, so from_chars never sees a sign, a blank or an empty text.
    // Leading zeros pass: "007" gives 7. "0" gives 0, which fails count < 1. A number beyond 64
    // bits sets ec and also gives 0.
    const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    std::int64_t count = 0;
    // With digits only, from_chars fails only on a number beyond 64 bits.
    if (!digitsOnly || std::from_chars(text.data(), text.data() + text.size(), count).ec != std::errc() || count < 1 ||
        count > most)
        return 0;
    return count;
}

void SetMaxPoints(SweepRequest& request, std::string_view text) {
    // With INT64_MAX as the bound, any number from_chars can hold is taken. The result 0 can only
    // mean the text was refused.
    request.maxPoints = PositiveWholeNumber(text, INT64_MAX);
    if (request.maxPoints == 0)
        throw UsageError("--max-points takes a positive whole number, not '" + std::string(text) + "'");
}

void SetJobs(SweepRequest& request, std::string_view text) {
    // The helper's bound is kMaxJobs, so every accepted value lies from 1 to kMaxJobs. A returned
    // 0 again means the text was refused.
    request.jobs = static_cast<int>(PositiveWholeNumber(text, kMaxJobs));
    if (request.jobs == 0)
        throw UsageError("--jobs takes a whole number from 1 to " + std::to_string(kMaxJobs) + ", not '" +
                         std::string(text) + "'");
}

// find_if picks the first row whose name matches, so the names here must differ. Any name outside
// the table is an unknown option for circular.
constexpr Option kCircularOptions[] = {
    {"length", SetCircular<&calculations::CircularFields::length>},
    {"amplitude", SetCircular<&calculations::CircularFields::amplitude>},
    {"radius", SetCircular<&calculations::CircularFields::radius>},
    {"metal", SetMetal},
    {"lambda-max", SetCircular<&calculations::CircularFields::lambdaMax>},
    {"lambda-min", SetCircular<&calculations::CircularFields::lambdaMin>},
    {"max-points", SetMaxPoints},
    {"jobs", SetJobs},
    {"csv", nullptr},
};

// Coaxial and rectangular share this table. Only their starting defaults differ.
constexpr Option kLineOptions[] = {
    {"points", SetLine<&calculations::LineFields::points>},
    {"amplitude", SetLine<&calculations::LineFields::amplitude>},
    {"length", SetLine<&calculations::LineFields::length>},
    {"a", SetLine<&calculations::LineFields::a>},
    {"b", SetLine<&calculations::LineFields::b>},
    {"lambda-min", SetLine<&calculations::LineFields::lambdaMin>},
    {"lambda-max", SetLine<&calculations::LineFields::lambdaMax>},
    {"conductivity", SetLine<&calculations::LineFields::conductivity>},
    {"pulse", SetLine<&calculations::LineFields::pulse>},
    {"max-points", SetMaxPoints},
    {"jobs", SetJobs},
    {"csv", nullptr},
};

// Every calculation starts from its window's initial texts, so an option left out keeps that text.
// An option given as the first argument counts as an unknown command here.
SweepRequest StartRequest(std::string_view command) {
    SweepRequest request;
    if (command == "circular") {
        request.calculation = Calculation::Circular;
        request.circular = calculations::CircularDefaults();
    } else if (command == "coaxial") {
        request.calculation = Calculation::Coaxial;
        request.line = calculations::CoaxialDefaults();
    } else if (command == "rectangular") {
        request.calculation = Calculation::Rectangular;
        request.line = calculations::RectangularDefaults();
    } else {
        throw UsageError("unknown command '" + std::string(command) + "'");
    }
    return request;
}

// Every calculation other than circular uses the line table.
std::span<const Option> OptionsOf(Calculation calculation) {
    if (calculation == Calculation::Circular) return kCircularOptions;
    return kLineOptions;
}

}  // namespace

Request ParseCommandLine(std::span<const std::string_view> args) {
    if (args.empty()) throw UsageError("no command given");
    // --version is recognised only as the first argument. Later on it is an unknown option.
    if (args[0] == "--help" || args[0] == "-h") return HelpRequest{};
    if (args[0] == "--version") return VersionRequest{};

    SweepRequest request = StartRequest(args[0]);
    const std::span<const Option> options = OptionsOf(request.calculation);
    // Setters assign rather than append, so when an option is given twice the later value
    // overwrites the earlier one.
    for (std::size_t k = 1; k < args.size(); ++k) {
        const std::string_view arg = args[k];
        // Help wins over the arguments after it, even bad ones. Arguments before it have already
        // been checked, and one of them may have thrown first.
        if (arg == "--help" || arg == "-h") return HelpRequest{};
        // A single-dash argument other than "-h" is refused here, and so is a bare value.
        if (!arg.starts_with("--")) throw UsageError("unexpected argument '" + std::string(arg) + "'");

        // "--name=T" carries its value; "--name" takes the next argument as
        // it stands, even when that begins with "-" or is empty.
        const std::size_t equals = arg.find('=');
        // The name runs from after "--" to the first "=". For "--a=-1" the name is "a" and the
        // value is "-1". A value may hold more "=" signs. "--=x" gives an empty name, which no
        // table has.
        const std::string_view name = arg.substr(2, equals == std::string_view::npos ? arg.npos : equals - 2);
        const auto option =
            std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.name == name; });
        if (option == options.end())
            throw UsageError("unknown option '--" + std::string(name) + "' for " + std::string(args[0]));

        // --csv is the only flag, and it refuses an attached value such as "--csv=1".
        if (option->set == nullptr) {
            if (equals != std::string_view::npos) throw UsageError("--" + std::string(name) + " takes no value");
            request.csv = true;
        } else if (equals != std::string_view::npos) {
            option->set(request, arg.substr(equals + 1));
        } else if (k + 1 < args.size()) {
            // The ++k consumes the next argument, so it is never read as an option itself:
            // "--length --csv" sets the length text to "--csv".
            option->set(request, args[++k]);
        } else {
            // Raised only when a value-taking option is the last argument and has no "=".
            throw UsageError("--" + std::string(name) + " needs a value");
        }
    }
    return request;
}

std::string_view ShortUsage() {
    return "Usage: linesweep circular|coaxial|rectangular [--OPTION T]... [--csv]\n"
           "Try 'linesweep --help' for the options.\n";
}

// The help text keeps the layout it prints with.
// clang-format off
std::string HelpText() {
    // These come from the same default functions as StartRequest, so the printed defaults match
    // what a request starts with.
    const calculations::CircularFields circular = calculations::CircularDefaults();
    const calculations::LineFields coaxial = calculations::CoaxialDefaults();
    const calculations::LineFields rectangular = calculations::RectangularDefaults();
    // One line per option, so that the manual page made from this text keeps
    // each option with both of its defaults.
    const auto defaults = [](const std::string& coax, const std::string& rect) {
        // An empty default would print as nothing, so it is shown as the word "empty". For
        // example, an empty coaxial default beside a rectangular "5" gives "(coaxial empty,
        // rectangular 5)".
        return "(coaxial " + (coax.empty() ? std::string("empty") : coax) + ", rectangular " +
               (rect.empty() ? std::string("empty") : rect) + ")\n";
    };

    // Adjacent literals are joined at compile time. Each "+" therefore has a std::string on at
    // least one side (a field, MetalNames, defaults or std::to_string), so the additions build one
    // std::string.
    std::string text =
        "Usage:\n"
        "  linesweep circular    [--length T] [--amplitude T] [--radius T] [--metal I]\n"
        "                        [--lambda-max T] [--lambda-min T] [--max-points N]\n"
        "                        [--jobs J] [--csv]\n"
        "  linesweep coaxial     [--points T] [--amplitude T] [--length T] [--a T] [--b T]\n"
        "                        [--lambda-min T] [--lambda-max T] [--conductivity T]\n"
        "                        [--pulse T] [--max-points N] [--jobs J] [--csv]\n"
        "  linesweep rectangular\n"
        "                        (the options of coaxial)\n"
        "  linesweep --help | --version\n"
        "                        (a summary of the options, or the version)\n"
        "\n"
        "Runs one sweep of the circular waveguide, the coaxial line or the rectangular\n"
        "waveguide and writes its points to standard output as they are computed.\n"
        "\n"
        "Each T is a field text exactly as typed into the window, read as the window\n"
        "reads it: strictly for circular, with the locale's decimal separator;\n"
        "leniently for coaxial and rectangular, with \".\" only. Write --name T or\n"
        "--name=T; a T may begin with \"-\" and may be empty (an empty field). When an\n"
        "option is given more than once, the last one counts. An option left out\n"
        "keeps the window's initial text:\n"
        "\n"
        "  circular:      --length " + circular.length + "  --amplitude " + circular.amplitude +
        "  --radius " + circular.radius + " (mm)\n"
        "                 --lambda-max and --lambda-min empty: give both\n"
        "  --metal I      wall metal: " + MetalNames() + "-1 none (the default;\n"
        "                 conductivity 0, so the sweep fails)\n"
        "\n"
        "  --points T        point count N " + defaults(coaxial.points, rectangular.points) +
        "  --amplitude T     field amplitude E " + defaults(coaxial.amplitude, rectangular.amplitude) +
        "  --length T        line length L, m " + defaults(coaxial.length, rectangular.length) +
        "  --a T             a, m " + defaults(coaxial.a, rectangular.a) +
        "  --b T             b, m " + defaults(coaxial.b, rectangular.b) +
        "  --lambda-min T    shortest wavelength, m " + defaults(coaxial.lambdaMin, rectangular.lambdaMin) +
        "  --lambda-max T    longest wavelength, m " + defaults(coaxial.lambdaMax, rectangular.lambdaMax) +
        "  --conductivity T  wall conductivity, S/m " + defaults(coaxial.conductivity, rectangular.conductivity) +
        "  --pulse T         pulse time, s " + defaults(coaxial.pulse, rectangular.pulse) +
        "\n"
        "Output: for coaxial and rectangular first six summary lines, caption TAB value\n"
        "(Fmax:, Fmin:, АЧХ мин, АЧХ макс, ФЧХ макс, ФЧХ мин); then one line per sweep\n"
        "point: frequency (Hz) TAB amplitude TAB phase (rad). Circular writes only the\n"
        "point lines. Numbers have at most 15 significant digits and the locale's\n"
        "decimal separator.\n"
        "  --csv             only the points, as CSV (RFC 4180, CRLF line ends) with\n"
        "                    the header f_Hz,amplitude,phase_rad and \".\" as decimal mark\n"
        "\n"
        "  --max-points N    the most points one sweep may give, a whole number from\n"
        "                    1 on (default " + std::to_string(common::kDefaultMaxSweepPoints) + "). A sweep that would need\n"
        "                    more is refused before its first point; one that runs\n"
        "                    away from its band stops after N points. Both end with\n"
        "                    the calculation error \"Too many sweep points (the limit\n"
        "                    is N)\". Every sweep that ends or fails within N points\n"
        "                    gives all its points.\n"
        "\n"
        "  --jobs J          the threads that compute and write a long sweep, 1 to " + std::to_string(kMaxJobs) + "\n"
        "                    (default: one per core); 1 keeps it on one thread. The\n"
        "                    output is the same whatever J.\n"
        "\n"
        "Exit status: 0 success; 1 calculation error (its message on standard error,\n"
        "the points before it on standard output) or output failure; 2 usage error.\n";
    // The text is rebuilt on every call.
    return text;
}
// clang-format on

}  // namespace linesweep
