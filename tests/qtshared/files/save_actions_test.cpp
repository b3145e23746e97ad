// The menu commands that save results, and the dialog that names the file.
#include "qtshared/files/save_actions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "qtshared/app/calc_application.h"
#include "qtshared/charts/chart_image_saving.h"
#include "qtshared/files/result_saving.h"
#include "qtshared/files/save_path_dialog.h"
#include "tests/qtshared/vector_point_source.h"

namespace {

// One recorded call to the path asker: the widget the dialog would belong to, its caption and its
// filter list, compared field by field by the tests.
struct Asked {
    QWidget* parent;
    QString caption;
    QStringList filters;
};

// Answers the file dialog with a set name (empty: cancelled) and records the
// questions; collects the error boxes.
class SaveActionsTest : public ::testing::Test {
protected:
    // Every action triggered in these tests reaches the two lambdas installed here. They read
    // `answer` at call time and append to `asked` and `shown`, so a test can change the answer
    // between triggers. The view gets one empty series and a 320 by 240 size so a picture of it
    // has known dimensions.
    SaveActionsTest() {
        qtshared::SetSavePathAsker([this](QWidget* parent, const QString& caption, const QStringList& filters) {
            asked.append({parent, caption, filters});
            return answer;
        });
        qtshared::SetErrorPresenter([this](const QString& text, const QString&) { shown.append(text); });
        view.chart()->addSeries(new QLineSeries);
        view.resize(320, 240);
        view.show();
    }
    // Both hooks are reset to empty functions so that nothing called later still reaches this
    // fixture's members after it is gone.
    ~SaveActionsTest() override {
        qtshared::SetSavePathAsker({});
        qtshared::SetErrorPresenter({});
    }

    // The first test assigns `points` after the action is built and expects those points in the
    // file, so the source has to see the vector as it is at trigger time.
    qtshared::PointSource source() { return VectorPointSource(points); }
    // Returns an empty array when the file cannot be opened, so a missing file compares equal to
    // an empty one.
    QByteArray contents(const QString& name) const {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QChartView view;
    QMenu menu;
    // The plain widget given to the data action; the tests check that the dialog is asked for with
    // it as parent.
    QWidget memo;
    std::vector<common::SweepPoint> points;
    QString answer;
    QList<Asked> asked;
    QStringList shown;
};

TEST_F(SaveActionsTest, SaveDataWritesThePointsHeldWhenChosenToTheNamedFile) {
    QAction* action = qtshared::AddSaveDataAction(menu, memo, source());
    EXPECT_EQ(action->text(), "Сохранить данные…");
    EXPECT_TRUE(menu.actions().contains(action));
    // Points delivered after the menu was built are saved too.
    points = {{1e9, 0.25, -1.5}, {1.5e9, 1e-7, 3}};
    answer = folder.filePath("memo.csv");

    action->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].parent, &memo);
    EXPECT_EQ(asked[0].caption, "Сохранить данные");
    EXPECT_EQ(asked[0].filters, QStringList{"Таблица CSV (*.csv)"});
    // The header comes first and every line ends in CRLF. 1e9 is written as 1000000000, 1e-7 as
    // 1E-7 and 3 as 3.
    EXPECT_EQ(contents("memo.csv"), "f_Hz,amplitude,phase_rad\r\n1000000000,0.25,-1.5\r\n1500000000,1E-7,3\r\n");
    EXPECT_EQ(shown, QStringList());
}

