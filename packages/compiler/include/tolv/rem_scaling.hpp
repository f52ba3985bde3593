#pragma once

// Pixel sizes that follow the viewport: values with a pixel offset are wrapped in calls of the
// run-time rem scaler (`__TolvRem.scale(value, n)`, `__TolvRem.scaleText(value, n)`), each call
// site numbered through the whole module.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tolv/config.hpp>
#include <tolv/style_ir.hpp>

namespace tolv {

// Whether rem values follow the viewport at all: they stay fixed only when the minimum equals the
// base and the maximum is no larger than the minimum. Fixed rem values need no scaling.
bool rem_values_can_vary(const RemConfig& rem);

// Whether a Roblox value text carries a nonzero pixel offset: "new UDim(0, 16)", "16" and
// "new Vector2(math.huge, 200)" do; "new UDim(1, 0)", "UDim2.fromScale(1, 1)" and "0" do not. A
// text that is not a plain constructor call or number is assumed to carry one.
bool carries_offset(std::string_view value);

// Whether `name` is an element property whose offsets follow the rem scale.
bool is_scalable_prop(std::string_view name);
// The same for a property of the helper `tag` (a shadow's `Offset` as well).
bool is_scalable_helper_prop(std::string_view tag, std::string_view name);

// The names of the entries, in order, whose values the scaler would wrap.
std::vector<std::string> scaled_prop_names(const std::vector<PropEntry>& props);

// The value of `entry` wrapped in the scaler's call numbered `site`.
std::string rem_call_text(const PropEntry& entry, std::uint64_t site);
// The same text written into `room`, for a text that is only looked up; empty when it does not
// fit.
std::string_view rem_call_text_in(std::span<char> room, const PropEntry& entry, std::uint64_t site);

// One per transformed module: numbers the wrapped values from 0 and remembers whether any was.
class RemScaler {
  public:
    PropEntry prop(PropEntry entry);
    PropEntry helper_prop(std::string_view tag, PropEntry entry);
    std::vector<PropEntry> helper(std::string_view tag, std::vector<PropEntry> props);
    // The number of the next wrapped value, which is then taken.
    std::uint64_t take_site();

    std::uint64_t next_index() const { return next_index_; }
    // Set once a value was wrapped: the module then needs the scaler constant.
    bool used() const { return used_; }

  private:
    PropEntry wrap(PropEntry entry);

    std::uint64_t next_index_ = 0;
    bool used_ = false;
};

} // namespace tolv
