// The decimal separator taken from the locale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "common/decimal_separator.h"
#include "tests/common/separator_guard.h"

namespace {

// Sets LC_ALL for one test and restores the previous environment.
class LocaleEnvironment {
public:
    explicit LocaleEnvironment(const char* value) {
        // Copies the old value only when LC_ALL was set, so that the destructor can unset the
        // variable again instead of leaving it set to an empty string.
        if (const char* old = std::getenv("LC_ALL")) previous_ = old;
        setenv("LC_ALL", value, 1);
    }
    ~LocaleEnvironment() {
        if (previous_)
            setenv("LC_ALL", previous_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> previous_;
};

TEST(DecimalSeparator, PointFromTheCLocale) {
    // Starting from ',' means the expected '.' must come from the load itself, not from a
    // separator that was already in force.
    const SeparatorGuard guard(',');
    const LocaleEnvironment c_locale("C");
    common::LoadDecimalSeparatorFromLocale();
    EXPECT_EQ(common::DecimalSeparator(), '.');
}

TEST(DecimalSeparator, PointWhenTheLocaleCannotBeHad) {
    const SeparatorGuard guard(',');
    // A locale name that cannot be loaded must still give '.', not keep the ',' set just above.
    const LocaleEnvironment missing("xx_NOWHERE.UTF-8");
    common::LoadDecimalSeparatorFromLocale();
    EXPECT_EQ(common::DecimalSeparator(), '.');
}

}  // namespace
