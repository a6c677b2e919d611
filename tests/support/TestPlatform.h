#pragma once

#include <functional>
#include <vector>

#include "engine/platform/AudioOutput.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

/// Answers requests from a script, in the frame after they were sent.
class FakeHttpClient : public HttpClient {
public:
    void Send(HttpRequest request, Callback callback) override;
    void Poll() override;

    /// Gives nothing to keep a request waiting; it is asked again each frame.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> respond = [](const HttpRequest&) {
        return HttpResponse{.error = "Nobody is listening"};
    };
    std::vector<HttpRequest> requests;  ///< Everything sent so far.

private:
    std::vector<std::pair<HttpRequest, Callback>> _pending;
};

class FakeDevice : public Device {
public:
    DevicePlatform GetPlatform() const override { return platform; }
    std::string SecureDeviceId() const override { return "test-device"; }
    std::optional<std::string> AdvertisingId() const override { return advertisingId; }
    bool IsNetworkReachable() const override { return online; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Ping(const std::string&, std::function<void(int)> answer) override {
        if (pingMilliseconds) answer(online ? *pingMilliseconds : -1);
    }

    DevicePlatform platform = DevicePlatform::Android;
    bool online = true;
    std::optional<int> pingMilliseconds = 0;  ///< Without a value, a ping is never answered.
    std::optional<std::string> advertisingId;
    std::vector<std::string> openedUrls;
};

/// A store that remembers what was last committed, so that a test can lose the rest as a killed game does.
class KillablePreferences : public Preferences {
public:
    /// Back to the last commit.
    void LoseUncommitted() { Load(_committed); }

    bool refusesWrites = false;  ///< As a full disk, or another program holding the save's lock, would.

private:
    bool Write(const std::set<std::string>& /*changedKeys*/) override {
        if (refusesWrites) return false;
        _committed = All();
        return true;
    }

    Values _committed;
};

/// An outside world that a test controls. It outlives a run, so the next one starts over the same save.
struct TestPlatform {
    SimulatedClock clock;
    KillablePreferences preferences;
    FakeHttpClient http;
    FakeDevice device;
    Display display;
    AudioOutput audio;

    Platform View() { return {clock, preferences, http, device, display, audio}; }
};
