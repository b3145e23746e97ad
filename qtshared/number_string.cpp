#include "number_string.h"

#include "number_text.h"

namespace qtshared {

// The text is ASCII apart from the decimal separator, a single Latin-1 byte.
QString NumberText(double value) {
    char text[num::kFormatGeneralMax];
    const std::size_t length = num::FormatGeneral(num::Ext(static_cast<long double>(value)), text);
    return QString::fromLatin1(text, static_cast<qsizetype>(length));
}

void AppendNumberText(QString& out, double value) {
    char text[num::kFormatGeneralMax];
    const std::size_t length = num::FormatGeneral(num::Ext(static_cast<long double>(value)), text);
    out.append(QLatin1StringView(text, static_cast<qsizetype>(length)));
}

}  // namespace qtshared
