/*
 * Names Node-API statuses and turns a Failure into a host exception. check raises a C++ Failure on
 * any status other than napi_ok. Guarded export bodies catch it and pass it to throw_failure,
 * which keeps any exception already pending in the host, or else throws a new Error whose code is
 * the status name.
 */
#include "api/node/failure.hpp"

#include <array>

namespace tolv::node {

namespace {

// Indexed by the numeric status value, so the order must follow the napi_status enumeration.
constexpr std::array<std::string_view, 23> kStatusNames = {
    "Ok",
    "InvalidArg",
    "ObjectExpected",
    "StringExpected",
    "NameExpected",
    "FunctionExpected",
    "NumberExpected",
    "BooleanExpected",
    "ArrayExpected",
    "GenericFailure",
    "PendingException",
    "Cancelled",
    "EscapeCalledTwice",
    "HandleScopeMismatch",
    "CallbackScopeMismatch",
    "QueueFull",
    "Closing",
    "BigintExpected",
    "DateExpected",
    "ArraybufferExpected",
    "DetachableArraybufferExpected",
    "WouldDeadlock",
    "NoExternalBuffersAllowed",
};

} // namespace

std::string_view status_name(napi_status status) {
    const auto index = static_cast<std::size_t>(status);
    // A status past the table, e.g. 23, maps to "Unknown".
    return index < kStatusNames.size() ? kStatusNames[index] : "Unknown";
}

void check(napi_status status, std::string_view message) {
    if (status != napi_ok) {
        throw Failure{status, std::string(message)};
    }
}

void throw_failure(napi_env env, const Failure& failure) {
    bool pending = false;
    if (napi_is_exception_pending(env, &pending) == napi_ok && pending) {
        // A pending-exception failure already has its exception in place, so nothing more is
        // thrown.
        if (failure.status == napi_pending_exception) {
            return;
        }
        // Any other failure gives way to the host's pending exception, which is cleared and thrown
        // again.
        napi_value exception = nullptr;
        if (napi_get_and_clear_last_exception(env, &exception) == napi_ok) {
            napi_throw(env, exception);
        }
        return;
    }
    const std::string_view name = status_name(failure.status);
    napi_value code = nullptr;
    napi_value message = nullptr;
    napi_value error = nullptr;
    // If any of the three creations fails, nothing is thrown.
    if (napi_create_string_utf8(env, name.data(), name.size(), &code) == napi_ok &&
        napi_create_string_utf8(env, failure.message.data(), failure.message.size(), &message) ==
            napi_ok &&
        napi_create_error(env, code, message, &error) == napi_ok) {
        napi_throw(env, error);
    }
}

} // namespace tolv::node
