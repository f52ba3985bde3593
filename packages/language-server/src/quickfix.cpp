/*
 * Suggests replacement text for a bad class token. Texts are compared as sequences of Unicode
 * characters with a two-row Levenshtein table. rank_suggestions keeps candidates within a
 * length-scaled bound, nearest first. replacement_texts splits the token into its variant prefix
 * and utility. It then either repairs each variant segment against the known variant labels, or
 * ranks utility labels against the utility and keeps the prefix as written.
 */
#include "quickfix.hpp"

#include <algorithm>
#include <numeric>

#include <tolv/text/utf8.hpp>

#include "token_split.hpp"

namespace tolv::lsp {

namespace {

std::u32string characters_of(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const text::Utf8Char c = text::decode_utf8(text, at);
        // A malformed byte is a character of its own, distinct from every valid one.
        characters.push_back(c.valid ? c.code : 0x110000 + static_cast<unsigned char>(text[at]));
        at += c.length;
    }
    return characters;
}

std::size_t distance(const std::u32string& a, const std::u32string& b) {
    // Only two rows are kept: before row i is built, above[j] holds the distance between the first
    // i characters of a and the first j of b. For example, "cat" to "cut" ends at 1.
    std::vector<std::size_t> above(b.size() + 1);
    std::iota(above.begin(), above.end(), std::size_t{0});
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The first column is the cost of deleting the first i + 1 characters of a.
        row[0] = i + 1;
        for (std::size_t j = 0; j < b.size(); ++j) {
            row[j + 1] =
                std::min({row[j] + 1, above[j + 1] + 1, above[j] + (a[i] == b[j] ? 0 : 1)});
        }
        // After the swap, `above` holds the finished row for the next pass.
        std::swap(row, above);
    }
    // When a is empty, no row is built, and the result is the initial row's last entry: the length
    // of b.
    return above[b.size()];
}

// The variants of a prefix, split at its top-level colons; a doubled colon leaves no segment.
std::vector<std::string> variant_segments(std::string_view prefix) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    for (const std::size_t colon : top_level_indices(prefix, ':')) {
        // A colon at the start or right after another adds nothing, so "a::b:" yields a and b.
        // Text after the last colon is not a segment.
        if (colon > start) {
            segments.emplace_back(prefix.substr(start, colon - start));
        }
        start = colon + 1;
    }
    return segments;
}

std::string joined_with_utility(const std::vector<std::string>& segments,
                                const std::string& utility) {
    std::string text;
    for (const std::string& segment : segments) {
        text += segment;
        text += ':';
    }
    // Every segment is followed by a colon, giving segment:...:utility, or the utility alone when
    // no segment is given.
    return text + utility;
}

std::vector<std::string> repaired_variants(const std::vector<std::string>& segments,
                                           const std::string& utility,
                                           const std::vector<std::string>& known) {
    const auto is_known = [&](const std::string& segment) {
        return std::find(known.begin(), known.end(), segment) != known.end();
    };
    std::vector<std::string> repaired;
    std::vector<std::string> kept;
    bool repairable = true;
    for (const std::string& segment : segments) {
        if (is_known(segment)) {
            repaired.push_back(segment);
            kept.push_back(segment);
            continue;
        }
        // A limit of 1 takes only the nearest known variant, with ties going to the earlier one in
        // byte order.
        const auto nearest = rank_suggestions(segment, known, 1);
        if (nearest.empty()) {
            // One segment with no known variant within its bound rules out a full repair; only the
            // known-segments version is offered.
            repairable = false;
        } else {
            repaired.push_back(nearest.front());
        }
    }
    std::vector<std::string> replacements;
    if (repairable) {
        replacements.push_back(joined_with_utility(repaired, utility));
    }
    std::string kept_text = joined_with_utility(kept, utility);
    // The known-segments version is skipped when it equals the full repair, which happens when
    // every segment was known. For example, segments {hovr, md} with known {hover, md} give
    // "hover:md:u", then "md:u".
    if (replacements.empty() || replacements.front() != kept_text) {
        replacements.push_back(std::move(kept_text));
    }
    return replacements;
}

} // namespace

std::size_t levenshtein(std::string_view a, std::string_view b) {
    return distance(characters_of(a), characters_of(b));
}

std::vector<std::string> rank_suggestions(std::string_view query,
                                          const std::vector<std::string>& candidates,
                                          std::size_t limit) {
    const std::u32string wanted = characters_of(query);
    // For a 7-character query, 7/3 is 2 and the bound is 3. For a 2-character query, max(0, 1) is
    // 1 and the bound is 2.
    const std::size_t bound = std::max<std::size_t>(wanted.size() / 3, 1) + 1;
    struct Kept {
        std::size_t distance;
        const std::string* text;
    };
    std::vector<Kept> kept;
    for (const std::string& candidate : candidates) {
        // A candidate equal to the query is never suggested.
        if (candidate == query) {
            continue;
        }
        const std::u32string characters = characters_of(candidate);
        // The distance is at least the difference in length: such candidates cannot be kept.
        const std::size_t gap = characters.size() > wanted.size()
                                    ? characters.size() - wanted.size()
                                    : wanted.size() - characters.size();
        // The length check avoids computing the full table for candidates that could not be kept
        // anyway.
        if (gap > bound) {
            continue;
        }
        const std::size_t d = distance(wanted, characters);
        if (d <= bound) {
            kept.push_back({d, &candidate});
        }
    }
    // Ties in distance fall back to byte order, so equal inputs always rank the same way.
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
        return a.distance != b.distance ? a.distance < b.distance : *a.text < *b.text;
    });
    std::vector<std::string> ranked;
    for (std::size_t i = 0; i < kept.size() && i < limit; ++i) {
        ranked.push_back(*kept[i].text);
    }
    return ranked;
}

std::vector<std::string> replacement_texts(std::string_view token,
                                           const std::vector<std::string>& labels,
                                           bool variant_problem, std::size_t limit) {
    const auto [prefix, utility] = split_variant_prefix(token);
    std::vector<std::string> variants;
    std::vector<std::string> utilities;
    for (const std::string& label : labels) {
        if (label.ends_with(':')) {
            std::string_view name = label;
            // Every trailing colon is stripped, so the label "hover:" becomes the known variant
            // "hover".
            while (name.ends_with(':')) {
                name.remove_suffix(1);
            }
            variants.emplace_back(name);
        } else {
            utilities.push_back(label);
        }
    }
    if (variant_problem) {
        // Utility labels play no part in a variant repair, and `limit` is not used on this path.
        return repaired_variants(variant_segments(prefix), utility, variants);
    }
    std::vector<std::string> replacements;
    for (const std::string& label : rank_suggestions(utility, utilities, limit)) {
        // The prefix is kept as written, including its trailing colon, in front of each ranked
        // utility.
        replacements.push_back(prefix + label);
    }
    return replacements;
}

} // namespace tolv::lsp
