#pragma once

#include <functional>

#include "engine/scene/Scene.h"
#include "game/data/PropData.h"

class PropBehaviour;

/// Fills an inactive root with the toy of a definition.
using PropBuilder = std::function<PropBehaviour&(GameObject& root, const PropData& data)>;

/// Makes the scene objects of one prop definition. Cheap to copy; it lasts as long as the catalogue.
class PropTemplate {
public:
    PropTemplate(const PropData& data, const PropBuilder& build) : _data(&data), _build(&build) {}

    const PropData& Data() const { return *_data; }
    PropBehaviour& Instantiate(const Placement& placement = {}) const;

    /// One template serves a kind of prop in both layouts.
    bool operator==(const PropTemplate& other) const { return _data->Name() == other._data->Name(); }

private:
    const PropData* _data;
    const PropBuilder* _build;
};
