// The three calculations on random field texts give the same summaries, the
// same points to the last bit and the same error on one thread and on more.
// The texts are drawn so that many sweeps are long enough to run in blocks,
// and some fail at a point inside them or run into the bound.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <random>
#include <string>

#include "calculations/circular_sweep.h"
#include "tests/calculations/line_outcome.h"
#include "tests/calculations/sweep_jobs.h"
#include "tests/calculations/error_message.h"

namespace {

// Draws the texts; a fixed seed makes every run draw the same.
class Draw {
public:
    explicit Draw(unsigned seed) : random_(seed) {}

    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    bool chance(double p) { return uniform(0, 1) < p; }
    int whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // 10^e with e uniform in [low, high], with 3 to 17 significant digits,
    // negative with probability `negative`.
    std::string number(double low, double high, double negative = 0) {
        return text((chance(negative) ? -1 : 1) * std::pow(10.0, uniform(low, high)));
    }
    // The value with 3 to 17 significant digits.
    std::string text(double value) { return text(value, whole(3, 17)); }
    static std::string text(double value, int digits) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        return buffer;
    }

private:
    std::mt19937 random_;
};

struct Outcome {
    RecordingReceiver received;
    std::string error;
};

void ExpectSame(const Outcome& serial, const Outcome& parallel) {
    EXPECT_EQ(serial.error, parallel.error);
    const RecordingReceiver& s = serial.received;
    const RecordingReceiver& p = parallel.received;
    EXPECT_EQ(s.summaryOrder, p.summaryOrder);
    EXPECT_EQ(s.summary, p.summary);
    EXPECT_EQ(s.expected, p.expected);
    ASSERT_EQ(s.points.size(), p.points.size());
    for (std::size_t k = 0; k < s.points.size(); ++k)
        ASSERT_EQ(std::memcmp(&s.points[k], &p.points[k], sizeof(common::SweepPoint)), 0) << "point " << k;
}

// Tallies what the drawn sweeps did, so that a change of the drawing that
// stops reaching the parallel path shows.
struct Tally {
    int inBlocks = 0, failedInside = 0, bounded = 0;
    void add(const Outcome& o) {
        // A sweep refused at the bound has its points computed, in blocks.
        if (o.received.points.size() >= common::kParallelSweepFrom || o.error.starts_with("Too many")) ++inBlocks;
        if (o.received.points.size() > 0 && !o.error.empty()) ++failedInside;
        if (o.error.starts_with("Too many sweep points")) ++bounded;
    }
};

// Decimal exponents of the wavelengths drawn.
struct Band {
    double shortestLow, shortestHigh, longestLow, longestHigh;
};

// Coaxial and rectangular: the column's initial texts, each field redrawn
// with some probability; a point count N of 40,000 to 400,000, sometimes
// negative (a downward sweep), against a bound of 20,000 to 300,000 points.
// The band takes about N · (fmax − fmin) / (fmax + fmin) points.
calculations::LineFields DrawLine(Draw& draw, calculations::LineFields fields, const Band& band) {
    fields.points = draw.number(4.6, 5.6, 0.3);
    if (draw.chance(0.3)) fields.length = draw.number(-1, 2);
    if (draw.chance(0.1)) fields.a = draw.number(-3, -1.5, 0.2);
    if (draw.chance(0.1)) fields.b = draw.number(-2, -1, 0.2);
    if (draw.chance(0.5)) fields.lambdaMin = draw.number(band.shortestLow, band.shortestHigh, 0.1);
    if (draw.chance(0.5)) fields.lambdaMax = draw.number(band.longestLow, band.longestHigh, 0.1);
    if (draw.chance(0.3)) fields.conductivity = draw.number(6, 8, 0.2);
    if (draw.chance(0.1)) fields.pulse = draw.number(-10, -7, 0.2);
    return fields;
}

