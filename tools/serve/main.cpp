/*
 * Runs the game-master service over HTTP until SIGINT or SIGTERM arrives. The command line fills
 * ServeOptions, from which Serve builds the store, the service and the server in turn. Requests go
 * to the service through the server's handler, while the main thread only waits for a signal.
 */
#include <fmt/format.h>

#include <malloc.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <random>

#include "backend/storage/SqlitePreferences.h"
#include "engine/platform/SystemClock.h"
#include "local/service/GameMasterService.h"
#include "local/service/ServiceHttpServer.h"

namespace {

// The values here are the defaults, and the help text shows those of the first three.
struct ServeOptions {
    std::string host = "127.0.0.1";
    int port = 8470;
    std::string dataDir = ".";
    std::string settingsFile;
};

/// Threads inherit the mask, so this comes before any is started.
sigset_t HoldBackStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const ServeOptions& options) {
    // Else each of the server's many threads keeps a heap of its own, as large as the largest request it has read.
    mallopt(M_ARENA_MAX, 2);
    const sigset_t stopSignals = HoldBackStopSignals();
    const std::string settings = GameMasterService::ReadSettings(options.settingsFile);
    const SystemClock clock;
    SqlitePreferences store(std::filesystem::path(options.dataDir) / "service.sqlite");
    std::random_device entropy;
    // The seed joins two 32-bit draws into 64 bits.
    GameMasterService service({.store = store,
                               .clock = clock,
                               .account = GameMasterAccount::FromEnvironment(),
                               .settings = settings,
                               .seed = std::uint64_t{entropy()} << 32 | entropy()});
    // The handler refers to `service`, so the server is declared after it and is destroyed before
    // it.
    const ServiceHttpServer server({.handle = [&](const ServiceRequest& request) { return service.Handle(request); },
                                    .host = options.host,
                                    .port = options.port});

    fmt::print("Listening on {}\n", server.Url());
    // Output to a pipe is buffered, and the line would otherwise sit there for as long as the wait
    // below lasts.
    std::fflush(stdout);
    int signal = 0;
    // Works only on signals that are already blocked. Returning, rather than dying by the signal,
    // lets the destructors run.
    sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    ServeOptions options;
    CLI::App app("The local game-master service on HTTP, for the game's --service-url. Stop it with Ctrl+C.");
    app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "Port; 0 is any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "Where service.sqlite lives")->capture_default_str();
    app.add_option("--settings", options.settingsFile, "A JSON object to hand out as remote settings");
    // Returns from main by itself after --help or a bad option.
    CLI11_PARSE(app, argc, argv);

    try {
        Serve(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "serve: {}\n", error.what());
        return 1;
    }
}
