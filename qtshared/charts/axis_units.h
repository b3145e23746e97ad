#pragma once
// What an axis shows and in which unit: the quantity's symbol and unit for
// the axis title and the readout, and for frequencies a decimal prefix
// chosen for the range on view, so that "6,4 ГГц" reads as an engineer
// writes it.
#include <QString>

namespace qtshared {

struct AxisQuantity {
    QString symbol;         // "f", "α"; empty: the axis has no title
    QString unit;           // "Гц", "Нп/м"; empty where the quantity has none
    bool prefixed = false;  // written in the unit with a prefix chosen for the range shown
};

// The frequency along x of every chart: f in hertz with a prefix.
AxisQuantity FrequencyQuantity();

// The power of ten of the prefix (0, 3, 6, 9 or 12: Гц to ТГц) for values
// up to the larger of |low| and |high|: the largest unit those values
// reach, so that labels keep one to three digits before the separator.
int PrefixPower(double low, double high);

// The unit with the prefix of 10^power, "ГГц" for "Гц" and 9; the unit as
// it is for 0.
QString PrefixedUnit(const QString& unit, int power);

// "f, ГГц"; the symbol alone for a quantity without a unit.
QString AxisTitle(const AxisQuantity& quantity, int power);

// The value's general number text (the digits the memos write) in units of
// 10^power: the same digits with the decimal point moved ("6400000000,5" at
// 9 gives "6,4000000005"), in fixed or exponent form as the general text
// chooses for the value it now names.
QString GeneralTextInUnit(double value, int power);

// "f = 6,4000000005 ГГц": symbol, value in the unit and the unit.
QString QuantityText(const AxisQuantity& quantity, int power, double value);

}  // namespace qtshared
