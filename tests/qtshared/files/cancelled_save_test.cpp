// A save that runs long shows the progress dialog of a long run; cancelled
// midway ("Отмена" or Esc), it leaves the old file byte for byte as it was
// and no temporary file, and shows no error box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLineSeries>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "common/sweep_points.h"
#include "qtshared/app/calc_application.h"
#include "qtshared/app/run_progress.h"
#include "qtshared/charts/chart_image_saving.h"
#include "qtshared/files/result_saving.h"
#include "tests/qtshared/progress_probe.h"
#include "tests/qtshared/vector_point_source.h"

namespace {

using namespace std::chrono_literals;

// Gives an empty array for a file that cannot be opened, so a file that was removed never compares
// equal to the non-empty old contents.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CancelledSaveTest : public ::testing::Test {
protected:
    CancelledSaveTest() {
        qtshared::SetErrorPresenter([this](const QString& text, const QString&) { shown.append(text); });
        // Every check shows the dialog and takes the events at once.
        qtshared::SetRunProgressTiming({.showAfter = 0ms, .eventsEvery = 0ms});
        // Twenty blocks of points keep the CSV save running long enough to be cancelled partway
        // through.
        for (std::int64_t k = 0; k < 20 * common::kSweepBlockPoints; ++k)
            points.push_back({1e9 + static_cast<double>(k) * 0.125, -1.0 / 3, 0.1});
        auto* series = new QLineSeries;
        series->append({{1e9, 0.5}, {2e9, 1.5}, {3e9, 1.0}});
        view.chart()->addSeries(series);
        view.chart()->createDefaultAxes();
        view.resize(400, 300);
        view.show();
    }
    // Puts the default timing and presenter back, so later tests neither see the dialog at once
    // nor have their error boxes swallowed.
    ~CancelledSaveTest() override {
        qtshared::SetRunProgressTiming({});
        qtshared::SetErrorPresenter({});
    }

    // Builds a fresh source over the fixture's points on each call.
    qtshared::PointSource source() { return VectorPointSource(points); }
    QStringList filesInFolder() const {
        // Hidden and system entries are listed too, so a leftover temporary file whose name starts
        // with a dot would still show up.
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    std::vector<common::SweepPoint> points;
    QChartView view;
    QTemporaryDir folder;
    QStringList shown;
};

TEST_F(CancelledSaveTest, ACancelledSaveLeavesTheOldFileAndNoTemporaryOne) {
    const struct {
        const char* how;
        std::function<void(QProgressDialog*)> cancel;
    } ways[] = {
        {"Отмена",
         [](QProgressDialog* dialog) { QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton); }},
        {"Esc", [](QProgressDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }},
    };
    const struct {
        const char* name;
        std::function<bool(const QString&)> save;
    } saves[] = {
        {"points.csv", [this](const QString& path) { return qtshared::SaveSweepCsvFile(source(), path); }},
        {"chart.png", [this](const QString& path) { return qtshared::SaveChartImage(view, path); }},
        {"chart.svg", [this](const QString& path) { return qtshared::SaveChartImage(view, path); }},
    };
    const QByteArray old = "old contents\r\n";
    // Three saves, each cancelled in two ways, make six runs. Each run rewrites the old contents
    // first, because the run before it must have left them unchanged.
    for (const auto& save : saves) {
        for (const auto& way : ways) {
            const QString path = folder.filePath(save.name);
            {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(old);
            }
            const QStringList before = filesInFolder();
            bool sawDialog = false;
            // The zero timer fires from the events the save itself processes while running, so the
            // lambda runs during save.save(). An ASSERT inside it leaves only the lambda, and the
            // missing dialog then shows up through sawDialog.
            QTimer::singleShot(0, [&] {
                QProgressDialog* dialog = VisibleProgress();
                ASSERT_NE(dialog, nullptr) << save.name << " " << way.how;
                sawDialog = true;
                EXPECT_EQ(dialog->labelText(), "Сохранение…");
                EXPECT_EQ(dialog->findChild<QPushButton*>()->text(), "Отмена");
                // Part of the new text is written by now; the old file is untouched.
                EXPECT_EQ(Contents(path), old);
                way.cancel(dialog);
            });
            // A cancelled save reports false.
            EXPECT_FALSE(save.save(path)) << save.name << " " << way.how;
            EXPECT_TRUE(sawDialog) << save.name << " " << way.how;
            EXPECT_EQ(VisibleProgress(), nullptr);
            EXPECT_EQ(Contents(path), old) << save.name << " " << way.how;
            EXPECT_EQ(filesInFolder(), before) << save.name << " " << way.how;
            // A cancel is not an error, so no box is shown.
            EXPECT_EQ(shown, QStringList()) << save.name << " " << way.how;
        }
    }
    // Left alone, the same save writes the file whole.
    EXPECT_TRUE(qtshared::SaveSweepCsvFile(source(), folder.filePath("points.csv")));
    // One header line plus one line per point, each ended by CRLF.
    EXPECT_EQ(Contents(folder.filePath("points.csv")).count("\r\n"), 1 + static_cast<qsizetype>(points.size()));
}

}  // namespace
