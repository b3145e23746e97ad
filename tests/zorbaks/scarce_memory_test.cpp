// Scarce memory, made by an address-space limit on the test's own process
// for the length of one step: a run whose store cannot be had is refused
// before its first point with a sentence that says so, and the points shown
// stay; a save says so and keeps the old file; once there is memory again,
// the program works as before.
#include <sys/resource.h>

#include <QChartView>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "qtshared/charts/chart_menu.h"
#include "qtshared/files/result_saving.h"
#include "qtshared/store/store_receiver.h"
#include "tests/zorbaks/zorbaks_window_fixture.h"

namespace {

// The address space the process uses now, in bytes.
rlim_t AddressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0) return static_cast<rlim_t>(std::stoull(line.substr(7))) * 1024;
    return 0;
}

// Lets the process map at most `more` bytes beyond what it has, while it lives.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(rlim_t more) {
        getrlimit(RLIMIT_AS, &before_);
        rlimit limit = before_;
        limit.rlim_cur = AddressSpaceInUse() + more;
        EXPECT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &before_); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    rlimit before_{};
};

constexpr rlim_t kMiB = rlim_t{1} << 20;

// Under a limit, takes what the heap still has free, all but `slack` bytes,
// while it lives: the next large request finds no memory.
class HeapTaken {
public:
    explicit HeapTaken(std::size_t slack) {
        pieces_.reserve(kMostPieces);
        while (pieces_.size() < kMostPieces)
            if (void* piece = std::malloc(kPiece))
                pieces_.push_back(piece);
            else
                break;
        for (std::size_t freed = 0; freed < slack && !pieces_.empty(); freed += kPiece) {
            std::free(pieces_.back());
            pieces_.pop_back();
        }
    }
    ~HeapTaken() {
        for (void* piece : pieces_) std::free(piece);
    }
    HeapTaken(const HeapTaken&) = delete;
    HeapTaken& operator=(const HeapTaken&) = delete;

private:
    static constexpr std::size_t kPiece = 16384;
    static constexpr std::size_t kMostPieces = std::size_t{1} << 20;
    std::vector<void*> pieces_;
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ScarceMemoryTest : public ZorbaksWindowTest {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer's allocator ends the process when a limit refuses it
        // memory, rather than failing the request as the system's does.
        GTEST_SKIP() << "an address-space limit under AddressSanitizer";
#endif
    }

    // The coaxial column's memo lines and chart points.
    ColumnState shownPoints() {
        ColumnState now = state(kCoaxial);
        now.labels.clear();
        return now;
    }
};

TEST_F(ScarceMemoryTest, ARunWhoseStoreCannotBeHadIsRefusedAndThePointsShownStay) {
    setText("Edit17", "100");
    click("Button1");
    const ColumnState before = shownPoints();
    ASSERT_EQ(before.frequencyLines.size(), 1 + 100);

    // Ten million points take 240 MB of store; 64 MB more is all there is.
    setText("Edit17", "1e7");
    {
        const AddressSpaceLimit limit(64 * kMiB);
        click("Button1");
    }
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, QString(qtshared::kRunOutOfMemory) + ".");
    EXPECT_EQ(shown[0].title, "Zorbaks");
    EXPECT_TRUE(shownPoints() == before);

    // With memory back, a run adds its points after those kept.
    setText("Edit17", "100");
    click("Button1");
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(shownPoints().frequencyLines.size(), 1 + 200);
}

TEST_F(ScarceMemoryTest, ASaveWithoutMemoryKeepsTheOldFileAndSaysSo) {
    // Long enough to be made on several threads.
    setText("Edit17", "100000");
    click("Button1");
    QTemporaryDir folder;
    const QString path = folder.filePath("points.csv");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
    }
    const auto* view = control<QChartView>("Form2", "Chart1");
    bool saved = true;
    {
        // Room for the heap's filler alone: the window's own threads may map a
        // little between the reading of the address space and the limit.
        const AddressSpaceLimit limit(64 * kMiB);
        // A save needs little: a few blocks of text, each a quarter megabyte.
        const HeapTaken taken(128 * 1024);
        saved = qtshared::SaveSweepCsvFile(qtshared::ChartStorePoints(*view), path);
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "Not enough memory to save '" + path + "'; the old file is kept as it was.");
    EXPECT_EQ(Contents(path), "old\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"points.csv"});

    // With memory back, the same save writes the file.
    EXPECT_TRUE(qtshared::SaveSweepCsvFile(qtshared::ChartStorePoints(*view), path));
    EXPECT_TRUE(Contents(path).startsWith("f_Hz,amplitude,phase_rad\r\n"));
}

}  // namespace
