#pragma once

class AudioOutput;
class Clock;
class Device;
class Display;
class HttpClient;
class Preferences;

/// All that a run knows of the outside. Whoever makes the run owns these and keeps them alive beyond it.
struct Platform {
    Clock& clock;
    Preferences& preferences;
    HttpClient& http;
    Device& device;
    Display& display;
    AudioOutput& audio;

    static const Platform& Current();
};
