// The right-click menus of the six memos, and "Сохранить данные…" writing the
// points a column's calculations delivered, byte for byte as linesweep --csv.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include "qtshared/files/save_path_dialog.h"
#include "tests/zorbaks/zorbaks_window_fixture.h"
#include "tests/qtshared/menu_shape.h"

namespace {

// Where a memo sits and whether it must be read-only.
struct MemoPlace {
    const char* window;
    const char* memo;
    bool readOnly;
};

// The memos of one column: its frequency memo and those of its chart windows.
QList<MemoPlace> MemosOf(const Column& column) {
    // The column is matched by address, so only the kRectangular object itself counts as
    // rectangular; its amplitude memo is read-only, while the coaxial one is not.
    const bool rectangular = &column == &kRectangular;
    return {{"Form1", column.frequencyMemo, true},
            {column.amplitudeWindow, "Memo1", rectangular},
            {column.phaseWindow, "Memo1", false}};
}

// Runs linesweep with --csv and returns its standard output unchanged, for byte-by-byte
// comparison.
QByteArray LinesweepCsv(const char* command, const QString& points) {
    QProcess program;
    program.start(QStringLiteral(LINESWEEP_PROGRAM), {QString::fromLatin1(command), "--points", points, "--csv"});
    EXPECT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    return program.readAllStandardOutput();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    // A missing or unreadable file yields a marker that differs from any expected CSV, so the
    // comparison fails with a readable value.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

class MemoMenuTest : public ZorbaksWindowTest {
protected:
    MemoMenuTest() {
        // Replaces the save dialog so that each save returns answer; the destructor removes the
        // hook again.
        qtshared::SetSavePathAsker([this](QWidget*, const QString&, const QStringList&) { return answer; });
    }
    ~MemoMenuTest() override { qtshared::SetSavePathAsker({}); }

    // Chooses "Сохранить данные…" in a memo's menu, naming `path` in the dialog.
    void saveFrom(const MemoPlace& place, const QString& path) {
        answer = path;
        // The returned menu is owned and deleted here.
        const std::unique_ptr<QMenu> menu(memo(place.window, place.memo)->contextMenu());
        for (QAction* action : menu->actions())
            if (action->text() == "Сохранить данные…") return action->trigger();
        ADD_FAILURE() << place.window << "." << place.memo << " offers no save";
    }

    QString answer;
};

TEST_F(MemoMenuTest, EveryMemoHasItsMenuAndReadOnlyMemosOnlyCopy) {
    // The menus are read with an empty clipboard.
    QApplication::clipboard()->clear();
    for (const Column* column : {&kCoaxial, &kRectangular}) {
        for (const MemoPlace& place : MemosOf(*column)) {
            qtshared::MemoBox* box = memo(place.window, place.memo);
            EXPECT_EQ(box->isReadOnly(), place.readOnly) << place.window << "." << place.memo;
            const QStringList expected =
                place.readOnly ? QStringList{"-Копировать", "|", "Выделить все", "|", "Сохранить данные…"}
                               : QStringList{"-Вырезать", "-Копировать",  "-Вставить", "-Удалить",
                                             "|",         "Выделить все", "|",         "Сохранить данные…"};
            EXPECT_EQ(MenuShape(*std::unique_ptr<QMenu>(box->contextMenu())), expected)
                << place.window << "." << place.memo;
        }
    }
}

// Two runs without a reset: every memo of the column saves both runs' points;
// after "Сброс" only the header is left.
TEST_F(MemoMenuTest, SavedDataIsWhatLinesweepWritesForTheSameFields) {
    QTemporaryDir folder;
    const struct {
        const Column* column;
        const char* command;
    } runs[] = {{&kCoaxial, "coaxial"}, {&kRectangular, "rectangular"}};
    setText("Edit17", "700");
    for (const auto& run : runs) {
        const QByteArray expected = LinesweepCsv(run.command, "700");
        // The expected file starts with this header, using CRLF line ends.
        const QByteArray header = "f_Hz,amplitude,phase_rad\r\n";
        ASSERT_TRUE(expected.startsWith(header));
        ASSERT_GT(expected.count('\n'), 200);
        // Two runs without a reset, so each memo holds both runs' points.
        click(run.column->runButton);
        click(run.column->runButton);
        ASSERT_TRUE(shown.isEmpty());
        for (const MemoPlace& place : MemosOf(*run.column)) {
            const QString path = folder.filePath(QStringLiteral("%1-%2.csv").arg(place.window, place.memo));
            saveFrom(place, path);
            // The header appears once, followed by the points of both runs.
            EXPECT_EQ(Contents(path), expected + expected.mid(header.size())) << place.window << "." << place.memo;
        }
    }
    click("Button6");  // "Сброс"
    for (const MemoPlace& place : MemosOf(kCoaxial)) {
        const QString path = folder.filePath(QStringLiteral("reset-%1-%2.csv").arg(place.window, place.memo));
        saveFrom(place, path);
        // After "Сброс", a save writes only the header.
        EXPECT_EQ(Contents(path), "f_Hz,amplitude,phase_rad\r\n") << place.window << "." << place.memo;
    }
    EXPECT_TRUE(shown.isEmpty());
}

// A folder that cannot exist (its parent is a file): the error box names the
// file and the reason, no file appears, and the memos stay as they were.
TEST_F(MemoMenuTest, SaveIntoAnUnwritableFolderShowsTheBoxAndLeavesNoFile) {
    QTemporaryDir folder;
    // A plain file named blocker makes blocker/points.csv impossible to create.
    QFile blocker(folder.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setText("Edit17", "50");
    click(kRectangular.runButton);
    const ColumnState before = state(kRectangular);
    const QString path = folder.filePath("blocker/points.csv");

    saveFrom({kRectangular.amplitudeWindow, "Memo1", true}, path);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].text.startsWith("Cannot save '" + path + "': ")) << shown[0].text.toStdString();
    // The text must name a reason after the prefix, not just end at it.
    EXPECT_GT(shown[0].text.size(), QString("Cannot save '" + path + "': ").size());
    EXPECT_EQ(shown[0].title, "Zorbaks");
    EXPECT_FALSE(QFile::exists(path));
    // The folder must still hold only blocker, with no partial file left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"blocker"});
    // A failed save leaves the column's labels and memos exactly as before.
    EXPECT_EQ(state(kRectangular), before);
}

}  // namespace
