#include "qtshared/field_reading_notes.h"

#include <QStringList>

#include <cmath>
#include <string>
#include <string_view>

#include "common/error_text.h"
#include "common/errors.h"
#include "common/extended.h"
#include "qtshared/field_text.h"
#include "qtshared/format_general_qstring.h"
#include "common/number_text.h"

namespace qtshared {
namespace {

QString BoxText(const std::exception& error) { return QString::fromStdString(common::ErrorBoxText(error.what())); }

QString FromUtf8(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The reading reports a 1-based byte place in the UTF-8 text; the user counts
// characters. Everything before it was read, so it is whole characters.
QString StopPlace(std::string_view bytes, std::size_t position) {
    const qsizetype place = FromUtf8(bytes.substr(0, position - 1)).toUcs4().size() + 1;
    if (position > bytes.size())
        return QStringLiteral("Чтение остановилось на позиции %1: конец текста").arg(place);

    const char32_t character = FromUtf8(bytes.substr(position - 1)).toUcs4().value(0);
    QString shown;
    if (character == U' ')
        shown = QStringLiteral("пробел");
    else if (QChar::isPrint(character) && !QChar::isSpace(character))
        shown = QStringLiteral("«%1»").arg(QString::fromUcs4(&character, 1));
    else  // a tab, a no-break space or another invisible character, pasted in
        shown = QStringLiteral("знак U+") +
                QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("Чтение остановилось на символе %1: %2").arg(place).arg(shown);
}

QString ValueLine(double value) { return QStringLiteral("Будет использовано значение: ") + FormatGeneralQString(value); }

}  // namespace

QString StrictReadingNote(const QString& text) {
    try {
        // Read and stored exactly as the calculation does; the store fails
        // for a magnitude beyond the double range.
        [[maybe_unused]] const common::Stored stored = common::ReadStrict(Utf8(text));
    } catch (const common::Exception& error) {
        return BoxText(error);
    }
    return {};
}

QString LenientReadingNote(const QString& text) {
    const std::string bytes = Utf8(text);
    QStringList lines;
    std::size_t position = 0;
    try {
        const common::LenientResult reading = common::ReadLenient(bytes);
        position = reading.position;
        const common::Stored stored = reading.value;  // the calculation's own store
        const double value = stored.value();
        if (position != 0) {
            lines << (text.isEmpty() ? QStringLiteral("Поле пустое") : QStringLiteral("Текст прочитан не до конца"))
                  << ValueLine(value) << StopPlace(bytes, position);
        } else if (std::isinf(value)) {
            // "1e6000" reads to its end as an infinity, without an error; what
            // it does then depends on the field, from nothing to an error.
            lines << QStringLiteral("Число прочитано целиком, но оно бесконечно") << ValueLine(value)
                  << QStringLiteral("Расчет с бесконечной величиной может закончиться ошибкой "
                                    "или дать бессмысленные результаты");
        }
    } catch (const common::EOverflow& error) {
        // Too many digits, a scale beyond the extended range, or a value
        // beyond the double range at the store: the calculation stops here.
        lines << QStringLiteral("Число слишком велико для расчета")
              << QStringLiteral("При чтении этого поля расчет остановится с ошибкой: ") + BoxText(error);
        if (position != 0) lines << StopPlace(bytes, position);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace qtshared
