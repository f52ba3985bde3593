#pragma once

// The members of a style record that an element hands to the run time on their own, laid out
// the way the printer lays out their JSON: what `syntax::print_written_json` gives for the
// compact JSON that their `write_json` writes, written from the record without that JSON.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/style_ir.hpp>

#include "syntax/json_layout.hpp"

namespace tolv {

void lay_out_json(syntax::JsonLayout& layout, const std::vector<RuntimeRule>& rules);
void lay_out_json(syntax::JsonLayout& layout, const TransitionSpec& transition);
void lay_out_json(syntax::JsonLayout& layout, const TextSpec& text);
void lay_out_json(syntax::JsonLayout& layout, const MarginSpec& margin);
void lay_out_json(syntax::JsonLayout& layout, const DivideSpec& divide);
// A JSON string.
void lay_out_json(syntax::JsonLayout& layout, std::string_view text);
// An array of JSON strings.
void lay_out_json(syntax::JsonLayout& layout, std::span<const std::string_view> texts);

} // namespace tolv
