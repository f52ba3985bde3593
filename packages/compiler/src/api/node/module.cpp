// The add-on's module initialisation: every registered export, in registration order.

#include "api/node/failure.hpp"
#include "api/node/registry.hpp"

NAPI_MODULE_INIT() {
    using namespace tolv::node;
    try {
        // A copy taken under a shared lock, so the loop runs without holding it.
        for (const ExportRegistration& entry : registered_exports()) {
            napi_value target = exports;
            // Several entries may share a namespace: the first creates its object and later ones
            // add to it rather than replace it.
            if (entry.module_namespace) {
                const char* name = entry.module_namespace->c_str();
                bool exists = false;
                check(napi_has_named_property(env, exports, name, &exists),
                      "Failed to read property `" + *entry.module_namespace + "`");
                if (exists) {
                    check(napi_get_named_property(env, exports, name, &target),
                          "Failed to read property `" + *entry.module_namespace + "`");
                } else {
                    check(napi_create_object(env, &target), "Failed to create an object");
                    check(napi_set_named_property(env, exports, name, target),
                          "Failed to set property `" + *entry.module_namespace + "`");
                }
            }
            check(napi_set_named_property(env, target, entry.name.c_str(), entry.create(env)),
                  "Failed to set property `" + entry.name + "`");
        }
    } catch (const Failure& failure) {
        // Leaves the failure as a pending host exception; returning nullptr then makes loading the
        // add-on fail.
        throw_failure(env, failure);
        return nullptr;
    }
    return exports;
}
