#pragma once
// What a window says before a run about how the run will end: a line beside
// the calculation's button, and a note for each field that feeds a failing
// step. The error texts are the error box's own.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

namespace qtshared {

// How a run will end: `points` delivered, then `error` (none when empty);
// `tooManyPoints` when the error is the bound's.
struct Forecast {
    std::int64_t points = 0;
    std::string error;
    bool tooManyPoints = false;
};

// "Точек: 33", or how the run stops: with its error before any point, after
// some points, or refused at the bound.
QString ForecastLine(const Forecast& forecast);

// Shown while a long check runs.
QString CountingLine();

// The note of a field that feeds the failing step: the fields' values
// ("λmin = 0"), the step's formula and where it is formed ("на fmin"), and
// the error; for the bound, the values and the refusal.
QString FailureNote(const QStringList& values, const QString& step, const QString& where, const Forecast& forecast);

// "λmin = 0": a field's symbol and the value the calculation read.
QString FieldValue(const QString& symbol, double value);

// Where in the sweep a point fails, after `pointsBefore` points:
// "в первой точке, f = fmin", or "в точке 5".
QString SweepPointPlace(std::int64_t pointsBefore);

}  // namespace qtshared
