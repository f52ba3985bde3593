/*
 * Checks how a pixel offset is shown as rem text when the configuration's rem base, minimum and
 * maximum let rem values vary, and when no label is given at all. with_rem builds a configuration
 * that sets only those three numbers. Each LabelCase pairs them and a pixel amount with the
 * expected label, or std::nullopt where none must be given.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

#include <tolv/config.hpp>
#include <tolv/rem_offset_label.hpp>

namespace tolv {
namespace {

// Everything but the three rem numbers keeps TailwindConfig's defaults.
TailwindConfig with_rem(double base, double min, double max) {
    TailwindConfig config;
    config.theme.rem.base = base;
    config.theme.rem.min = min;
    config.theme.rem.max = max;
    return config;
}

struct LabelCase {
    double base;
    double min;
    double max;
    double px;
    std::optional<std::string> label;
};

class RemOffsetLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(RemOffsetLabel, LabelsThePixelAmount) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(rem_offset_label(with_rem(c.base, c.min, c.max), c.px), c.label);
}

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Each label divides the pixels by the base: 14 / 16 = 0.875, and 10 / 3 = 3.33333… is cut to four
// decimals as 3.3333. No label comes from a base that is zero, negative or not finite. None comes
// from a zero or signed-zero amount, or from an amount that is not finite.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemOffsetLabel,
    ::testing::Values(
        LabelCase{16, 8, 64, 14, "`0.875rem` (14px at the base viewport)"},
        LabelCase{16, 8, 64, 16, "`1rem` (16px at the base viewport)"},
        LabelCase{16, 8, 64, -16, "`-1rem` (-16px at the base viewport)"},
        LabelCase{16, 8, 64, 1, "`0.0625rem` (1px at the base viewport)"},
        LabelCase{3, 1, 8, 10, "`3.3333rem` (10px at the base viewport)"},
        // Rounded to four decimals with halves away from zero: 1 / 32 = 0.03125.
        LabelCase{32, 8, 64, 1, "`0.0313rem` (1px at the base viewport)"},
        LabelCase{16, 8, 64, 2.5, "`0.1563rem` (2.5px at the base viewport)"},
        // Rem values that cannot vary: the minimum is the base and at least the maximum.
        LabelCase{16, 16, 16, 16, std::nullopt}, LabelCase{16, 16, 8, 16, std::nullopt},
        // A minimum equal to the base still varies while the maximum is larger.
        LabelCase{16, 16, 32, 16, "`1rem` (16px at the base viewport)"},
        LabelCase{0, 0, 8, 16, std::nullopt}, LabelCase{-16, -32, 8, 16, std::nullopt},
        LabelCase{nan, 8, 64, 16, std::nullopt}, LabelCase{inf, 8, 64, 16, std::nullopt},
        LabelCase{16, 8, 64, 0, std::nullopt}, LabelCase{16, 8, 64, -0.0, std::nullopt},
        LabelCase{16, 8, 64, inf, std::nullopt}, LabelCase{16, 8, 64, nan, std::nullopt},
        // A pixel amount so large that the rounding step overflows has no label.
        LabelCase{16, 8, 64, 1e308, std::nullopt}, LabelCase{1e-300, 0, 64, 1e10, std::nullopt}));

// offset_value_text labels a text only when it reads as a nonzero finite number and rem values
// vary. "0", "px", a leading space, the out-of-range "1e999" and any text under the fixed
// configuration are only put in backticks.
TEST(OffsetValueText, LabelsNumbersAndQuotesEverythingElse) {
    const TailwindConfig varying = with_rem(16, 8, 64);
    const TailwindConfig fixed = with_rem(16, 16, 16);
    EXPECT_EQ(offset_value_text(varying, "1"), "`0.0625rem` (1px at the base viewport)");
    EXPECT_EQ(offset_value_text(varying, "-8"), "`-0.5rem` (-8px at the base viewport)");
    EXPECT_EQ(offset_value_text(varying, "0"), "`0`");
    EXPECT_EQ(offset_value_text(varying, "px"), "`px`");
    EXPECT_EQ(offset_value_text(varying, " 4"), "` 4`");
    EXPECT_EQ(offset_value_text(varying, "1e999"), "`1e999`");
    EXPECT_EQ(offset_value_text(fixed, "2"), "`2`");
}

} // namespace
} // namespace tolv
