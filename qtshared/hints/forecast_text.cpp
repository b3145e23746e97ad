/*
 * Builds the Russian sentences a window shows before a run: a one-line outcome and per-field
 * failure notes. Every error passes through ErrorBoxText, so it reads as the error box will.
 */
#include "qtshared/hints/forecast_text.h"

#include "common/error_text.h"
#include "qtshared/app/format_general_qstring.h"

namespace qtshared {
namespace {

QString BoxText(const std::string& message) { return QString::fromStdString(common::ErrorBoxText(message)); }

}  // namespace

QString ForecastLine(const Forecast& forecast) {
    const QString points = QString::number(forecast.points);
    if (forecast.error.empty()) return QStringLiteral("Точек: %1").arg(points);
    const QString error = BoxText(forecast.error);
    // Zero points with the bound's error means the run is refused outright; zero with another
    // error, it stops at once; otherwise, e.g. 33 points, it reads "Точек: 33, затем ошибка: …".
    if (forecast.tooManyPoints && forecast.points == 0) return QStringLiteral("Расчет будет отклонен: %1").arg(error);
    if (forecast.points == 0) return QStringLiteral("Расчет остановится с ошибкой: %1").arg(error);
    return QStringLiteral("Точек: %1, затем ошибка: %2").arg(points, error);
}

QString CountingLine() { return QStringLiteral("Подсчет точек…"); }

QString FailureNote(const QStringList& values, const QString& step, const QString& where, const Forecast& forecast) {
    const QString error = BoxText(forecast.error);
    const QString given = values.isEmpty() ? QString() : QStringLiteral("При ") + values.join(QStringLiteral(", "));
    if (forecast.tooManyPoints) {
        const QString outcome =
            forecast.points == 0
                ? QStringLiteral("расчет будет отклонен: %1").arg(error)
                : QStringLiteral("расчет остановится после %1 точек: %2").arg(forecast.points).arg(error);
        return given.isEmpty() ? outcome : given + QStringLiteral(" ") + outcome;
    }
    QString what = QStringLiteral("шаг ") + step;
    if (!where.isEmpty()) what += QStringLiteral(" ") + where;
    what += QStringLiteral(" дает ошибку: ") + error;
    // Without values the sentence begins with "шаг" and gets a capital, "Шаг …"; with values it
    // follows them, as "При λmin = 0 шаг …".
    return given.isEmpty() ? what.left(1).toUpper() + what.mid(1) : given + QStringLiteral(" ") + what;
}

QString FieldValue(const QString& symbol, double value) {
    return symbol + QStringLiteral(" = ") + FormatGeneralQString(value);
}

QString SweepPointPlace(std::int64_t pointsBefore) {
    // pointsBefore counts finished points, so the failing one is the next: after 4 points it is "в
    // точке 5".
    if (pointsBefore == 0) return QStringLiteral("в первой точке, f = fmin");
    return QStringLiteral("в точке %1").arg(pointsBefore + 1);
}

}  // namespace qtshared
