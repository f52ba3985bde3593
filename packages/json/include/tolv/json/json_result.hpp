#pragma once

// What reading a JSON text gives: the value read, or the error that stopped the reading and
// where it stopped.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace tolv {

// Why reading a JSON text stopped, and where: `line` and `column` are 1-based; the column counts
// bytes of the line up to and including the byte at which reading stopped (for an error at the
// end of the text, the position just after the last byte).
struct JsonError {
    std::string message;
    std::uint32_t line = 1;
    std::uint32_t column = 0;

    // "{message} at line {line} column {column}"
    std::string text() const;

    friend bool operator==(const JsonError&, const JsonError&) = default;
};

// Either a value read from JSON or the error that stopped the reading.
template <typename T>
class JsonResult {
  public:
    // Taken by reference, so that a large record read is moved once, straight into place.
    JsonResult(T&& value) : state_(std::in_place_index<0>, std::move(value)) {}
    JsonResult(const T& value) : state_(std::in_place_index<0>, value) {}
    JsonResult(JsonError error) : state_(std::in_place_index<1>, std::move(error)) {}
    // A default value made in place, for a reader to fill.
    explicit JsonResult(std::in_place_t) : state_(std::in_place_index<0>) {}

    bool has_value() const { return state_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const JsonError& error() const { return std::get<1>(state_); }

  private:
    std::variant<T, JsonError> state_;
};

} // namespace tolv
