#include "semantic/utility_rules.hpp"

#include <bit>
#include <cstring>

namespace tolv::semantic {
namespace {

constexpr std::string_view text_of(std::size_t rule) {
    return rule < keyword_rules.size() ? keyword_rules[rule].text
                                       : prefix_table[rule - keyword_rules.size()].prefix;
}

// A rule reduced to what matching needs. A text of two to sixteen bytes is its first and its last
// `width` bytes (which overlap when the text is shorter than twice the width): a utility at least
// as long starts with the text exactly when it starts with both, and two loads compare them.
struct Candidate {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::uint8_t size = 0;
    std::uint8_t width = 0;
    bool exact = false;
    std::uint8_t rule = 0;
};

template <class Word>
constexpr Word word_of(std::string_view bytes) {
    std::array<char, sizeof(Word)> raw{};
    for (std::size_t i = 0; i < raw.size(); ++i) {
        raw[i] = bytes[i];
    }
    return std::bit_cast<Word>(raw);
}

template <class Word>
constexpr void set_ends(Candidate& candidate, std::string_view text) {
    candidate.width = sizeof(Word);
    candidate.head = word_of<Word>(text.substr(0, sizeof(Word)));
    candidate.tail = word_of<Word>(text.substr(text.size() - sizeof(Word)));
}

constexpr Candidate candidate_of(std::size_t rule) {
    const std::string_view text = text_of(rule);
    if (text.size() < 2 || text.size() > 16) {
        throw "every rule text needs two to sixteen bytes";
    }
    Candidate candidate;
    candidate.size = static_cast<std::uint8_t>(text.size());
    candidate.exact = rule < keyword_rules.size() && keyword_rules[rule].match == Match::Exact;
    candidate.rule = static_cast<std::uint8_t>(rule);
    if (text.size() >= 8) {
        set_ends<std::uint64_t>(candidate, text);
    } else if (text.size() >= 4) {
        set_ends<std::uint32_t>(candidate, text);
    } else {
        set_ends<std::uint16_t>(candidate, text);
    }
    return candidate;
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
        ++group_size[key_of(text_of(rule))];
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
        index.candidates[next[key_of(text_of(rule))]++] = candidate_of(rule);
    }
    return index;
}

constexpr TwoByteIndex two_byte_index = build_two_byte_index();

template <class Word>
bool has_ends(const Candidate& candidate, const char* utility) {
    Word head;
    Word tail;
    std::memcpy(&head, utility, sizeof head);
    std::memcpy(&tail, utility + candidate.size - sizeof tail, sizeof tail);
    return head == candidate.head && tail == candidate.tail;
}

// Only the low bits of the first two bytes are known to be equal.
bool matches(const Candidate& candidate, std::string_view utility) {
    if (candidate.exact ? utility.size() != candidate.size : utility.size() < candidate.size) {
        return false;
    }
    switch (candidate.width) {
    case sizeof(std::uint64_t):
        return has_ends<std::uint64_t>(candidate, utility.data());
    case sizeof(std::uint32_t):
        return has_ends<std::uint32_t>(candidate, utility.data());
    default:
        return has_ends<std::uint16_t>(candidate, utility.data());
    }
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
