#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tolv {

// Values held in place while there are at most `N`, and all of them in one heap block once there
// are more: for lists that are nearly always short, such as a class string's tokens and brackets
// or an element's attribute names.
template <class T, std::size_t N>
class FewInPlace {
  public:
    FewInPlace() {}
    FewInPlace(const FewInPlace&) = delete;
    FewInPlace& operator=(const FewInPlace&) = delete;

    std::size_t size() const { return count_; }
    std::span<const T> values() const {
        return count_ <= N ? std::span<const T>(room_.values, count_)
                           : std::span<const T>(spilled_);
    }
    T& operator[](std::size_t index) { return count_ <= N ? room_.values[index] : spilled_[index]; }
    void push_back(T value) {
        if (count_ < N) {
            room_.values[count_] = value;
        } else {
            spill(value);
        }
        ++count_;
    }

  private:
    // Out of line, so that a walk that appends keeps the common step inlined.
    [[gnu::noinline]] void spill(T value) {
        if (spilled_.empty()) {
            spilled_.reserve(2 * N);
            spilled_.assign(room_.values, room_.values + N);
        }
        spilled_.push_back(value);
    }

    // Left unset: only the first `count_` values are ever written or read.
    union Room {
        Room() {}
        T values[N];
    } room_;
    std::size_t count_ = 0;
    // Every value, once there are more than the room holds.
    std::vector<T> spilled_;
};

} // namespace tolv
