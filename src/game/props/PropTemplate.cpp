/*
 * Runs the stored builder inside Scene::Instantiate, which must call it before returning, since
 * the result is taken from there.
 */
#include "game/props/PropTemplate.h"

PropBehaviour& PropTemplate::Instantiate(const Placement& placement) const {
    PropBehaviour* prop = nullptr;
    const Template build = [&](GameObject& root) { prop = &(*_build)(root, *_data); };
    Scene::Instantiate(_data->NameText(), build, placement);
    return *prop;
}
