#pragma once

// Ill-formed UTF-8 and how it reads: each maximal subpart (the longest prefix of a well-formed
// sequence, or else a single byte) is one U+FFFD, one UTF-16 unit and one display column. Shared
// by the tests of every place that walks text, so that they all pin the same reading.

#include <cstddef>
#include <string_view>
#include <vector>

namespace tolv::text::fixtures {

struct IllFormedUtf8 {
    const char* what;
    std::string_view bytes;
    // The byte length of each maximal subpart, in order.
    std::vector<std::size_t> subparts;
};

inline const std::vector<IllFormedUtf8> kIllFormedUtf8 = {
    {"lone continuation byte", "\x80", {1}},
    {"two continuation bytes", "\x80\xBF", {1, 1}},
    {"two-byte lead alone", "\xC3", {1}},
    {"three-byte lead alone", "\xE2", {1}},
    {"truncated three-byte sequence", "\xE2\x82", {2}},
    {"truncated four-byte sequence", "\xF0\x9F\x98", {3}},
    {"four-byte lead and one continuation", "\xF0\x9F", {2}},
    {"truncated sequences back to back", "\xE2\x82\xF0\x9F\x98", {2, 3}},
    {"overlong two-byte NUL", "\xC0\x80", {1, 1}},
    {"overlong two-byte", "\xC1\xBF", {1, 1}},
    {"overlong three-byte", "\xE0\x80\xAF", {1, 1, 1}},
    {"overlong three-byte at the edge", "\xE0\x9F\xBF", {1, 1, 1}},
    {"overlong four-byte", "\xF0\x8F\xBF\xBF", {1, 1, 1, 1}},
    {"high surrogate", "\xED\xA0\x80", {1, 1, 1}},
    {"low surrogate", "\xED\xBF\xBF", {1, 1, 1}},
    {"surrogate pair encoded half by half", "\xED\xA0\xBD\xED\xB8\x80", {1, 1, 1, 1, 1, 1}},
    {"above U+10FFFF", "\xF4\x90\x80\x80", {1, 1, 1, 1}},
    {"lead byte F5", "\xF5\x80\x80\x80", {1, 1, 1, 1}},
    {"five-byte form", "\xF8\x88\x80\x80\x80", {1, 1, 1, 1, 1}},
    {"bytes FE and FF", "\xFE\xFF", {1, 1}},
};

} // namespace tolv::text::fixtures
