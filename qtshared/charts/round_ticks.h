#pragma once
// Round tick values over a range of values and their labels, worked out in
// decimal so that every label names its tick's value exactly, however many
// digits that takes.
#include <string>
#include <vector>

namespace qtshared {

// A tick interval of factor × 10^power, the factor 1, 2 or 5.
struct TickStep {
    int factor = 1;
    int power = 0;
};

// The smallest such interval that gives at most `intervals` intervals over
// the width (positive and finite).
TickStep RoundTickStep(long double width, int intervals);

struct Tick {
    long double value;  // the tick's value, rounded from its label
    std::string label;
};

// The multiples of the step inside [low, high], ascending. Each label is
// written in fixed notation with the digits the step needs, in units of
// 10^unitPower (a prefixed unit: 6.4e9 in units of 10^9 is "6,4"), times
// 10^exponent when that is not 0 ("2,5E-14"), with the separator as decimal
// point. None when the range holds too many multiples to write exactly
// (over 10^17 times the step from zero).
std::vector<Tick> TicksInside(long double low, long double high, TickStep step, int exponent, char separator,
                              int unitPower = 0);

}  // namespace qtshared
