#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <utility>

#include <tolv/class_token.hpp>
#include <tolv/number_text.hpp>
#include <tolv/rem_scaling.hpp>

namespace tolv {

namespace {

constexpr std::array<std::string_view, 33> kScalableProps{
    "BlurRadius",
    "BottomLeftRadius",
    "BottomRightRadius",
    "CellPadding",
    "CellSize",
    "CornerRadius",
    "GapOffset",
    "GridCrossExtent",
    "MaxHeight",
    "MaxSize",
    "MaxWidth",
    "MinHeight",
    "MinSize",
    "MinWidth",
    "Padding",
    "PaddingBottom",
    "PaddingLeft",
    "PaddingRight",
    "PaddingTop",
    "Position",
    "PositionX",
    "PositionY",
    "ScrollBarThickness",
    "Size",
    "SizeX",
    "SizeY",
    "Spread",
    "TextSize",
    "Thickness",
    "TopLeftRadius",
    "TopRightRadius",
    "TranslateX",
    "TranslateY",
};

// The longest scalable name.
constexpr std::size_t kLongestScalable =
    std::max_element(kScalableProps.begin(), kScalableProps.end(),
                     [](std::string_view a, std::string_view b) { return a.size() < b.size(); })
        ->size();

constexpr std::size_t kShortestScalable =
    std::min_element(kScalableProps.begin(), kScalableProps.end(),
                     [](std::string_view a, std::string_view b) { return a.size() < b.size(); })
        ->size();

// The names in a table where each has a slot of its own, picked from its length, its first two
// letters and its last: a name is compared with one known name at most.
constexpr std::size_t kScalableSlotBits = 7;

constexpr std::uint32_t scalable_key(std::string_view name) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name.back())) << 16 |
           static_cast<std::uint32_t>(name.size()) << 24;
}

constexpr std::size_t scalable_slot(std::string_view name, std::uint32_t multiplier) {
    return (scalable_key(name) * multiplier) >> (32 - kScalableSlotBits);
}

// The first multiplier that gives every name its own slot (no build finds none: the keys differ).
constexpr std::uint32_t kScalableMultiplier = [] {
    for (std::uint32_t multiplier = 0x9E3779B1;; multiplier += 2) {
        std::array<bool, std::size_t{1} << kScalableSlotBits> taken{};
        bool apart = true;
        for (const std::string_view name : kScalableProps) {
            apart = apart && !std::exchange(taken[scalable_slot(name, multiplier)], true);
        }
        if (apart) {
            return multiplier;
        }
    }
}();

constexpr auto kScalableSlots = [] {
    std::array<std::string_view, std::size_t{1} << kScalableSlotBits> slots{};
    for (const std::string_view name : kScalableProps) {
        slots[scalable_slot(name, kScalableMultiplier)] = name;
    }
    return slots;
}();

// A text that is not a number may hold anything, so it is taken to hold an offset.
bool counts_as_offset(std::string_view text) {
    // Most are short whole numbers, told without a conversion: 0, or digits from a nonzero one.
    if (text == "0") {
        return false;
    }
    if (!text.empty() && text.front() >= '1' && text.front() <= '9' &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return true;
    }
    const auto number = parse_decimal_number(text);
    return !number || *number != 0.0;
}

// `trim_white_space(text)`, with the spaces after a comma dropped in place: the rest of nearly
// every argument and callee is then kept whole, without a call.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    const auto kept = [](char c) { return c > ' ' && static_cast<unsigned char>(c) < 0x80; };
    if (!text.empty() && kept(text.front()) && kept(text.back())) {
        return text;
    }
    return trim_white_space(text);
}

struct CallForm {
    std::string_view callee;
    // The text between the parentheses.
    std::string_view inside;
};

// `callee(a, b, ...)` with no nested parentheses; nothing for any other shape.
std::optional<CallForm> call_form(std::string_view value) {
    const std::size_t open = value.find('(');
    if (open == std::string_view::npos || !value.ends_with(')')) {
        return std::nullopt;
    }
    const std::string_view inside = value.substr(open + 1, value.size() - open - 2);
    if (inside.find('(') != std::string_view::npos) {
        return std::nullopt;
    }
    return CallForm{trimmed(value.substr(0, open)), inside};
}

// Where a known constructor takes offsets, as bits by argument position.
struct OffsetArguments {
    bool known = false;
    // Every argument, or those of the bits in `positions`.
    bool every = false;
    unsigned positions = 0;
};

// Told by the callee's length first, so that each callee is compared with one name at most.
OffsetArguments offset_arguments(std::string_view callee) {
    switch (callee.size()) {
    case 8:
        return {callee == "new UDim", false, 0b10};
    case 9:
        return {callee == "new UDim2", false, 0b1010};
    case 11:
        return {callee == "new Vector2", true, 0};
    case 15:
        return {callee == "UDim2.fromScale", false, 0};
    case 16:
        return {callee == "UDim2.fromOffset", true, 0};
    default:
        return {};
    }
}

