#include "quickfix.hpp"

#include <algorithm>
#include <numeric>

#include "text/utf8.hpp"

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
    std::vector<std::size_t> above(b.size() + 1);
    std::iota(above.begin(), above.end(), std::size_t{0});
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        row[0] = i + 1;
        for (std::size_t j = 0; j < b.size(); ++j) {
            row[j + 1] =
                std::min({row[j] + 1, above[j + 1] + 1, above[j] + (a[i] == b[j] ? 0 : 1)});
        }
        std::swap(row, above);
    }
    return above[b.size()];
}

} // namespace

std::size_t levenshtein(std::string_view a, std::string_view b) {
    return distance(characters_of(a), characters_of(b));
}

std::vector<std::string> rank_suggestions(std::string_view query,
                                          const std::vector<std::string>& candidates,
                                          std::size_t limit) {
    const std::u32string wanted = characters_of(query);
    const std::size_t bound = std::max<std::size_t>(wanted.size() / 3, 1) + 1;
    struct Kept {
        std::size_t distance;
        const std::string* text;
    };
    std::vector<Kept> kept;
    for (const std::string& candidate : candidates) {
        if (candidate == query) {
            continue;
        }
        const std::u32string characters = characters_of(candidate);
        // The distance is at least the difference in length: such candidates cannot be kept.
        const std::size_t gap = characters.size() > wanted.size()
                                    ? characters.size() - wanted.size()
                                    : wanted.size() - characters.size();
        if (gap > bound) {
            continue;
        }
        const std::size_t d = distance(wanted, characters);
        if (d <= bound) {
            kept.push_back({d, &candidate});
        }
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
        return a.distance != b.distance ? a.distance < b.distance : *a.text < *b.text;
    });
    std::vector<std::string> ranked;
    for (std::size_t i = 0; i < kept.size() && i < limit; ++i) {
        ranked.push_back(*kept[i].text);
    }
    return ranked;
}

} // namespace tolv::lsp
