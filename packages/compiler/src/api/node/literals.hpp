#pragma once

// Plain objects and arrays made by small functions compiled in the host. Node-API defines a fresh
// object's properties or an array's elements one at a time, each through the host's generic
// lookup and shape change; an object literal or a rest parameter in compiled script makes the
// same plain value in one step, at a fraction of the cost. The functions are compiled on first
// use in each host environment (one for each list of keys) and released with it.

#include <span>
#include <string_view>

#include "api/node/napi.hpp"

namespace tolv::node {

// A plain object with one own property a key, in order, each set to the value at its place in
// `values`. Keys are the add-on's own names, plain identifiers.
napi_value object_literal(napi_env env, std::span<const std::string_view> keys,
                          std::span<const napi_value> values);

// A plain array of `values`. Each value is an argument of one call: the caller keeps the count
// small, as the host's stack holds them.
napi_value array_literal(napi_env env, std::span<const napi_value> values);

} // namespace tolv::node
