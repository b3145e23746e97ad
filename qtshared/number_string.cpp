#include "number_string.h"

#include "number_text.h"

namespace qtshared {

QString NumberText(double value) {
    char text[num::kFormatGeneralMax];
    const std::size_t length = num::FormatGeneral(num::Ext(static_cast<long double>(value)), text);
    // The text is ASCII apart from the decimal separator, a single byte.
    return QString::fromLatin1(text, static_cast<qsizetype>(length));
}

}  // namespace qtshared