TEST_F(SaveActionsTest, SaveImageWritesTheFormatOfTheChosenName) {
    QAction* action = qtshared::AddSaveImageAction(menu, view);
    EXPECT_EQ(action->text(), "Сохранить изображение…");

    answer = folder.filePath("chart.png");
    action->trigger();
    // Twice the screen's pixels of the view.
    EXPECT_EQ(QImage(answer, "png").size(), view.size() * qtshared::kPngScale * view.devicePixelRatioF());
    // The same action writes SVG here only because the answered name ends in .svg; the format
    // follows the chosen name's suffix.
    answer = folder.filePath("chart.svg");
    action->trigger();
    EXPECT_TRUE(QSvgRenderer(answer).isValid());

    // Each trigger asks once. The parent is the chart view itself, and PNG is the first filter.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].parent, &view);
    EXPECT_EQ(asked[0].caption, "Сохранить изображение");
    EXPECT_EQ(asked[0].filters, (QStringList{"Изображение PNG (*.png)", "Рисунок SVG (*.svg)"}));
    EXPECT_EQ(shown, QStringList());
}

TEST_F(SaveActionsTest, CancelledDialogWritesNothingAndShowsNothing) {
    points = {{1e9, 1, 1}};
    // An empty answer is how a cancelled dialog answers.
    answer.clear();
    qtshared::AddSaveDataAction(menu, memo, source())->trigger();
    qtshared::AddSaveImageAction(menu, view)->trigger();
    EXPECT_EQ(asked.size(), 2);
    // Hidden entries are counted too, so no temporary file may be left either.
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(shown, QStringList());
}

TEST_F(SaveActionsTest, FailedSaveFromTheMenuShowsTheBox) {
    // The subfolder does not exist, so both saves fail. Only the start of each message is compared
    // because the system's reason after the colon varies.
    answer = folder.filePath("missing/memo.csv");
    qtshared::AddSaveDataAction(menu, memo, source())->trigger();
    answer = folder.filePath("missing/chart.png");
    qtshared::AddSaveImageAction(menu, view)->trigger();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith("Cannot save '" + folder.filePath("missing/memo.csv") + "': "));
    EXPECT_TRUE(shown[1].startsWith("Cannot save '" + folder.filePath("missing/chart.png") + "': "));
}

// The actions stay in the menu after their widgets are destroyed.
TEST_F(SaveActionsTest, CommandsOfADestroyedWidgetDoNothing) {
    auto chart = std::make_unique<QChartView>();
    auto owner = std::make_unique<QWidget>();
    QAction* image = qtshared::AddSaveImageAction(menu, *chart);
    QAction* data = qtshared::AddSaveDataAction(menu, *owner, source());
    chart.reset();
    owner.reset();
    answer = folder.filePath("any");
    image->trigger();
    data->trigger();
    // Nothing is asked at all, so the widget is checked before any dialog opens.
    EXPECT_EQ(asked.size(), 0);
}

// The real dialog, answered as a user would: the SVG filter chosen, a name
// typed without an extension.
TEST(SavePathDialog, GivesANameWithoutExtensionThatOfTheChosenFilter) {
    QTemporaryDir folder;
    QWidget parent;
    QString title;
    QStringList filters;
    // A zero-delay timer runs once AskSavePath's modal loop is processing events, when the active
    // modal widget is the dialog.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        dialog->setDirectory(folder.path());
        // "fileTypeCombo" and "fileNameEdit" are object names inside Qt's own widget-based file
        // dialog, so this lookup needs that dialog and not a native one.
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        // Down moves the filter from the PNG entry to the SVG one.
        QTest::keyClick(types, Qt::Key_Down);
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("chart");
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    const QString path =
        qtshared::AskSavePath(&parent, "Сохранить изображение", {"Изображение PNG (*.png)", "Рисунок SVG (*.svg)"});
    // The typed name "chart" has no extension, so it receives .svg from the chosen filter.
    EXPECT_EQ(path, folder.filePath("chart.svg"));
    EXPECT_EQ(title, "Сохранить изображение");
    EXPECT_EQ(filters, (QStringList{"Изображение PNG (*.png)", "Рисунок SVG (*.svg)"}));
}

TEST(SavePathDialog, CancelGivesAnEmptyName) {
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Rejecting the dialog stands for the user pressing Cancel.
        dialog->reject();
    });
    EXPECT_EQ(qtshared::AskSavePath(nullptr, "Сохранить данные", {"Таблица CSV (*.csv)"}), QString());
}

}  // namespace
