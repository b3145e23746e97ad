#pragma once
// How the next "Расчет" will end, told while the fields are typed: a line
// under the band's fields ("Точек: 21", or the error the run will stop with),
// the fields that feed a failing step flagged with a note naming it, and a
// note beside the wall-metal box when its text is not one of the metals.
// The calculation is run dry after a pause in typing, off the user's thread.
#include <QObject>
#include <QString>

#include <array>
#include <functional>

#include "calculations/circular_sweep.h"
#include "calculations/dry_run.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace qtshared {
class PausedCheck;
}

namespace mirtal {

class RunForecast final : public QObject {
    Q_OBJECT
public:
    struct Controls {
        // The edit fields in the order of calculations::CircularField, the
        // metal box's own edit in the place of the metal.
        std::array<QLineEdit*, 6> edits;
        QComboBox* metal;
        QWidget* page;  // the tab of the fields, where the lines go
    };

    // `fields` reads the texts and the metal index as a run would; `state`
    // is the window's carried conductivity, which only runs change.
    RunForecast(std::function<calculations::CircularFields()> fields, const calculations::CircularState& state,
                const Controls& controls, QObject* parent);

    // For the time of a run, which has the processor to itself and may
    // change the carried conductivity (to the metal of list item
    // `metalIndex`): the forecast stops counting, and counts again after it.
    class HeldForRun {
    public:
        HeldForRun(RunForecast& forecast, int metalIndex) : forecast_(forecast) { forecast_.holdForRun(metalIndex); }
        ~HeldForRun() { forecast_.releaseAfterRun(); }
        HeldForRun(const HeldForRun&) = delete;
        HeldForRun& operator=(const HeldForRun&) = delete;

    private:
        RunForecast& forecast_;
    };

    qtshared::PausedCheck* check() const { return check_; }

protected:
    // A new locale brings a new decimal separator: the fields read anew.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void holdForRun(int metalIndex);
    void releaseAfterRun();
    void show(const calculations::CircularDryRun& outcome);
    // The note of the metal box, which needs no dry run: what conductivity a
    // text that is not one of the metals leaves the run with.
    QString metalNote() const;
    void showMetal();
    void setMetalNotes();

    std::function<calculations::CircularFields()> fields_;
    const calculations::CircularState& state_;
    Controls controls_;
    QLabel* line_;
    QLabel* metalLine_;
    qtshared::PausedCheck* check_;
    QString failureNote_;  // of the last dry run, for the fields it flags
    bool metalFed_ = false;
    // The metal whose conductivity runs carry, by its list text.
    QString carriedMetal_;
    double conductivityBeforeRun_ = 0;
    int metalIndexOfRun_ = -1;
};

}  // namespace mirtal
