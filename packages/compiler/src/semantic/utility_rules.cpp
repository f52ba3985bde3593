#include "semantic/utility_rules.hpp"

namespace tolv::semantic {
namespace {

// A rule reduced to what matching needs.
struct Candidate {
    std::string_view text;
    bool exact = false;
    std::uint8_t rule = 0;
};

constexpr Candidate candidate_of(std::size_t rule) {
    const auto number = static_cast<std::uint8_t>(rule);
    if (rule < keyword_rules.size()) {
        const KeywordRule& keyword = keyword_rules[rule];
        return {keyword.text, keyword.match == Match::Exact, number};
    }
    return {prefix_table[rule - keyword_rules.size()].prefix, false, number};
}

// Every rule text has at least two bytes, so only the rules whose first two bytes equal the
// utility's can match it. The index groups the rules by the low five bits of those two bytes (which
// tell the letters and '-' apart but for '-' and 'm'), each group in the order of trial, so
// scanning a group in order finds the same first match as scanning every rule. A group holds a few
// rules where a first-byte group held up to twenty.
constexpr std::size_t kKeyBits = 5;
constexpr std::size_t kKeyCount = std::size_t{1} << (2 * kKeyBits);

constexpr std::size_t key_of(std::string_view text) {
    constexpr unsigned kMask = (1U << kKeyBits) - 1;
    return ((static_cast<unsigned char>(text[0]) & kMask) << kKeyBits) |
           (static_cast<unsigned char>(text[1]) & kMask);
}

struct TwoByteIndex {
    // The candidates for key k are candidates[begin[k]] up to candidates[begin[k + 1]].
    std::array<std::uint8_t, kKeyCount + 1> begin{};
    std::array<Candidate, utility_rule_count> candidates{};
};

static_assert(utility_rule_count <= 255, "rule numbers and group bounds are bytes");

constexpr TwoByteIndex build_two_byte_index() {
    TwoByteIndex index;
    std::array<std::size_t, kKeyCount> group_size{};
    for (std::size_t rule = 0; rule < utility_rule_count; ++rule) {
        const std::string_view text = candidate_of(rule).text;
        if (text.size() < 2) {
            throw "every rule text needs two bytes";
        }
        ++group_size[key_of(text)];
    }
    std::array<std::size_t, kKeyCount> next{};
    std::size_t start = 0;
    for (std::size_t key = 0; key < kKeyCount; ++key) {
        index.begin[key] = static_cast<std::uint8_t>(start);
        next[key] = start;
        start += group_size[key];
    }
    index.begin[kKeyCount] = static_cast<std::uint8_t>(start);
    // Rules enter their groups in the order of trial, which keeps each group in that order.
    for (std::size_t rule = 0; rule < utility_rule_count; ++rule) {
        const Candidate candidate = candidate_of(rule);
        index.candidates[next[key_of(candidate.text)]++] = candidate;
    }
    return index;
}

constexpr TwoByteIndex two_byte_index = build_two_byte_index();

// Only the low bits of the first two bytes are known to be equal. Rule texts are short, so a byte
// loop beats a call to memcmp.
bool matches(const Candidate& candidate, std::string_view utility) {
    const std::string_view text = candidate.text;
    if (candidate.exact ? utility.size() != text.size() : utility.size() < text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (utility[i] != text[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::size_t> find_utility_rule(std::string_view utility) {
    // Shorter than every rule text.
    if (utility.size() < 2) {
        return std::nullopt;
    }
    const std::size_t key = key_of(utility);
    const Candidate* const end = two_byte_index.candidates.data() + two_byte_index.begin[key + 1];
    for (const Candidate* candidate = two_byte_index.candidates.data() + two_byte_index.begin[key];
         candidate != end; ++candidate) {
        if (matches(*candidate, utility)) {
            return candidate->rule;
        }
    }
    return std::nullopt;
}

} // namespace tolv::semantic
