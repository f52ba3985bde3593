#pragma once

// The built-in completion catalogue as data: each family is a table of groups, one group per kind
// of item ("p-{spacing key}", "rotate-{n}" and its negative, the single item "truncate"), and one
// walker lists a table's candidates. The walker asks a filter for each label and lists only a
// light entry; the texts are written for the entries that survive, so a request never formats
// the documentation of the thousands of items it drops or of labels listed twice.

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/utility_parser.hpp>

#include "editor/completion_spec.hpp"

namespace tolv::editor {

// One fixed value of a group: the word its label ends with (empty for the bare prefix), the text
// its documentation shows for it (the word itself when empty) and, for documentation that names
// two values per item, the second one.
struct Word {
    std::string_view label;
    std::string_view shown = {};
    std::string_view also = {};
};

// Where a group takes its values from when it has no fixed words.
enum class KeyList : std::uint8_t {
    Fixed,
    Spacing,
    Size,
    Position,
    // Colour keys; their items carry the key's swatch.
    Color,
    // Radius keys; the key "DEFAULT" gives the bare prefix as its label.
    Radius,
    FontFamily,
};

// How the documentation shows a width value.
enum class Measure : std::uint8_t {
    AsWritten,
    // The rem label of the width, else the width in backticks ("`0`").
    StrokeWidth,
    // The rem label of the width, else the width with "px" ("0px").
    DividerWidth,
};

// The negative items that follow each item of a group.
enum class Negatives : std::uint8_t {
    None,
    // "-top-4" after "top-4", with the same documentation.
    SameText,
    // "-rotate-6" after "rotate-6", documenting the negated value; none for the value "0".
    NegatedValue,
};

// The fill argument position that means "after the group's own arguments".
inline constexpr std::uint8_t after_arguments = 0xFF;

struct CandidateGroup {
    // Labels are "{prefix}-{word}"; a fixed empty word gives the bare prefix, an empty prefix the
    // word alone. Keys always join the prefix, except the default radius (see `KeyList`).
    std::string_view prefix = {};
    std::span<const Word> words = {};
    KeyList keys = KeyList::Fixed;
    UtilityFamily family = UtilityFamily::Unknown;
    std::uint8_t sub = 0;
    std::string_view category = {};
    // Each "{}" takes the next fill argument: the group's `arguments`, with the shown value (and
    // its `also`) inserted at `value_slot`. Extra arguments are ignored.
    std::string_view documentation = {};
    std::array<std::string_view, 2> arguments = {};
    std::uint8_t value_slot = after_arguments;
    Measure measure = Measure::AsWritten;
    Negatives negatives = Negatives::None;
};

using CandidateTable = std::span<const CandidateGroup>;

// The configuration of one request with the key lists and colour swatches that the catalogue
// reads from it, each computed on first use.
class CatalogueInputs {
  public:
    explicit CatalogueInputs(const TailwindConfig& config) : config_(&config) {}
    explicit CatalogueInputs(TailwindConfig&&) = delete;

    const TailwindConfig& config() const { return *config_; }
    const std::vector<std::string>& keys(KeyList list);
    // The swatch of the colour key at `index` of `keys(KeyList::Color)`.
    const std::optional<std::string>& color_swatch_at(std::size_t index);

  private:
    const TailwindConfig* config_;
    std::array<std::optional<std::vector<std::string>>, 7> keys_;
    std::vector<std::optional<std::optional<std::string>>> swatches_;
};

// Which built-in candidates a caller wants, decided from label and family alone: those the host
// allows whose label scores against the query (and ends with a colon, when only variants are
// wanted). The default filter keeps every candidate.
class CandidateFilter {
  public:
    CandidateFilter() { allowed_.set(); }
    CandidateFilter(std::optional<std::string_view> host, std::string_view query,
                    bool variants_only);

    // The match score of a kept candidate; nothing for a dropped one.
    std::optional<std::uint32_t> score(std::string_view label, UtilityFamily family) const;

  private:
    std::string_view query_;
    bool variants_only_ = false;
    // The families the host allows, by family code: asked once per family, not per label.
    std::bitset<utility_family_count> allowed_;
};

// A candidate that the filter kept, before its texts are written: the group and value it comes
// from. Its views point into the catalogue tables and into the key lists of the inputs that
// listed it.
struct CatalogueEntry {
    std::string label;
    std::uint32_t score = 0;
    const CandidateGroup* group = nullptr;
    Word value;
    // The value's position among the colour keys, for the swatch of a colour-key item.
    std::optional<std::size_t> color_key;
    bool negative = false;
};

// Appends the kept candidates of the tables' groups in order: per group its words or keys in
// order, each followed by its negative item where the group has one.
void collect_candidates(std::vector<CatalogueEntry>& out, CatalogueInputs& inputs,
                        const CandidateFilter& filter,
                        std::initializer_list<CandidateTable> tables);

// The finished candidate of an entry listed by `inputs`; the entry's label moves into it.
CompletionSpec build_candidate(CatalogueInputs& inputs, CatalogueEntry&& entry);

// Replaces each "{}" of `pattern` with the next argument.
std::string fill_template(std::string_view pattern, std::span<const std::string_view> arguments);

} // namespace tolv::editor
