#pragma once

// A failure at the boundary with the host: a Node-API status and a message, thrown into the host
// as an Error whose `code` names the status.

#include <string>
#include <string_view>

#include "api/node/napi.hpp"

namespace tolv::node {

struct Failure {
    napi_status status = napi_generic_failure;
    std::string message;
};

// The status's name without its prefix, in upper camel case ("InvalidArg"); "Unknown" for codes
// the published list does not have.
std::string_view status_name(napi_status status);

// Fails with `message` unless `status` is napi_ok.
void check(napi_status status, std::string_view message);

// Makes the failure the call's exception; an exception already pending in the host wins.
void throw_failure(napi_env env, const Failure& failure);

} // namespace tolv::node
