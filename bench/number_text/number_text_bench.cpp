// FormatGeneral against snprintf("%.15g"), and both readings against strtod,
// over one fixed random set of doubles and the texts FormatGeneral makes of
// them. Argument 0: ordinary magnitudes (1e-5 to 1e15, the memo lines of a
// sweep); argument 1: any finite double.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/decimal_separator.h"
#include "common/extended.h"
#include "common/number_text.h"

namespace {

// Each timed iteration runs over all kCount values, which is why the item counts are iterations
// times kCount.
constexpr std::size_t kCount = 4096;

// The two vectors are parallel: texts[i] is the FormatDouble text of values[i].
struct Sample {
    std::vector<double> values;
    std::vector<std::string> texts;
};

// The fixed seeds, 1 and 2, make both samples the same on every run.
Sample MakeSample(bool any_double) {
    common::SetDecimalSeparator('.');
    std::mt19937_64 engine(any_double ? 2 : 1);
    Sample sample;
    while (sample.values.size() < kCount) {
        double v;
        if (any_double) {
            // Random bits reinterpreted as a double cover every exponent; infinities and NaNs are
            // drawn again rather than kept.
            const std::uint64_t bits = engine();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v)) continue;
        } else {
            // The exponent is uniform in [-5, 15), so each decade from 1e-5 to 1e15 gets about the
            // same share, and about half the values are negated.
            v = std::pow(10.0, std::uniform_real_distribution<double>(-5, 15)(engine));
            if (engine() % 2) v = -v;
        }
        sample.values.push_back(v);
        sample.texts.push_back(common::FormatDouble(v, '.'));
    }
    return sample;
}

// Both samples are built once, on first use, before any timed loop begins; range 0 chooses the
// ordinary magnitudes and any other value the whole range.
const Sample& SampleFor(const benchmark::State& state) {
    static const Sample ordinary = MakeSample(false);
    static const Sample any = MakeSample(true);
    return state.range(0) == 0 ? ordinary : any;
}

void BM_FormatGeneral(benchmark::State& state) {
    const Sample& sample = SampleFor(state);
    char buffer[common::kFormatGeneralMax];
    for (auto _ : state) {
        for (const double v : sample.values) {
            benchmark::DoNotOptimize(common::FormatDouble(v, '.', buffer));
            // ClobberMemory after each call keeps the writes into the buffer from being left out.
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_Snprintf15g(benchmark::State& state) {
    const Sample& sample = SampleFor(state);
    char buffer[common::kFormatGeneralMax];
    for (auto _ : state) {
        for (const double v : sample.values) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15g", v));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_ReadStrict(benchmark::State& state) {
    const Sample& sample = SampleFor(state);
    for (auto _ : state) {
        for (const std::string& text : sample.texts) benchmark::DoNotOptimize(common::ReadStrict(text).value());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_ReadLenient(benchmark::State& state) {
    const Sample& sample = SampleFor(state);
    for (auto _ : state) {
        for (const std::string& text : sample.texts) benchmark::DoNotOptimize(common::ReadLenient(text).value.value());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_Strtod(benchmark::State& state) {
    const Sample& sample = SampleFor(state);
    for (auto _ : state) {
        for (const std::string& text : sample.texts) benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

// Arg(0) and Arg(1) register each benchmark twice, once per sample.
BENCHMARK(BM_FormatGeneral)->Arg(0)->Arg(1);
BENCHMARK(BM_Snprintf15g)->Arg(0)->Arg(1);
BENCHMARK(BM_ReadStrict)->Arg(0)->Arg(1);
BENCHMARK(BM_ReadLenient)->Arg(0)->Arg(1);
BENCHMARK(BM_Strtod)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
