#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>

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

// The names ordered by length, and where the names of each length start among them: a name is
// compared only with the two or three of its own length.
constexpr auto kScalableBySize = [] {
    auto names = kScalableProps;
    std::sort(names.begin(), names.end(), [](std::string_view a, std::string_view b) {
        return a.size() < b.size() || (a.size() == b.size() && a < b);
    });
    return names;
}();
constexpr auto kFirstOfSize = [] {
    std::array<std::size_t, kLongestScalable + 2> first{};
    for (std::size_t size = 0; size < first.size(); ++size) {
        first[size] = static_cast<std::size_t>(
            std::count_if(kScalableProps.begin(), kScalableProps.end(),
                          [size](std::string_view name) { return name.size() < size; }));
    }
    return first;
}();

// For each length, whether a scalable name of that length ends in each ASCII byte: most names
// asked are not scalable, and are told by their length and last byte alone.
constexpr auto kScalableEnding = [] {
    std::array<std::array<bool, 128>, kLongestScalable + 1> endings{};
    for (const std::string_view name : kScalableProps) {
        endings[name.size()][static_cast<unsigned char>(name.back())] = true;
    }
    return endings;
}();

// A text that is not a number may hold anything, so it is taken to hold an offset.
bool counts_as_offset(std::string_view text) {
    const auto number = parse_decimal_number(text);
    return !number || *number != 0.0;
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
    return CallForm{trim_white_space(value.substr(0, open)), inside};
}

// Whether `test` holds for some argument of the call (split at commas, in order), each given
// untrimmed so that only the arguments a test reads are trimmed. The commas are found by a plain
// loop: arguments are a few bytes long, and this runs for every sized value of every element.
template <class Test>
bool any_argument(const CallForm& call, Test&& test) {
    const std::string_view inside = call.inside;
    std::size_t start = 0;
    for (std::size_t at = 0;; ++at) {
        if (at == inside.size() || inside[at] == ',') {
            if (test(inside.substr(start, at - start))) {
                return true;
            }
            if (at == inside.size()) {
                return false;
            }
            start = at + 1;
        }
    }
}

bool argument_counts(std::string_view argument) {
    return counts_as_offset(trim_white_space(argument));
}

// Whether an argument at one of `indices` (in increasing order) holds an offset; one pass.
bool some_argument_counts(const CallForm& call, std::initializer_list<std::size_t> indices) {
    std::size_t position = 0;
    const std::size_t* wanted = indices.begin();
    return any_argument(call, [&](std::string_view argument) {
        if (wanted == indices.end() || position++ != *wanted) {
            return false;
        }
        ++wanted;
        return argument_counts(argument);
    });
}

} // namespace

bool rem_values_can_vary(const RemConfig& rem) {
    return !(rem.min == rem.base && rem.min >= rem.max);
}

// Flattened: it runs for every sized value of every element.
[[gnu::flatten]] bool carries_offset(std::string_view value) {
    const auto call = call_form(value);
    if (!call) {
        return counts_as_offset(value);
    }
    if (call->callee == "new UDim") {
        return some_argument_counts(*call, {1});
    }
    if (call->callee == "new UDim2") {
        return some_argument_counts(*call, {1, 3});
    }
    if (call->callee == "new Vector2" || call->callee == "UDim2.fromOffset") {
        return any_argument(*call, argument_counts);
    }
    return call->callee != "UDim2.fromScale";
}

bool is_scalable_prop(std::string_view name) {
    if (name.empty() || name.size() > kLongestScalable) {
        return false;
    }
    const auto ending = static_cast<unsigned char>(name.back());
    if (ending >= kScalableEnding[name.size()].size() || !kScalableEnding[name.size()][ending]) {
        return false;
    }
    const auto first = kScalableBySize.begin() + kFirstOfSize[name.size()];
    const auto last = kScalableBySize.begin() + kFirstOfSize[name.size() + 1];
    // The last letters part most names of one length, so only agreeing ones are compared whole.
    return std::any_of(first, last, [name](std::string_view known) {
        return known.back() == name.back() && known == name;
    });
}

// Flattened, with the name look-up: it runs for every helper property.
[[gnu::flatten]] bool is_scalable_helper_prop(std::string_view tag, std::string_view name) {
    return is_scalable_prop(name) || (tag == "uishadow" && name == "Offset");
}

std::vector<std::string> scaled_prop_names(const std::vector<PropEntry>& props) {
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

std::string rem_call_text(const PropEntry& entry, std::uint64_t site) {
    const std::string_view call =
        entry.name == "TextSize" ? "__TolvRem.scaleText(" : "__TolvRem.scale(";
    std::array<char, 20> digits;
    const std::string_view number(
        digits.data(),
        std::to_chars(digits.data(), digits.data() + digits.size(), site).ptr - digits.data());
    std::string text;
    text.reserve(call.size() + entry.value.size() + number.size() + 3);
    text += call;
    text += entry.value;
    text += ", ";
    text += number;
    text += ')';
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
