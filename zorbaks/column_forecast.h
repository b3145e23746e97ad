#pragma once
// How a column's calculation will end, told while its fields are typed: a
// line under the column's buttons ("Точек: 33", or its error, or the bound),
// and the fields that feed a failing step flagged with a note naming it.
// The calculation is run dry after a pause in typing, off the user's thread.
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <stop_token>

#include "calculations/dry_run.h"
#include "calculations/line_sweeps.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace qtshared {
class PausedCheck;
}

namespace zorbaks {

// The notes several columns give one field (the point count is both
// columns'), joined into the field's hint in the order of the columns.
class SharedFieldNotes {
public:
    void addColumn(const void* column) { columns_.append(column); }
    void set(const void* column, QLineEdit* edit, const QString& note);

private:
    QList<const void*> columns_;
    QHash<QLineEdit*, QHash<const void*, QString>> notes_;
};

class ColumnForecast final : public QObject {
    Q_OBJECT
public:
    using DryRun = calculations::LineDryRun (*)(const calculations::LineFields&, std::stop_token, std::int64_t);
    // The column's fields in the order of calculations::LineField.
    using Edits = std::array<QLineEdit*, 9>;

    // `line` is the label that tells the outcome; `fields` reads the texts.
    ColumnForecast(DryRun dryRun, std::function<calculations::LineFields()> fields, const Edits& edits, QLabel* line,
                   SharedFieldNotes& notes, QObject* parent);

    qtshared::PausedCheck* check() const { return check_; }

    // Makes the label of a column's forecast: under the column's buttons,
    // from the left edge of `left` to the right edge of `right`, above the
    // summary labels.
    static QLabel* MakeLine(QWidget* window, const QString& name, int left, int right);

protected:
    // A new locale brings a new decimal separator: the fields read anew.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const calculations::LineDryRun& outcome);

    Edits edits_;
    QLabel* line_;
    SharedFieldNotes& notes_;
    qtshared::PausedCheck* check_;
};

}  // namespace zorbaks
