/*
 * Builds host objects and arrays by calling small script functions compiled on first use. Each
 * environment keeps its functions in its instance data. object_literal finds or compiles a maker
 * for its exact key list, and array_literal uses one maker with a rest parameter. Both then pass
 * the values as the call's arguments.
 */
#include "api/node/literals.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "api/node/failure.hpp"

namespace tolv::node {

namespace {

// One compiled object maker and the key list it was built for. The keys are stored as strings
// because the caller's views need not outlive the call.
struct ObjectMaker {
    std::vector<std::string> keys;
    napi_ref function = nullptr;
};

// The functions compiled in one host environment. The environment releases the references
// itself when it ends.
struct Makers {
    std::vector<ObjectMaker> objects;
    napi_ref array = nullptr;
};

Makers& makers(napi_env env) {
    void* data = nullptr;
    check(napi_get_instance_data(env, &data), "Failed to read the add-on's instance data");
    // Every call after the first finds the Makers stored here and reuses it.
    if (data != nullptr) {
        return *static_cast<Makers*>(data);
    }
    // Ownership passes to the environment only after napi_set_instance_data succeeds; if check
    // throws, the unique_ptr still frees the Makers. The finalizer deletes it when the environment
    // ends.
    auto made = std::make_unique<Makers>();
    check(napi_set_instance_data(
              env, made.get(),
              [](napi_env, void* finalized, void*) { delete static_cast<Makers*>(finalized); },
              nullptr),
          "Failed to set the add-on's instance data");
    return *made.release();
}

napi_ref compile(napi_env env, const std::string& script) {
    napi_value text = nullptr;
    napi_value function = nullptr;
    napi_ref reference = nullptr;
    check(napi_create_string_utf8(env, script.data(), script.size(), &text),
          "Failed to create a string");
    check(napi_run_script(env, text, &function), "Failed to compile `" + script + "`");
    // A reference count of 1 keeps the compiled function alive across calls, beyond the current
    // handle scope.
    check(napi_create_reference(env, function, 1, &reference), "Failed to keep a function");
    return reference;
}

// `(v0, v1) => ({"start": v0, "end": v1})`.
std::string object_script(std::span<const std::string_view> keys) {
    std::string parameters;
    std::string members;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string value = "v" + std::to_string(i);
        const std::string_view comma = i == 0 ? "" : ", ";
        parameters.append(comma).append(value);
        members.append(comma).append("\"").append(keys[i]).append("\": ").append(value);
    }
    return "(" + parameters + ") => ({" + members + "})";
}

napi_ref object_maker(napi_env env, std::span<const std::string_view> keys) {
    Makers& all = makers(env);
    for (const ObjectMaker& maker : all.objects) {
        // Keys must match in length and order. The same keys in another order get their own maker,
        // since values are bound to parameters by position.
        if (std::equal(maker.keys.begin(), maker.keys.end(), keys.begin(), keys.end())) {
            return maker.function;
        }
    }
    const napi_ref function = compile(env, object_script(keys));
    all.objects.push_back({{keys.begin(), keys.end()}, function});
    return function;
}

napi_ref array_maker(napi_env env) {
    Makers& all = makers(env);
    if (all.array == nullptr) {
        all.array = compile(env, "(...items) => items");
    }
    return all.array;
}

napi_value call(napi_env env, napi_ref function, std::span<const napi_value> arguments) {
    napi_value callee = nullptr;
    napi_value receiver = nullptr;
    napi_value result = nullptr;
    check(napi_get_reference_value(env, function, &callee), "Failed to read a kept function");
    check(napi_get_undefined(env, &receiver), "Failed to read undefined");
    // The values become the maker's parameters in order, with undefined as this.
    check(napi_call_function(env, receiver, callee, arguments.size(), arguments.data(), &result),
          "Failed to build a value");
    return result;
}

} // namespace

napi_value object_literal(napi_env env, std::span<const std::string_view> keys,
                          std::span<const napi_value> values) {
    return call(env, object_maker(env, keys), values);
}

napi_value array_literal(napi_env env, std::span<const napi_value> values) {
    return call(env, array_maker(env), values);
}

} // namespace tolv::node
