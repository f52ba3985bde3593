#include <algorithm>
#include <array>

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

// Whether `test` holds for some argument of the call (split at commas, trimmed, in order). The
// arguments are read in place: this runs for every sized value of every element.
template <class Test>
bool any_argument(const CallForm& call, Test&& test) {
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = call.inside.find(',', start);
        if (test(trim_white_space(call.inside.substr(start, comma - start)))) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        start = comma + 1;
    }
}

bool argument_counts(const CallForm& call, std::size_t index) {
    std::size_t position = 0;
    return any_argument(call, [&](std::string_view argument) {
        return position++ == index && counts_as_offset(argument);
    });
}

} // namespace

bool rem_values_can_vary(const RemConfig& rem) {
    return !(rem.min == rem.base && rem.min >= rem.max);
}

bool carries_offset(std::string_view value) {
    const auto call = call_form(value);
    if (!call) {
        return counts_as_offset(value);
    }
    if (call->callee == "new UDim") {
        return argument_counts(*call, 1);
    }
    if (call->callee == "new UDim2") {
        return argument_counts(*call, 1) || argument_counts(*call, 3);
    }
    if (call->callee == "new Vector2" || call->callee == "UDim2.fromOffset") {
        return any_argument(*call, counts_as_offset);
    }
    return call->callee != "UDim2.fromScale";
}

bool is_scalable_prop(std::string_view name) {
    // Sizes and last letters part nearly all names at once: a run over them costs less than a
    // search, and compares whole texts only where both agree.
    return !name.empty() &&
           std::any_of(kScalableProps.begin(), kScalableProps.end(), [&](std::string_view known) {
               return known.size() == name.size() && known.back() == name.back() && known == name;
           });
}

bool is_scalable_helper_prop(std::string_view tag, std::string_view name) {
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
    const std::string number = std::to_string(site);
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
