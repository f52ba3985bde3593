#pragma once

// Hashed indexes of the built-in theme's texts (colours, spacing, radii) by the key that names
// them. Nearly every build uses the built-in theme as it is, and one hash costs a fraction of a
// look-up in the ordered maps. An index is held in fixed room, so that building it, even at the
// first look-up in the middle of a call, takes nothing from the heap that every call reuses.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <tolv/config.hpp>
#include <tolv/text/text_hash.hpp>

namespace tolv {

// Texts by key. The keys and texts are views: they must outlive the index.
template <std::size_t Slots>
class BuiltInTextIndex {
    static_assert(std::has_single_bit(Slots));

  public:
    // Takes `text` under `key`, which must not be in the index yet. Takes nothing and answers
    // false once the index would be more than half full, so that a probe ends after a slot or two.
    bool add(std::string_view key, const std::string* text) {
        if (2 * (count_ + 1) > Slots) {
            return false;
        }
        const std::uint64_t hash = text::hash_text(key);
        std::size_t at = hash & kMask;
        while (slots_[at].text != nullptr) {
            at = (at + 1) & kMask;
        }
        slots_[at] = Slot{hash, key, text};
        ++count_;
        return true;
    }

    // The text of `key`; null when the index has none.
    const std::string* find(std::string_view key) const {
        const std::uint64_t hash = text::hash_text(key);
        for (std::size_t at = hash & kMask;; at = (at + 1) & kMask) {
            const Slot& slot = slots_[at];
            if (slot.text == nullptr || (slot.hash == hash && slot.key == key)) {
                return slot.text;
            }
        }
    }

  private:
    static constexpr std::size_t kMask = Slots - 1;

    struct Slot {
        std::uint64_t hash = 0;
        std::string_view key;
        const std::string* text = nullptr;
    };

    std::size_t count_ = 0;
    std::array<Slot, Slots> slots_{};
};

// One of the built-in theme's text maps (spacing, radii), found through an index when the
// configuration's map is that very map, and through the configuration's own map otherwise.
class BuiltInTextMap {
  public:
    explicit BuiltInTextMap(const ConfigMap<std::string>& map) : map_(map) {
        for (const auto& [key, text] : map) {
            if (!index_.add(key, &text)) {
                // A larger map keeps to its own look-up.
                indexed_ = false;
                return;
            }
        }
    }

    // The text of `key` in `map`; null when the map has no such key.
    const std::string* find(const ConfigMap<std::string>& map, std::string_view key) const {
        if (indexed_ && &map == &map_) {
            return index_.find(key);
        }
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }

  private:
    const ConfigMap<std::string>& map_;
    bool indexed_ = true;
    BuiltInTextIndex<128> index_;
};

} // namespace tolv
