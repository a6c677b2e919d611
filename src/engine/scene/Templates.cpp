/*
 * Maps names to builders and turns them into instances or a shared prototype; lookups that must
 * succeed go through Require, which throws.
 */
#include "engine/scene/Templates.h"

#include <stdexcept>

#include "engine/core/Slot.h"

namespace {

std::string ObjectName(std::string_view resourceName) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return std::string(resourceName.substr(resourceName.rfind('/') + 1));
}

}  // namespace

void Templates::Register(std::string name, Template build) {
    // A repeated name replaces the builder and drops the Ref to the old prototype, so Prototype
    // builds from the new one.
    Slot<Templates>()._entries[std::move(name)] = {.build = std::move(build)};
}

bool Templates::Has(std::string_view name) {
    return Slot<Templates>()._entries.contains(name);
}

Template Templates::Find(std::string_view name) {
    return Has(name) ? Require(name).build : nullptr;
}

GameObject& Templates::Instantiate(std::string_view name, const Placement& placement) {
    return Scene::Instantiate(ObjectName(name), Require(name).build, placement);
}

const GameObject& Templates::Prototype(std::string_view name) {
    Entry& entry = Require(name);
    if (!entry.prototype) entry.prototype = Scene::InstantiatePrototype(ObjectName(name), entry.build);
    return *entry.prototype;
}

Templates::Entry& Templates::Require(std::string_view name) {
    auto& entries = Slot<Templates>()._entries;
    const auto found = entries.find(name);
    if (found == entries.end()) throw std::out_of_range("There is no template \"" + std::string(name) + "\"");
    return found->second;
}
