// Saving a window's results: the bytes of the CSV file, the pictures, and
// what a failed or interrupted save leaves behind.
#include "qtshared/charts/chart_image_saving.h"
#include "qtshared/files/result_saving.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QApplication>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "qtshared/app/calc_application.h"
#include "common/decimal_separator.h"
#include "common/sweep_csv.h"
#include "common/sweep_points.h"

namespace {

using qtshared::ImageFormat;
using qtshared::PointSource;

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteContents(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

PointSource SourceOf(const std::vector<common::SweepPoint>& points) {
    return {[&points] { return points.size(); }, [&points](std::size_t index) { return points.at(index); }, {}};
}

// A folder of one's own for the files of one test, and the error boxes shown.
class ResultSavingTest : public ::testing::Test {
protected:
    ResultSavingTest() {
        qtshared::SetErrorPresenter([this](const QString& text, const QString&) { shown.append(text); });
        auto* series = new QLineSeries;
        series->append({{1e9, 0.5}, {2e9, 1.5}, {3e9, 1.0}});
        view.chart()->addSeries(series);
        view.chart()->createDefaultAxes();
        view.chart()->setTitle("АЧХ");
        view.resize(400, 300);
        view.show();
    }
    ~ResultSavingTest() override {
        qtshared::SetErrorPresenter({});
        common::SetDecimalSeparator('.');
    }

    QString pathOf(const QString& name) const { return folder.filePath(name); }
    QStringList filesInFolder() const {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    QChartView view;
    QStringList shown;
};

TEST_F(ResultSavingTest, CsvFileHoldsExactlyTheHeaderAndThePointLines) {
    common::SetDecimalSeparator(',');
    const std::vector<common::SweepPoint> points = {
        {2.5e9, -1.25e-5, 0.5}, {2500000000.5, 3.5, 6.27999999999999}, {1e15, 0, -0.000123}};
    // A longer file of the same name is replaced whole, not overwritten in part.
    WriteContents(pathOf("points.csv"), QByteArray(1000, 'x'));

    EXPECT_TRUE(qtshared::SaveSweepCsvFile(SourceOf(points), pathOf("points.csv")));
    EXPECT_EQ(Contents(pathOf("points.csv")),
              "f_Hz,amplitude,phase_rad\r\n"
              "2500000000,-1.25E-5,0.5\r\n"
              "2500000000.5,3.5,6.27999999999999\r\n"
              "1E15,0,-0.000123\r\n");
    EXPECT_EQ(shown, QStringList());
    EXPECT_EQ(filesInFolder(), QStringList{"points.csv"});
}

// The PNG is the chart drawn again at twice the screen's pixels: brought back
// to the screen's size it looks as the window does, and its own detail is
// finer than one screen pixel (an enlarged screenshot would repeat each
// pixel in a 2 x 2 block). The screen's pixels are its device pixels.
TEST_F(ResultSavingTest, PngHoldsTheViewDrawnAtTwiceTheScreensPixels) {
    EXPECT_TRUE(qtshared::SaveChartImage(view, pathOf("chart.png")));
    QImage saved;
    ASSERT_TRUE(saved.load(pathOf("chart.png"), "png"));
    const QImage shownPixels = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shownPixels.size(), view.size() * view.devicePixelRatioF());
    ASSERT_EQ(saved.size(), shownPixels.size() * 2);
    saved = saved.convertToFormat(QImage::Format_ARGB32);

    const QImage reduced = saved.scaled(shownPixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double difference = 0;
    for (int y = 0; y < reduced.height(); ++y)
        for (int x = 0; x < reduced.width(); ++x) {
            const QColor a = reduced.pixelColor(x, y);
            const QColor b = shownPixels.pixelColor(x, y);
            difference += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        }
    EXPECT_LT(difference / (3.0 * reduced.width() * reduced.height()), 6.0) << "mean difference per channel";

    int finerBlocks = 0;
    for (int y = 0; y + 1 < saved.height(); y += 2)
        for (int x = 0; x + 1 < saved.width(); x += 2) {
            const QRgb corner = saved.pixel(x, y);
            finerBlocks += saved.pixel(x + 1, y) != corner || saved.pixel(x, y + 1) != corner ||
                           saved.pixel(x + 1, y + 1) != corner;
        }
    EXPECT_GT(finerBlocks, 500);
    EXPECT_EQ(shown, QStringList());
}

TEST_F(ResultSavingTest, SvgIsAValidDrawingOfTheChartAtTheViewsSize) {
    EXPECT_TRUE(qtshared::SaveChartImage(view, pathOf("chart.SVG")));
    QSvgRenderer renderer(pathOf("chart.SVG"));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), view.size()));
    // Its nominal size, in millimetres, is the view's size in CSS pixels (1/96 inch).
    QXmlStreamReader xml(Contents(pathOf("chart.SVG")));
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    const auto cssPixels = [&xml](const char* attribute) {
        const QString length = xml.attributes().value(attribute).toString();
        EXPECT_TRUE(length.endsWith("mm")) << length.toStdString();
        return qRound(length.chopped(2).toDouble() / 25.4 * 96);
    };
    EXPECT_EQ(QSize(cssPixels("width"), cssPixels("height")), view.size());
    // Drawn as shapes and text, not a picture of pixels; the chart title is there as text.
    const QString text = QString::fromUtf8(Contents(pathOf("chart.SVG")));
    EXPECT_TRUE(text.contains("<path") || text.contains("<polyline"));
    EXPECT_FALSE(text.contains("<image"));
    EXPECT_TRUE(text.contains(">АЧХ</text>"));
    EXPECT_EQ(shown, QStringList());
}

