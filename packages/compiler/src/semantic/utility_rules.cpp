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

// Every rule text is non-empty, so only the rules whose text begins with the utility's first
// byte can match it. The index groups the rules by that byte, each group in the order of
// trial, so scanning a group in order finds the same first match as scanning every rule.
struct FirstByteIndex {
    // The candidates for byte b are candidates[begin[b]] up to candidates[begin[b + 1]].
    std::array<std::uint8_t, 257> begin{};
    std::array<Candidate, utility_rule_count> candidates{};
};

static_assert(utility_rule_count <= 255, "rule numbers and group bounds are bytes");

constexpr FirstByteIndex build_first_byte_index() {
    FirstByteIndex index;
    std::array<std::size_t, 256> group_size{};
    for (std::size_t rule = 0; rule < utility_rule_count; ++rule) {
        const std::string_view text = candidate_of(rule).text;
        if (text.empty()) {
            throw "every rule text needs a first byte";
        }
        ++group_size[static_cast<unsigned char>(text.front())];
    }
    std::array<std::size_t, 256> next{};
    std::size_t start = 0;
    for (std::size_t byte = 0; byte < 256; ++byte) {
        index.begin[byte] = static_cast<std::uint8_t>(start);
        next[byte] = start;
        start += group_size[byte];
    }
    index.begin[256] = static_cast<std::uint8_t>(start);
    // Rules enter their groups in the order of trial, which keeps each group in that order.
    for (std::size_t rule = 0; rule < utility_rule_count; ++rule) {
        const Candidate candidate = candidate_of(rule);
        index.candidates[next[static_cast<unsigned char>(candidate.text.front())]++] = candidate;
    }
    return index;
}

constexpr FirstByteIndex first_byte_index = build_first_byte_index();

// The first bytes are known to be equal. Rule texts are short, so a byte loop beats a call to
// memcmp.
bool matches(const Candidate& candidate, std::string_view utility) {
    const std::string_view text = candidate.text;
    if (candidate.exact ? utility.size() != text.size() : utility.size() < text.size()) {
        return false;
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (utility[i] != text[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::size_t> find_utility_rule(std::string_view utility) {
    if (utility.empty()) {
        return std::nullopt;
    }
    const auto byte = static_cast<unsigned char>(utility.front());
    const Candidate* const end =
        first_byte_index.candidates.data() + first_byte_index.begin[byte + 1];
    for (const Candidate* candidate =
             first_byte_index.candidates.data() + first_byte_index.begin[byte];
         candidate != end; ++candidate) {
        if (matches(*candidate, utility)) {
            return candidate->rule;
        }
    }
    return std::nullopt;
}

} // namespace tolv::semantic
