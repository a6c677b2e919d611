/*
 * Gathers tagged objects by walking the transform tree itself, a parent before its children. One
 * search starts from each scene root, the other from a given parent.
 */
#include "game/foundation/SceneObjectExtensions.h"

namespace {

void CollectTagged(std::string_view tag, const Transform& node, std::vector<Ref<GameObject>>& found) {
    if (node.GetObject().Tag() == tag) found.emplace_back(node.GetObject());
    // The walk goes on below a match, so tagged objects inside one another are all found.
    for (const Transform* child : node.Children()) CollectTagged(tag, *child, found);
}

}  // namespace

std::vector<Ref<GameObject>> SceneObjectExtensions::FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    for (const Transform* root : Scene::Roots()) CollectTagged(tag, *root, found);
    return found;
}

std::vector<Ref<GameObject>> SceneObjectExtensions::FindObjectsWithTag(std::string_view tag, GameObject& parent) {
    std::vector<Ref<GameObject>> found;
    CollectTagged(tag, parent.GetTransform(), found);
    return found;
}
