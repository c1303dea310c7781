#include <signal.h>
#include <sys/stat.h>

#include <iostream>
#include <stdexcept>
#include <vector>

#include "server/GameApi.h"
#include "server/HttpServer.h"
#include "server/Options.h"
#include "server/SqliteStore.h"

namespace server {
namespace {

void Serve(Store& store, const Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    GameApi api(store, options.api);
    const HttpServer http(options.listen, api.Endpoints());
    std::cout << "listening on " << http.Url() << std::endl;

    const timespec second{.tv_sec = 1};
    while (sigtimedwait(&stopSignals, nullptr, &second) < 0) {
        if (!http.IsRunning()) throw std::runtime_error("stopped accepting connections");
    }
}

void Run(const Options& options) {
    if (options.help) {
        std::cout << kUsage;
        return;
    }
    // The database is for its owner's eyes only: a guest's name is all it takes to use that account.
    umask(S_IRWXG | S_IRWXO);
    SqliteStore store(options.database);
    if (const auto& code = options.newCode) {
        if (!store.AddCode(code->code, code->grant, code->uses))
            throw std::runtime_error("the code exists already");
    } else {
        Serve(store, options);
    }
}

}  // namespace
}  // namespace server

int main(int argc, char** argv) {
    try {
        server::Run(server::Options::Parse(std::vector<std::string>(argv + 1, argv + argc)));
        return 0;
    } catch (const std::invalid_argument& error) {
        std::cerr << "game-server: " << error.what() << '\n' << server::kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "game-server: " << error.what() << '\n';
        return 1;
    }
}
