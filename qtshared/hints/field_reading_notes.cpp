#include "qtshared/hints/field_reading_notes.h"

#include <QStringList>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/error_text.h"
#include "common/errors.h"
#include "common/extended.h"
#include "qtshared/app/field_text.h"
#include "qtshared/app/format_general_qstring.h"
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
    if (position > bytes.size()) return QStringLiteral("Чтение остановилось на позиции %1: конец текста").arg(place);

    const char32_t character = FromUtf8(bytes.substr(position - 1)).toUcs4().value(0);
    const QString code =
        QStringLiteral("U+") +
        QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    QString shown;
    if (character == U' ')
        shown = QStringLiteral("пробел");
    else if (QChar::isPrint(character) && !QChar::isSpace(character) && character < 0x80)
        shown = QStringLiteral("«%1»").arg(QString::fromUcs4(&character, 1));
    else if (QChar::isPrint(character) && !QChar::isSpace(character))
        // A Cyrillic "е" or "о" looks like the Latin letter: the code tells them apart.
        shown = QStringLiteral("«%1» (%2)").arg(QString::fromUcs4(&character, 1), code);
    else  // a tab, a no-break space or another invisible character, pasted in
        shown = QStringLiteral("знак ") + code;
    return QStringLiteral("Чтение остановилось на символе %1: %2").arg(place).arg(shown);
}

// What a text read to its end says, beside the value the reading gives it.
struct WrittenNumber {
    bool mantissaDigits = false;  // a digit before the exponent
    bool nonZeroMantissa = false;
    bool exponent = false;
    QString exponentText;          // as written, sign included
    bool exponentWrapped = false;  // the 32-bit exponent of the reading is not the written one
    qint64 exponentRead = 0;
};

// The parts of a text that the lenient reading took to its end: blanks, a
// sign, digits with one point, and an optional exponent.
WrittenNumber WrittenParts(std::string_view text) {
    WrittenNumber written;
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return written;
    if (text[i] == '+' || text[i] == '-') ++i;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') continue;
        written.mantissaDigits = true;
        written.nonZeroMantissa = written.nonZeroMantissa || text[i] != '0';
    }
    if (i == text.size()) return written;
    written.exponent = true;
    const std::string_view exponent = text.substr(i + 1);
    written.exponentText = QString::fromLatin1(exponent.data(), static_cast<qsizetype>(exponent.size()));
    const bool negative = exponent.front() == '-';
    // As the reading does it: exponent · 10 + digit in 32 bits, then the sign.
    std::uint32_t bits = 0;
    std::int64_t exact = 0;
    bool huge = false;
    for (const char c : exponent) {
        if (c < '0' || c > '9') continue;
        bits = bits * 10u + static_cast<std::uint32_t>(c - '0');
        huge = huge || exact > (std::int64_t{1} << 40);
        if (!huge) exact = exact * 10 + (c - '0');
    }
    written.exponentRead = static_cast<std::int32_t>(bits);
    if (negative) {
        written.exponentRead = -written.exponentRead;
        exact = -exact;
    }
    written.exponentWrapped = huge || exact != written.exponentRead;
    return written;
}

// Why a text read to its end has another value than it says; empty when it
// has the value it says (rounded to a double, as every number is).
QString ChangedValueReason(std::string_view text, double value) {
    const WrittenNumber written = WrittenParts(text);
    if (written.exponentWrapped && written.nonZeroMantissa)
        return QStringLiteral("Показатель степени %1 не помещается в 32 бита и читается как %2")
            .arg(written.exponentText)
            .arg(written.exponentRead);
    if (written.nonZeroMantissa && value == 0)
        return QStringLiteral("Число слишком мало для расчета и становится нулем");
    if (written.exponent && !written.mantissaDigits)
        return QStringLiteral("Перед показателем степени нет ни одной цифры: число читается как 0");
    return {};
}

QString ValueLine(double value) {
    return QStringLiteral("Будет использовано значение: ") + FormatGeneralQString(value);
}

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
        } else if (const QString changed = ChangedValueReason(bytes, value); !changed.isEmpty()) {
            lines << QStringLiteral("Число прочитано целиком, но значение не то, что написано") << ValueLine(value)
                  << changed;
        } else if (std::isinf(value)) {
            // "1e6000" reads to its end as an infinity, without an error; what
            // it does then depends on the field, from nothing to an error.
            lines << QStringLiteral("Число прочитано целиком, но оно бесконечно") << ValueLine(value)
                  << QStringLiteral(
                         "Расчет с бесконечной величиной может закончиться ошибкой "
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
