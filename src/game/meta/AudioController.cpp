/*
 * Plays sounds through one shared source, and does nothing without a controller or with either
 * sound switch off.
 */
#include "game/meta/AudioController.h"

#include "engine/assets/Assets.h"
#include "engine/visuals/AudioSource.h"
#include "game/data/GameConfig.h"
#include "game/data/PlayerData.h"

void AudioController::Play(AudioOwner owner) {
    const auto controller = InstanceIfAny();
    if (!controller || !GameConfig::SoundEnabled() || !PlayerData::Sound()) return;

    AudioSource& source = *controller->_setup.source;
    for (const ClipItem& item : controller->_setup.audioClips) {
        // The loop goes on after a match, so if several clips share an owner, each is started in
        // turn.
        if (item.owner != owner) continue;
        source.SetClip(item.clip);
        source.EditSettings() = item.settings;
        source.Play();
    }
}

void AudioController::PlayEffect(std::string_view sound, float pitch) {
    const auto controller = InstanceIfAny();
    if (!controller || !GameConfig::SoundEnabled() || !PlayerData::Sound()) return;

    AudioSource& source = *controller->_setup.source;
    // Replaces the settings as a whole, so nothing remains of those that Play set for its last
    // clip.
    source.EditSettings() = {.pitch = pitch};
    source.PlayOneShot(Assets::GetSound(sound));
}