template <class Calculation>
void CompareLine(Calculation calculation, calculations::LineFields (*defaults)(), const Band& band, unsigned seed) {
    Draw draw(seed);
    Tally tally;
    for (int run = 0; run < 40; ++run) {
        const calculations::LineFields fields = DrawLine(draw, defaults(), band);
        const std::int64_t maxPoints = draw.whole(20000, 300000);
        SCOPED_TRACE("N " + fields.points + ", L " + fields.length + ", a " + fields.a + ", b " + fields.b +
                     ", lambda " + fields.lambdaMin + " to " + fields.lambdaMax + ", sigma " + fields.conductivity +
                     ", tau " + fields.pulse + ", max " + std::to_string(maxPoints));
        const auto runs = OnOneAndOnMore([&] {
            Outcome outcome;
            outcome.error = ErrorMessageOf([&] { calculation(fields, outcome.received, maxPoints); });
            return outcome;
        });
        for (const auto& [jobs, parallel] : runs.parallel) {
            SCOPED_TRACE(JobsTrace(jobs));
            ExpectSame(runs.serial, parallel);
        }
        tally.add(runs.serial);
    }
    EXPECT_GE(tally.inBlocks, 10);
    EXPECT_GE(tally.failedInside, 3);
    EXPECT_GE(tally.bounded, 2);
}

TEST(SweepJobs, CoaxialOnRandomTexts) {
    CompareLine(calculations::RunCoaxial, calculations::CoaxialDefaults, {-2, -1, -1, 1.5}, 11);
}

// Mostly above the cut-off wavelength 2a = 0.116 m of the initial texts.
TEST(SweepJobs, RectangularOnRandomTexts) {
    CompareLine(calculations::RunRectangular, calculations::RectangularDefaults, {-1.4, -1.25, -1.05, -0.95}, 12);
}

// The circular sweep has 21 points unless its band is under 1 Hz wide and
// upside down (λmax just below λmin): its step is then a small negative
// number and it runs down until the bound, or until a point falls below the
// cut-off frequency fc and fails. The band is drawn a few hundred hertz
// above fc for the radius drawn.
TEST(SweepJobs, CircularOnRandomTexts) {
    Draw draw(13);
    Tally tally;
    // The conductivity carries from one run to the next, as in a window: one
    // state per job count.
    std::array<calculations::CircularState, 1 + std::size(kMoreJobs)> states;
    for (int run = 0; run < 40; ++run) {
        calculations::CircularFields fields = calculations::CircularDefaults();
        const double radius = draw.uniform(5, 30);  // mm
        const double fc = 3e8 / (2 * std::numbers::pi * radius / 1000 / 1.841);
        const double lambda = 3e8 / (fc + draw.uniform(-50, 800));
        fields.radius = draw.text(radius);
        fields.length = draw.number(-1, 2);
        fields.metalIndex = draw.whole(-1, 2);
        fields.lambdaMin = Draw::text(lambda, 17);
        fields.lambdaMax = draw.chance(0.2) ? draw.text(lambda * 1.2) : Draw::text(lambda * (1 - 3e-11), 17);
        const std::int64_t maxPoints = draw.whole(20000, 80000);
        SCOPED_TRACE("radius " + fields.radius + ", metal " + std::to_string(fields.metalIndex) + ", lambda " +
                     fields.lambdaMin + " to " + fields.lambdaMax + ", max " + std::to_string(maxPoints));
        const auto runs = OnOneAndOnMore([&, call = std::size_t{0}]() mutable {
            calculations::CircularState& state = states[call++];
            Outcome outcome;
            outcome.error =
                ErrorMessageOf([&] { calculations::RunCircular(fields, state, outcome.received, maxPoints); });
            return outcome;
        });
        for (const auto& [jobs, parallel] : runs.parallel) {
            SCOPED_TRACE(JobsTrace(jobs));
            ExpectSame(runs.serial, parallel);
        }
        tally.add(runs.serial);
    }
    EXPECT_GE(tally.inBlocks, 10);
    EXPECT_GE(tally.failedInside, 3);
    EXPECT_GE(tally.bounded, 2);
}

}  // namespace
