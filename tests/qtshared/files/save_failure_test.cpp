// A save that fails part way, as on a full disk, keeps the old file as it
// was, leaves no temporary file and says the system's reason; a save that
// succeeds replaces the old file in one step.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineSeries>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "qtshared/app/calc_application.h"
#include "qtshared/files/checked_save_file.h"
#include "qtshared/charts/chart_image_saving.h"
#include "qtshared/files/result_saving.h"
#include "tests/qtshared/vector_point_source.h"

namespace {

using qtshared::CheckedSaveFile;

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The system's text for a full disk, as Qt gives it for a failed write.
QString NoSpaceReason() { return QString::fromLocal8Bit(std::strerror(ENOSPC)); }

enum class Kind { Csv, Png, Svg };

class SaveFailureTest : public ::testing::Test {
protected:
    SaveFailureTest() {
        qtshared::SetErrorPresenter([this](const QString& text, const QString&) { shown.append(text); });
        auto* series = new QLineSeries;
        for (int i = 0; i < 200; ++i) series->append(i, (i * 37) % 101);
        view.chart()->addSeries(series);
        view.chart()->createDefaultAxes();
        view.resize(400, 300);
        view.show();
        // Enough lines for several pieces of the file before the last one.
        for (int i = 0; i < 20000; ++i) points.push_back({1e9 + i * 0.5e3, -1.0 / (i + 3), 0.1 * i});
    }
    ~SaveFailureTest() override {
        CheckedSaveFile::setFileWrite({});
        qtshared::SetErrorPresenter({});
    }

    bool save(Kind kind, const QString& path) {
        if (kind == Kind::Csv) {
            return qtshared::SaveSweepCsvFile(VectorPointSource(points), path);
        }
        return qtshared::SaveChartImage(view, path);
    }
    QStringList filesInFolder() const {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    QChartView view;
    std::vector<common::SweepPoint> points;
    QStringList shown;
};

// The disk fills up after `room` bytes: the write that reaches it writes what
// fits, the next one fails as the system fails it.
void FillUpAfter(qint64 room) {
    auto written = std::make_shared<qint64>(0);
    CheckedSaveFile::setFileWrite([room, written](QFileDevice& file, const char* data, qint64 size, QString& reason) {
        const qint64 fits = std::min(size, room - *written);
        if (fits <= 0) {
            reason = NoSpaceReason();
            return qint64{-1};
        }
        const qint64 done = file.write(data, fits);
        *written += done;
        return done;
    });
}

TEST_F(SaveFailureTest, AFullDiskKeepsTheOldFileAndSaysWhy) {
    const struct {
        Kind kind;
        const char* name;
    } kFiles[] = {{Kind::Csv, "big.csv"}, {Kind::Png, "chart.png"}, {Kind::Svg, "chart.svg"}};
    for (const auto& target : kFiles) {
        // The size of the complete file, from a save that succeeds.
        const QString probe = folder.filePath(QString("probe.") + QFileInfo(target.name).suffix());
        ASSERT_TRUE(save(target.kind, probe));
        const qint64 size = QFileInfo(probe).size();
        ASSERT_GT(size, 2);
        QFile::remove(probe);

        const QString path = folder.filePath(target.name);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("OLD\n");
        old.close();
        // At the first byte, in the middle, and the very last byte, which is
        // written only when the file is completed.
        for (const qint64 room : {qint64{0}, size / 2, size - 1}) {
            SCOPED_TRACE(std::string(target.name) + " fails after " + std::to_string(room) + " bytes");
            shown.clear();
            FillUpAfter(room);
            EXPECT_FALSE(save(target.kind, path));
            CheckedSaveFile::setFileWrite({});
            EXPECT_EQ(shown, QStringList{"Cannot save '" + path + "': " + NoSpaceReason() + "."});
            EXPECT_EQ(Contents(path), "OLD\n");
            EXPECT_EQ(filesInFolder(), QStringList{target.name});
        }
        QFile::remove(path);
    }
}

// A small file is held until it is completed: its only write is the last one.
TEST_F(SaveFailureTest, ASmallFileFailingAtItsOnlyWriteKeepsTheOldFile) {
    points.resize(3);
    const QString path = folder.filePath("small.csv");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("OLD\n");
    old.close();
    FillUpAfter(10);
    EXPECT_FALSE(save(Kind::Csv, path));
    EXPECT_EQ(shown, QStringList{"Cannot save '" + path + "': " + NoSpaceReason() + "."});
    EXPECT_EQ(Contents(path), "OLD\n");
    EXPECT_EQ(filesInFolder(), QStringList{"small.csv"});
}

// Up to the last written byte the old file is untouched; then the new one
// takes its place whole.
TEST_F(SaveFailureTest, ASuccessfulSaveReplacesTheOldFileInOneStep) {
    const QString path = folder.filePath("big.csv");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("OLD\n");
    old.close();
    int writes = 0;
    QStringList seen;
    CheckedSaveFile::setFileWrite([&](QFileDevice& file, const char* data, qint64 size, QString& reason) {
        ++writes;
        if (Contents(path) != "OLD\n") seen << "the old file changed while writing";
        const qint64 done = file.write(data, size);
        if (done < 0) reason = file.errorString();
        return done;
    });
    EXPECT_TRUE(save(Kind::Csv, path));
    EXPECT_GT(writes, 1);
    EXPECT_EQ(seen, QStringList());
    EXPECT_TRUE(Contents(path).startsWith("f_Hz,amplitude,phase_rad\r\n1000000000,"));
    EXPECT_EQ(filesInFolder(), QStringList{"big.csv"});
    EXPECT_EQ(shown, QStringList());
}

}  // namespace
