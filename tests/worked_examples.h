#pragma once
// The worked examples of the three calculations and the digits they give,
// for every suite: the calculations, linesweep and both windows.
#include <array>
#include <cstddef>

namespace worked {

// The three texts of a point as a memo or an output line shows them.
struct PointTexts {
    const char* frequency;
    const char* amplitude;
    const char* phase;
};

// Summary texts in the order a run sets them: Fmax, Fmin, АЧХ мин, АЧХ макс,
// ФЧХ макс, ФЧХ мин.
using SummaryTexts = std::array<const char*, 6>;

// Circular waveguide: copper, radius 17 mm, segment 10 m, E = 30 V/m, band
// from λmax = 0.046875 m (6.4 GHz) to λmin = 0.03125 m (9.6 GHz).
namespace circular {
inline constexpr const char* kLength = "10";
inline constexpr const char* kAmplitude = "30";
inline constexpr const char* kRadius = "17";
inline constexpr int kMetal = 0;  // copper
inline constexpr const char* kLambdaMax = "0.046875";
inline constexpr const char* kLambdaMin = "0.03125";

inline constexpr std::size_t kPoints = 21;
inline constexpr PointTexts kFirst{"6400000000", "0.00591785839701665", "4.5037662034703"};
inline constexpr PointTexts kLast{"9600000000", "0.00335245424520454", "3.87993152064763"};
// The same points as doubles.
inline constexpr double kFirstFrequency = 6400000000.0;
inline constexpr double kFirstAmplitude = 0.005917858397016651;
inline constexpr double kFirstPhase = 4.503766203470297;
inline constexpr double kLastFrequency = 9600000000.0;
inline constexpr double kLastAmplitude = 0.0033524542452045437;
inline constexpr double kLastPhase = 3.879931520647629;
inline constexpr double kStep = 160000000.0;
// The first amplitude with the other two metals; the phase does not change.
inline constexpr const char* kFirstAmplitudeBrass = "0.0100777497101638";
inline constexpr const char* kFirstAmplitudeSilver = "0.00577050269767188";
// A negative length negates the phase figures, a negative radius the
// amplitude figures.
inline constexpr const char* kFirstPhaseNegativeLength = "-4.5037662034703";
inline constexpr const char* kFirstAmplitudeNegativeRadius = "-0.00591785839701665";
}  // namespace circular

// Coaxial line, every field at its initial text.
namespace coaxial {
inline constexpr SummaryTexts kSummary = {"8333333333.33333",     "10000000",          "2.48103697159026E-5",
                                          "0.000716213681708526", "0.402799868706021", "0.732483359842447"};
inline constexpr std::size_t kPoints = 100;
inline constexpr PointTexts kFirst{"10000000", "2.48103697159026E-5", "4.59999549981057"};
inline constexpr PointTexts kLast{"8269899999.99999", "0.0007134825651929", "4.75027838833655"};
}  // namespace coaxial

// Rectangular waveguide, every field at its initial text.
namespace rectangular {
inline constexpr SummaryTexts kSummary = {"5172413793.10345",    "2608695652.17391", "0.0186083188949295",
                                          "0.00249909819644474", "6.10470752576059", "0.565041024464719"};
inline constexpr std::size_t kPoints = 33;
// The first point equals the values at fmin of the summary.
inline constexpr PointTexts kFirst{"2608695652.17391", "0.0186083188949295", "0.565041024464719"};
inline constexpr const char* kLastFrequency = "5098650674.66267";
}  // namespace rectangular

}  // namespace worked
