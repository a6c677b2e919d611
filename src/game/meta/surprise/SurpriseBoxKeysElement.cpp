/*
 * Counts the unspent keys and mirrors the count in the row, where each place shows either a key or
 * its empty outline.
 */
#include "game/meta/surprise/SurpriseBoxKeysElement.h"

#include "engine/scene/GameObject.h"
#include "sdk/runtime/ZorbLog.h"

void SurpriseBoxKeysElement::Reset() {
    _activeKeyCount = kKeyCount;
    ShowKeys();
    GetObject().SetActive(true);
}

void SurpriseBoxKeysElement::Hide() {
    GetObject().SetActive(false);
}

void SurpriseBoxKeysElement::UseKey() {
    constexpr ZorbLog kLog{"SurpriseBoxKeysElement", DebugLevels::Debug};
    if (_activeKeyCount < 1) return kLog.Error("Cannot update key UI!");
    --_activeKeyCount;
    ShowKeys();
}

void SurpriseBoxKeysElement::ShowKeys() {
    // With 2 of 3 keys left, places 0 and 1 show keys and place 2 is empty.
    for (int index = 0; index < std::ssize(_setup.keys); ++index) {
        _setup.keys[index]->SetActive(index < _activeKeyCount);
        _setup.emptyKeys[index]->SetActive(index >= _activeKeyCount);
    }
}
