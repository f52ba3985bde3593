#pragma once

// The built-in default configuration: the theme, breakpoints and rem settings that apply when a
// project gives no configuration or an unreadable one, and the base that input forms merge over.

#include <tolv/config.hpp>

namespace tolv {

// Shared read-only access to the built-in default configuration, built from the embedded
// document on the first call (concurrent first callers wait for that one build). Copy it with
// `clone` to get a value of your own.
const TailwindConfig& default_config_ref();

} // namespace tolv
