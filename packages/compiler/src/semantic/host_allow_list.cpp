/*
 * Decides whether a utility family may be used on an element of a given host class. One
 * restriction table pairs families with host-name lists. It is spread at compile time into a span
 * per family code (hosts_by_family) and a flag per family code (family_restricted_to_hosts).
 * Families absent from the table map to an empty span, which means every host is allowed.
 */
#include <algorithm>
#include <array>
#include <span>

#include <tolv/utility_parser.hpp>

namespace tolv {

namespace {

using F = UtilityFamily;

// Host names are lowercase, and matching is by exact text, so a host given in another case matches
// none of these.
constexpr auto text_hosts = std::to_array<std::string_view>({"textbox", "textlabel", "textbutton"});
constexpr auto image_hosts = std::to_array<std::string_view>({"imagelabel", "imagebutton"});
constexpr auto textbox_host = std::to_array<std::string_view>({"textbox"});
constexpr auto scrolling_host = std::to_array<std::string_view>({"scrollingframe"});

// Families that only make sense on some hosts; every other family suits every host.
struct HostRestriction {
    UtilityFamily family;
    // Views one of the static host arrays above, so the span stays valid for the whole program.
    std::span<const std::string_view> hosts;
};

// If a family appeared twice here, the later row would replace the earlier one in hosts_by_family.
constexpr auto host_restrictions = std::to_array<HostRestriction>({
    {F::TextColor, text_hosts},
    {F::LineHeight, text_hosts},
    {F::FontStyle, text_hosts},
    {F::TextTransform, text_hosts},
    {F::TextDecoration, text_hosts},
    {F::Whitespace, text_hosts},
    {F::TextSize, text_hosts},
    {F::FontWeight, text_hosts},
    {F::FontFamily, text_hosts},
    {F::HorizontalTextAlignment, text_hosts},
    {F::VerticalTextAlignment, text_hosts},
    {F::TextWrapping, text_hosts},
    {F::Truncate, text_hosts},
    {F::ImageColor, image_hosts},
    {F::ObjectFit, image_hosts},
    {F::PlaceholderColor, textbox_host},
    {F::Overscroll, scrolling_host},
    {F::ScrollingDirection, scrolling_host},
    {F::ScrollbarThickness, scrolling_host},
    {F::ScrollbarColor, scrolling_host},
    {F::CanvasSize, scrolling_host},
});

// The hosts of each family by its code, empty for a family that suits every host: every class
// of every element asks.
constexpr auto hosts_by_family = [] {
    // Value-initialised spans are empty, which is the "suits every host" marker.
    std::array<std::span<const std::string_view>, utility_family_count> hosts{};
    for (const HostRestriction& restriction : host_restrictions) {
        hosts[static_cast<std::size_t>(restriction.family)] = restriction.hosts;
    }
    return hosts;
}();

} // namespace

// constinit makes the flags ready before any dynamic initialisation. A caller can test a family's
// code without supplying a host.
constinit const std::array<bool, utility_family_count> family_restricted_to_hosts = [] {
    std::array<bool, utility_family_count> restricted{};
    for (const HostRestriction& restriction : host_restrictions) {
        restricted[static_cast<std::size_t>(restriction.family)] = true;
    }
    return restricted;
}();

// With no host every family passes. For example, TextColor is allowed on "textlabel" but not on
// "frame", and Padding is allowed everywhere because its span is empty.
bool is_utility_allowed_on_host(std::optional<std::string_view> host, UtilityFamily family) {
    if (!host) {
        return true;
    }
    const std::span<const std::string_view> hosts =
        hosts_by_family[static_cast<std::size_t>(family)];
    return hosts.empty() || std::ranges::find(hosts, *host) != hosts.end();
}

} // namespace tolv
