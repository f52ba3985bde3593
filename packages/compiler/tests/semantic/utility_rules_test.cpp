// The parser looks a utility's rule up through an index; these tests hold that lookup to the
// plain reading of the rule order: try every rule in turn, the first that matches wins.

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "semantic/utility_rules.hpp"

namespace tolv::semantic {
namespace {

std::string_view text_of_rule(std::size_t rule) {
    return rule < keyword_rules.size() ? keyword_rules[rule].text
                                       : prefix_table[rule - keyword_rules.size()].prefix;
}

bool is_exact_rule(std::size_t rule) {
    return rule < keyword_rules.size() && keyword_rules[rule].match == Match::Exact;
}

std::optional<std::size_t> first_matching_rule_by_scan(std::string_view utility) {
    for (std::size_t rule = 0; rule < utility_rule_count; ++rule) {
        const std::string_view text = text_of_rule(rule);
        if (is_exact_rule(rule) ? utility == text : utility.starts_with(text)) {
            return rule;
        }
    }
    return std::nullopt;
}

void expect_same_rule_as_scan(std::string_view utility) {
    EXPECT_EQ(find_utility_rule(utility), first_matching_rule_by_scan(utility))
        << '"' << utility << '"';
}

// Texts around one rule text: itself, extended, cut short and shifted by one byte.
std::vector<std::string> texts_around(std::string_view text) {
    const std::string whole(text);
    return {
        whole,
        whole + "4",
        whole + "-",
        whole + "x-4",
        whole + "[12px]",
        whole.substr(0, whole.size() - 1),
        whole.substr(1),
        "-" + whole,
        "!" + whole,
        whole + std::string(1, '\0'),
    };
}

TEST(FindUtilityRule, AgreesWithScanAroundEveryRuleText) {
    for (std::size_t rule = 0; rule < utility_rule_count; ++rule) {
        for (const std::string& utility : texts_around(text_of_rule(rule))) {
            expect_same_rule_as_scan(utility);
        }
    }
}

// Every rule text with its byte at `at` replaced by each of the 256 bytes in turn.
void expect_same_rule_as_scan_for_every_byte_at(std::size_t at) {
    for (std::size_t rule = 0; rule < utility_rule_count; ++rule) {
        const std::string_view text = text_of_rule(rule);
        for (int byte = 0; byte < 256; ++byte) {
            std::string utility(text);
            utility[at] = static_cast<char>(byte);
            expect_same_rule_as_scan(utility);
        }
    }
}

TEST(FindUtilityRule, AgreesWithScanForEveryFirstByte) {
    expect_same_rule_as_scan_for_every_byte_at(0);
}

// Bytes that look alike to the index ('-' and 'm', 'a' and 'A' or '!') must still be told apart.
TEST(FindUtilityRule, AgreesWithScanForEverySecondByte) {
    expect_same_rule_as_scan_for_every_byte_at(1);
}

TEST(FindUtilityRule, AgreesWithScanOnTrickyTexts) {
    const std::string_view utilities[] = {
        "",
        "-",
        "--",
        "\xff",
        "\xc3\xa9-4",
        "r",
        "rounded-",
        "rounded-tl",
        "rounded-tl-",
        "rounded-tlx",
        "to",
        "to-",
        "top",
        "top-",
        "divide-x",
        "divide-x-",
        "divide-xy",
        "grid",
        "grid-",
        "grid-cols",
        "scrollbar-w",
        "scrollbar-w-",
        "scrollbar-none-x",
        "flex-1-2",
        "text",
        "Text-sm",
        "bg-gradient-to",
        "bg-linear-to-r",
        "-translate-x",
        "-m",
        "mx-auto-",
        "pointer-events",
        "shadow",
        "shadow-",
        "font",
    };
    for (const std::string_view utility : utilities) {
        expect_same_rule_as_scan(utility);
    }
}

TEST(FindUtilityRule, EarlierRulesWinOverLaterOnes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"divide-x", "divide-x"},
        {"divide-x-2", "divide-x-"},
        {"rounded-t", "rounded-t"},
        {"rounded-t-lg", "rounded-t-"},
        {"top-4", "top-"},
        {"to-red-500", "to-"},
        {"scrollbar-w-2", "scrollbar-w-"},
        {"bg-gradient-to-r", "bg-gradient-to-"},
        {"flex-1", "flex-1"},
        {"flex-row", "flex-"},
    };
    for (const auto& [utility, text] : cases) {
        const auto rule = find_utility_rule(utility);
        ASSERT_TRUE(rule) << utility;
        EXPECT_EQ(text_of_rule(*rule), text) << utility;
    }
}

} // namespace
} // namespace tolv::semantic
