#include "api/node/registry.hpp"

#include <mutex>
#include <shared_mutex>

namespace tolv::node {

namespace {

struct Registry {
    std::shared_mutex mutex;
    std::vector<ExportRegistration> exports;
};

// Built on first use, so registrations from static constructors of any file find it ready.
Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

void register_export(ExportRegistration registration) {
    Registry& r = registry();
    const std::unique_lock lock(r.mutex);
    r.exports.push_back(std::move(registration));
}

std::vector<ExportRegistration> registered_exports() {
    Registry& r = registry();
    const std::shared_lock lock(r.mutex);
    return r.exports;
}

} // namespace tolv::node
