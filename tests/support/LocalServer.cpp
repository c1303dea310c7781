/*
 * Runs the game server inside the test process on a fresh SQLite file. Parts declares its members
 * in the order they depend on each other, from folder and file through store and API to the HTTP
 * server, so the server is destroyed first and the folder last. The API takes its time from Now,
 * which SetTime can move during a test. The save getters read the store directly, without a
 * request.
 */
#include "tests/support/LocalServer.h"

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include "server/GameApi.h"
#include "server/HttpServer.h"
#include "server/SqliteStore.h"
#include "tests/support/FixedClock.h"

namespace {

using Clock = std::chrono::system_clock;

struct DatabaseFolder {
    DatabaseFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
    }
    ~DatabaseFolder() {
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "game-server-XXXXXX";
};

}  // namespace

struct LocalServer::Parts {
    explicit Parts(const LocalServerOptions& options) : options(options) {
        if (!options.realClock) stoppedAt = kTestMoment;
    }

    Clock::time_point Now() const {
        // Read once, so that the test and the returned value agree even if SetTime runs in
        // between. The epoch stands for "not stopped" and gives the real clock.
        const Clock::time_point time = stoppedAt;
        return time == Clock::time_point() ? Clock::now() : time;
    }

    server::ListenSettings Listening() const {
        // Port 0 lets the system choose a free port, so several servers can run side by side; Url
        // tells which one it is.
        server::ListenSettings settings{.port = 0};
        if (options.headTimeout.count() > 0) settings.headTimeout = options.headTimeout;
        return settings;
    }

    // Stays above api and http, whose initialisers read it.
    LocalServerOptions options;
    std::atomic<Clock::time_point> stoppedAt;
    DatabaseFolder folder;
    std::filesystem::path file = folder.path + "/server.sqlite";
    server::SqliteStore store{file};
    server::GameApi api{store,
                        {.passwordCost = options.realPasswordHashes ? server::PasswordCost::Interactive
                                                                    : server::PasswordCost::Minimal,
                         .clock = [this] { return Now(); }}};
    server::HttpServer http{Listening(), api.Endpoints()};
};

LocalServer::LocalServer(const LocalServerOptions& options) : parts_(std::make_unique<Parts>(options)) {}

LocalServer::~LocalServer() = default;

std::string LocalServer::Url() const {
    return parts_->http.Url();
}

void LocalServer::AddCode(const std::string& code, const std::string& grant, int uses) {
    // A repeated code throws, so a test cannot go on with the grant of an earlier one.
    if (!parts_->store.AddCode(code, grant, uses)) throw std::invalid_argument("the code exists: " + code);
}

void LocalServer::SetTime(std::chrono::sys_seconds time) {
    parts_->stoppedAt = time;
}

// Empty for an unknown account as well as for a hero without a save.
std::optional<std::string> LocalServer::HeroSaveOf(const std::string& account, int heroId) {
    const auto found = parts_->store.FindAccount(account);
    return found ? parts_->store.LoadHero(found->id, heroId) : std::nullopt;
}

std::optional<std::string> LocalServer::AccountSaveOf(const std::string& account) {
    const auto found = parts_->store.FindAccount(account);
    return found ? parts_->store.LoadProgress(found->id).save : std::nullopt;
}

std::filesystem::path LocalServer::DatabaseFile() const {
    return parts_->file;
}
