#include "qtshared/app/format_general_qstring.h"

#include "common/decimal_separator.h"
#include "common/number_text.h"

namespace qtshared {

// The text is ASCII apart from the decimal separator, a single Latin-1 byte.
QString FormatGeneralQString(double value) {
    char text[common::kFormatGeneralMax];
    const std::size_t length = common::FormatDouble(value, common::DecimalSeparator(), text);
    return QString::fromLatin1(text, static_cast<qsizetype>(length));
}

void AppendFormatGeneral(QString& out, double value) {
    char text[common::kFormatGeneralMax];
    const std::size_t length = common::FormatDouble(value, common::DecimalSeparator(), text);
    out.append(QLatin1StringView(text, static_cast<qsizetype>(length)));
}

}  // namespace qtshared
