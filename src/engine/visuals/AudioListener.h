#pragma once

/// The loudness of the whole game.
class AudioListener {
public:
    /// 0..1.
    static float Volume();
    static void SetVolume(float volume);
    static bool IsMuted();
    static void SetMuted(bool muted);

private:
    void Apply() const;

    float _volume = 1;
    bool _muted = false;
};
