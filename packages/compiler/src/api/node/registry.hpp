#pragma once

// The process-wide list of the add-on's exports, filled by static registrations before anything
// else runs and read by the module initialisation.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "api/node/napi.hpp"

namespace tolv::node {

struct ExportRegistration {
    // Where on the module the export appears; absent means directly on its exports.
    std::optional<std::string> module_namespace;
    std::string name;
    // Creates the export's host function; throws a Failure when the host refuses.
    std::function<napi_value(napi_env env)> create;
};

void register_export(ExportRegistration registration);
std::vector<ExportRegistration> registered_exports();

// Registers an export from a static constructor.
struct ExportRegistrar {
    explicit ExportRegistrar(ExportRegistration registration) {
        register_export(std::move(registration));
    }
};

} // namespace tolv::node
