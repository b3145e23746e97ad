#pragma once
// Which line edit of the main window holds which text of a column's
// calculation. The window reads its columns through these tables, and a test
// checks the design's initial texts against the calculations' defaults
// through them; plain C++, so that a test without Qt can include it.
#include <array>
#include <string>

#include "calculations/line_sweeps.h"

namespace zorbaks {

struct ColumnField {
    const char* edit;  // the line edit's objectName
    std::string calculations::LineFields::*field;
};

using ColumnFields = std::array<ColumnField, 9>;

// The point count, Edit17, is shared by both columns.
inline constexpr ColumnFields kCoaxialFields = {{{"Edit17", &calculations::LineFields::points},
                                                 {"Edit1", &calculations::LineFields::amplitude},
                                                 {"Edit2", &calculations::LineFields::length},
                                                 {"Edit3", &calculations::LineFields::a},
                                                 {"Edit4", &calculations::LineFields::b},
                                                 {"Edit5", &calculations::LineFields::lambdaMin},
                                                 {"Edit6", &calculations::LineFields::lambdaMax},
                                                 {"Edit13", &calculations::LineFields::conductivity},
                                                 {"Edit15", &calculations::LineFields::pulse}}};

inline constexpr ColumnFields kRectangularFields = {{{"Edit17", &calculations::LineFields::points},
                                                     {"Edit7", &calculations::LineFields::amplitude},
                                                     {"Edit8", &calculations::LineFields::length},
                                                     {"Edit9", &calculations::LineFields::a},
                                                     {"Edit10", &calculations::LineFields::b},
                                                     {"Edit11", &calculations::LineFields::lambdaMin},
                                                     {"Edit12", &calculations::LineFields::lambdaMax},
                                                     {"Edit14", &calculations::LineFields::conductivity},
                                                     {"Edit16", &calculations::LineFields::pulse}}};

}  // namespace zorbaks