// Zoomed in, the line runs far beyond the plot on every side. Drawn back from
// the file, no red pixel lies outside the plot area, and the line is there
// inside it, as in the window.
TEST_F(ResultSavingTest, SvgOfAZoomedChartShowsTheLineOnlyInsideThePlot) {
    QChartView zoomed;
    auto* series = new QLineSeries;
    for (int i = 0; i <= 400; ++i) series->append(i, (i % 2 == 0) ? -50 : 50 + i % 7);
    series->setPen(QPen(Qt::red, 3));
    zoomed.chart()->addSeries(series);
    zoomed.chart()->createDefaultAxes();
    zoomed.chart()->legend()->hide();
    zoomed.chart()->axes(Qt::Horizontal).value(0)->setRange(100, 140);
    zoomed.chart()->axes(Qt::Vertical).value(0)->setRange(-10, 10);
    zoomed.resize(400, 300);
    zoomed.show();
    QApplication::processEvents();

    ASSERT_TRUE(qtshared::SaveChartImage(zoomed, pathOf("zoomed.svg")));
    QSvgRenderer renderer(pathOf("zoomed.svg"));
    ASSERT_TRUE(renderer.isValid());
    // Drawn back at the screen's device pixels, to compare with the window's.
    const QImage screen = zoomed.grab(zoomed.viewport()->geometry()).toImage();
    const qreal ratio = screen.devicePixelRatio();
    QImage drawn(zoomed.size() * ratio, QImage::Format_ARGB32);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter, QRectF(QPointF(0, 0), zoomed.size()));
    painter.end();

    // The plot area with a pixel of its frame, in device pixels.
    const QRectF plot = zoomed.chart()->mapToScene(zoomed.chart()->plotArea()).boundingRect();
    const QRectF inView = zoomed.mapFromScene(plot).boundingRect().adjusted(-1, -1, 1, 1);
    const QRect inside = QRectF(inView.topLeft() * ratio, inView.size() * ratio).toAlignedRect();
    int redInside = 0;
    QStringList redOutside;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            if (pixel.red() < 200 || pixel.green() > 120 || pixel.blue() > 120) continue;
            if (inside.contains(x, y))
                ++redInside;
            else if (redOutside.size() < 5)
                redOutside << QString("(%1, %2)").arg(x).arg(y);
        }
    EXPECT_TRUE(redOutside.isEmpty()) << "red at " << redOutside.join(" ").toStdString() << ", plot area " << inside.x()
                                      << "," << inside.y() << " " << inside.width() << "x" << inside.height();
    EXPECT_GT(redInside, 100);
    // Inside, the line is the window's: each of its red pixels on the screen
    // is red in the drawing too, give or take a pixel, up to the plot's edge.
    const auto isRed = [](const QColor& pixel) {
        return pixel.red() >= 200 && pixel.green() <= 120 && pixel.blue() <= 120;
    };
    const auto redNear = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (drawn.rect().contains(x + dx, y + dy) && isRed(drawn.pixelColor(x + dx, y + dy))) return true;
        return false;
    };
    QStringList missing;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (isRed(screen.pixelColor(x, y)) && !redNear(x, y) && missing.size() < 5)
                missing << QString("(%1, %2)").arg(x).arg(y);
    EXPECT_TRUE(missing.isEmpty()) << "not drawn at " << missing.join(" ").toStdString();
    // The line is shown again in the window after the saving.
    EXPECT_TRUE(series->isVisible());
}