// Whether an argument at one of `wanted`'s positions holds an offset. The arguments (split at
// commas, trimmed) are read in place and in one pass that stops after the last wanted one: this
// runs for every sized value of every element.
bool some_argument_counts(std::string_view inside, OffsetArguments wanted) {
    const char* start = inside.data();
    const char* const end = start + inside.size();
    unsigned position = 0;
    for (const char* at = start;; ++at) {
        if (at != end && *at != ',') {
            continue;
        }
        const bool tested =
            wanted.every || (position < 32 && (wanted.positions >> position & 1) != 0);
        if (tested && counts_as_offset(
                          trimmed(std::string_view(start, static_cast<std::size_t>(at - start))))) {
            return true;
        }
        ++position;
        if (at == end || (!wanted.every && (position >= 32 || wanted.positions >> position == 0))) {
            return false;
        }
        start = at + 1;
    }
}

} // namespace

bool rem_values_can_vary(const RemConfig& rem) {
    return !(rem.min == rem.base && rem.min >= rem.max);
}

[[gnu::flatten]] bool carries_offset(std::string_view value) {
    const auto call = call_form(value);
    if (!call) {
        return counts_as_offset(value);
    }
    const OffsetArguments wanted = offset_arguments(call->callee);
    if (!wanted.known) {
        return true;
    }
    return some_argument_counts(call->inside, wanted);
}

bool is_scalable_prop(std::string_view name) {
    if (name.size() < kShortestScalable || name.size() > kLongestScalable) {
        return false;
    }
    // An empty slot is shorter than any name that reaches it.
    return kScalableSlots[scalable_slot(name, kScalableMultiplier)] == name;
}

[[gnu::flatten]] bool is_scalable_helper_prop(std::string_view tag, std::string_view name) {
    return is_scalable_prop(name) || (tag == "uishadow" && name == "Offset");
}

[[gnu::flatten]] std::vector<std::string> scaled_prop_names(const std::vector<PropEntry>& props) {
    std::vector<std::string> names;
    for (const PropEntry& prop : props) {
        if (is_scalable_prop(prop.name) && carries_offset(prop.value)) {
            names.push_back(prop.name);
        }
    }
    return names;
}

PropEntry RemScaler::prop(PropEntry entry) {
    if (!is_scalable_prop(entry.name) || !carries_offset(entry.value)) {
        return entry;
    }
    return wrap(std::move(entry));
}

PropEntry RemScaler::helper_prop(std::string_view tag, PropEntry entry) {
    if (!is_scalable_helper_prop(tag, entry.name) || !carries_offset(entry.value)) {
        return entry;
    }
    return wrap(std::move(entry));
}

std::vector<PropEntry> RemScaler::helper(std::string_view tag, std::vector<PropEntry> props) {
    for (PropEntry& entry : props) {
        entry = helper_prop(tag, std::move(entry));
    }
    return props;
}

std::string_view rem_call_text_in(std::span<char> room, const PropEntry& entry,
                                  std::uint64_t site) {
    constexpr std::string_view kScaleText = "__TolvRem.scaleText(";
    constexpr std::string_view kScale = "__TolvRem.scale(";
    const bool text_size = entry.name == "TextSize";
    char digits[std::numeric_limits<std::uint64_t>::digits10 + 1];
    char* const digits_end = std::to_chars(std::begin(digits), std::end(digits), site).ptr;
    const auto digit_count = static_cast<std::size_t>(digits_end - digits);
    const std::size_t size =
        (text_size ? kScaleText : kScale).size() + entry.value.size() + 2 + digit_count + 1;
    if (size > room.size()) {
        return {};
    }
    // Each call's name is copied at its own fixed length, without a call of the copy.
    char* at = text_size ? std::copy(kScaleText.begin(), kScaleText.end(), room.data())
                         : std::copy(kScale.begin(), kScale.end(), room.data());
    at = std::copy(entry.value.begin(), entry.value.end(), at);
    *at++ = ',';
    *at++ = ' ';
    at = std::copy(digits, digits_end, at);
    *at = ')';
    return {room.data(), size};
}

std::string rem_call_text(const PropEntry& entry, std::uint64_t site) {
    // Room for the longer call and the most digits.
    constexpr std::size_t kFixedRoom = 32 + std::numeric_limits<std::uint64_t>::digits10 + 1;
    std::string text(entry.value.size() + kFixedRoom, '\0');
    text.resize(rem_call_text_in(text, entry, site).size());
    return text;
}

std::uint64_t RemScaler::take_site() {
    used_ = true;
    return next_index_++;
}

PropEntry RemScaler::wrap(PropEntry entry) {
    entry.value = rem_call_text(entry, take_site());
    return entry;
}

} // namespace tolv
