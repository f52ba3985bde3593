#pragma once

// A hashed index of one of the built-in theme's text maps (spacing, radii). Nearly every build
// uses the built-in maps as they are, and a look-up in the index costs a third of one in the
// ordered map. It is held in fixed room, so that building it, at the first look-up of a call,
// takes nothing from the heap that every call reuses.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <tolv/config.hpp>
#include <tolv/text/text_hash.hpp>

namespace tolv {

class BuiltInTextIndex {
  public:
    explicit BuiltInTextIndex(const ConfigMap<std::string>& map) : map_(map) {
        // At most half full, so that a probe ends after a slot or two; a larger map keeps to
        // its own look-up.
        indexed_ = 2 * map.size() <= kSlots;
        if (!indexed_) {
            return;
        }
        for (const auto& entry : map) {
            const std::uint64_t hash = text::hash_text(entry.first);
            std::size_t at = hash & kMask;
            while (slots_[at].entry != nullptr) {
                at = (at + 1) & kMask;
            }
            slots_[at] = Slot{hash, &entry};
        }
    }

    // The text of `key` in `map`: through the index when `map` is the indexed one, else through
    // the map. Null when the map has no such key.
    const std::string* find(const ConfigMap<std::string>& map, std::string_view key) const {
        if (!indexed_ || &map != &map_) {
            const auto found = map.find(key);
            return found == map.end() ? nullptr : &found->second;
        }
        const std::uint64_t hash = text::hash_text(key);
        for (std::size_t at = hash & kMask;; at = (at + 1) & kMask) {
            const Slot& slot = slots_[at];
            if (slot.entry == nullptr) {
                return nullptr;
            }
            if (slot.hash == hash && slot.entry->first == key) {
                return &slot.entry->second;
            }
        }
    }

  private:
    static constexpr std::size_t kSlots = 128;
    static constexpr std::size_t kMask = kSlots - 1;

    struct Slot {
        std::uint64_t hash = 0;
        const std::pair<const std::string, std::string>* entry = nullptr;
    };

    const ConfigMap<std::string>& map_;
    bool indexed_ = false;
    std::array<Slot, kSlots> slots_{};
};

} // namespace tolv