TEST(ImageFormat, IsSvgForANameEndingInSvgAndPngForAnyOther) {
    const struct {
        const char* path;
        ImageFormat format;
    } kCases[] = {{"/tmp/a.svg", ImageFormat::Svg}, {"/tmp/a.SvG", ImageFormat::Svg},
                  {"/tmp/a.png", ImageFormat::Png}, {"/tmp/a.svg.png", ImageFormat::Png},
                  {"/tmp/svg", ImageFormat::Png},   {"/tmp/a.jpg", ImageFormat::Png}};
    for (const auto& known : kCases) EXPECT_EQ(qtshared::ImageFormatOf(known.path), known.format) << known.path;
}

// Places no file can be written to, although the process runs as root: a
// folder that does not exist, a "folder" that is a plain file, a name taken
// by a folder.
// The reason is the system's text of the error number, or Qt's own text where
// the number is 0.
struct Unwritable {
    const char* name;
    int error;
    const char* qtReason;
    // The reason as Qt words it.
    QString reason() const {
        return error != 0 ? qt_error_string(error) : QCoreApplication::translate("QSaveFile", qtReason);
    }
};
const Unwritable kUnwritable[] = {{"missing/result", ENOENT, nullptr},
                                  {"plain.txt/result", ENOTDIR, nullptr},
                                  {"taken", 0, "Filename refers to a directory"}};

TEST_F(ResultSavingTest, FailedSaveShowsTheFileAndTheReasonAndLeavesNoFile) {
    WriteContents(pathOf("plain.txt"), "plain");
    ASSERT_TRUE(QDir(folder.path()).mkpath("taken.csv"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("taken.png"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("taken.svg"));
    const QStringList before = filesInFolder();
    const std::vector<common::SweepPoint> points = {{1e9, 1, 1}, {2e9, 2, 2}};

    for (const Unwritable& place : kUnwritable) {
        for (const char* suffix : {".csv", ".png", ".svg"}) {
            const QString path = pathOf(QString(place.name) + suffix);
            SCOPED_TRACE(path.toStdString());
            shown.clear();
            const bool saved = QString(suffix) == ".csv" ? qtshared::SaveSweepCsvFile(SourceOf(points), path)
                                                         : qtshared::SaveChartImage(view, path);
            EXPECT_FALSE(saved);
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0], "Cannot save '" + path + "': " + place.reason() + ".");
            EXPECT_EQ(filesInFolder(), before);
            EXPECT_EQ(Contents(pathOf("plain.txt")), "plain");
        }
    }
}

// The points give out after more than one piece of text has been written to
// the temporary file: the file saved before stays as it was, nothing else is
// left, and the box tells why.
TEST_F(ResultSavingTest, InterruptedSaveKeepsTheOldFileAndLeavesNoTemporaryOne) {
    WriteContents(pathOf("points.csv"), "old\r\n");
    const std::size_t failAt = 3 * common::kSweepBlockPoints + 5;
    const PointSource failing = {[] { return std::size_t{1000000}; },
                                 [failAt](std::size_t index) -> common::SweepPoint {
                                     if (index == failAt) throw std::runtime_error("The points are gone");
                                     return {1e9 + static_cast<double>(index) * 0.125, -1.0 / 3, 0.1};
                                 },
                                 {}};

    EXPECT_FALSE(qtshared::SaveSweepCsvFile(failing, pathOf("points.csv")));
    EXPECT_EQ(shown, QStringList{"The points are gone."});
    EXPECT_EQ(Contents(pathOf("points.csv")), "old\r\n");
    EXPECT_EQ(filesInFolder(), QStringList{"points.csv"});
}

TEST_F(ResultSavingTest, WritingFunctionsThrowTheReasonInsteadOfShowingIt) {
    const QString path = pathOf("missing/points.csv");
    const std::vector<common::SweepPoint> points = {{1e9, 1, 1}};
    EXPECT_THROW(qtshared::WriteSweepCsvFile(SourceOf(points), path), qtshared::SaveError);
    EXPECT_THROW(qtshared::WriteChartImage(view, pathOf("missing/chart.png"), ImageFormat::Png), qtshared::SaveError);
    EXPECT_EQ(shown, QStringList());
}

}  // namespace
