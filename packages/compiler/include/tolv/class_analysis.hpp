#pragma once

// The questions every consumer of a class token asks first, answered once: which variants it
// carries and whether they are valid, which utility family it belongs to, under which run-time
// condition it applies, and whether the compiler may apply it at all. Nothing here reports;
// callers turn the issues into diagnostics.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <tolv/style_ir.hpp>
#include <tolv/utility_parser.hpp>
#include <tolv/variant_registry.hpp>

namespace tolv {

// One token split into its parts.
struct ParsedClassToken {
    std::string raw;                     // the whole token, variant prefixes included
    std::vector<ParsedVariant> variants; // one per prefix, in writing order
    ParsedUtility utility;               // the text after the last prefix (possibly empty)

    friend bool operator==(const ParsedClassToken&, const ParsedClassToken&) = default;
};

// A problem found in one token. The member's index is its stable code (`code()`).
struct SemanticIssue {
    struct UnsupportedUtilityFamily {
        std::string root;
        friend bool operator==(const UnsupportedUtilityFamily&,
                               const UnsupportedUtilityFamily&) = default;
    };
    struct NoRobloxEquivalent {
        std::string root;
        friend bool operator==(const NoRobloxEquivalent&, const NoRobloxEquivalent&) = default;
    };
    struct UnknownVariant {
        std::string variant; // the prefix without its colon
        friend bool operator==(const UnknownVariant&, const UnknownVariant&) = default;
    };
    struct UnknownBreakpoint {
        std::string variant;    // the prefix, such as "max-xxl"
        std::string breakpoint; // the name after "max-"
        friend bool operator==(const UnknownBreakpoint&, const UnknownBreakpoint&) = default;
    };
    // `variant` is the attribute prefix, or the utility text when an attribute variant stands
    // where the utility should be.
    struct MalformedAttributeVariant {
        std::string variant;
        AttributeVariantError error;
        friend bool operator==(const MalformedAttributeVariant&,
                               const MalformedAttributeVariant&) = default;
    };
    // The largest minimum width is not below the smallest maximum width: the token never applies.
    struct InvalidBreakpointRange {
        std::uint32_t min_width = 0;
        std::uint32_t max_width = 0;
        friend bool operator==(const InvalidBreakpointRange&,
                               const InvalidBreakpointRange&) = default;
    };
    struct UnsupportedArbitraryValue {
        std::string value; // the bracketed value
        friend bool operator==(const UnsupportedArbitraryValue&,
                               const UnsupportedArbitraryValue&) = default;
    };
    struct UnsupportedOpacityModifier {
        std::string modifier; // the text after the last '/'
        friend bool operator==(const UnsupportedOpacityModifier&,
                               const UnsupportedOpacityModifier&) = default;
    };
    struct UnsupportedBorderValue {
        std::string value;
        friend bool operator==(const UnsupportedBorderValue&,
                               const UnsupportedBorderValue&) = default;
    };
    struct UnsupportedZIndexValue {
        std::string value;
        friend bool operator==(const UnsupportedZIndexValue&,
                               const UnsupportedZIndexValue&) = default;
    };
    struct UnsupportedZIndexAuto {
        friend bool operator==(const UnsupportedZIndexAuto&,
                               const UnsupportedZIndexAuto&) = default;
    };
    struct UnsupportedArbitraryZIndex {
        friend bool operator==(const UnsupportedArbitraryZIndex&,
                               const UnsupportedArbitraryZIndex&) = default;
    };
    struct NegativeZIndex {
        friend bool operator==(const NegativeZIndex&, const NegativeZIndex&) = default;
    };

    std::variant<UnsupportedUtilityFamily, NoRobloxEquivalent, UnknownVariant, UnknownBreakpoint,
                 MalformedAttributeVariant, InvalidBreakpointRange, UnsupportedArbitraryValue,
                 UnsupportedOpacityModifier, UnsupportedBorderValue, UnsupportedZIndexValue,
                 UnsupportedZIndexAuto, UnsupportedArbitraryZIndex, NegativeZIndex>
        value;

    // 0 for UnsupportedUtilityFamily up to 12 for NegativeZIndex.
    std::uint8_t code() const { return static_cast<std::uint8_t>(value.index()); }
    // Whether the issue is about a variant prefix (codes 2 to 4).
    bool is_variant_issue() const;

    template <typename Member>
    const Member* get() const {
        return std::get_if<Member>(&value);
    }

    friend bool operator==(const SemanticIssue&, const SemanticIssue&) = default;
};

struct AnalyzedClassToken {
    AnalyzedClassToken() = default;
    // `analyze_class_token(token, registry)`, built in place. A constructor rather than a record
    // filled from braces: built from braces, the record was cleared as one block first, and one
    // is built for every distinct class.
    AnalyzedClassToken(std::string_view token, const VariantRegistry& registry);

    ParsedClassToken parsed;
    // Variant issues, then the breakpoint range, then value issues, then the family issue.
    std::vector<SemanticIssue> issues;
    // Absent when the token has no variants or when a variant is invalid.
    std::optional<RuntimeCondition> condition;
    UtilityFamily family = UtilityFamily::Unknown;
    std::uint8_t sub = 0;
    // Whether the token may be applied.
    bool resolvable = false;
    bool has_condition = false;
};

// Cuts `token` into classified variants and a parsed utility. Never fails.
ParsedClassToken parse_class_token(std::string_view token, const VariantRegistry& registry);

// Parses `token` and records its issues, condition and resolvability. Never fails or reports.
AnalyzedClassToken analyze_class_token(std::string_view token, const VariantRegistry& registry);

} // namespace tolv
