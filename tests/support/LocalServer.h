#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct LocalServerOptions {
    bool realPasswordHashes = false;          // for tests that time logins; else the cheapest hashes
    std::chrono::milliseconds headTimeout{};  // how long a request head may take; 0 for the server's own
    bool realClock = false;                   // else the clock stands at kTestMoment until SetTime moves it
};

// The real game server inside this process, on a free loopback port with a temporary database.
class LocalServer {
public:
    explicit LocalServer(const LocalServerOptions& options = {});
    ~LocalServer();

    // "http://127.0.0.1:PORT"
    std::string Url() const;

    // Arranging. SetTime stops the clock at the given moment.
    void AddCode(const std::string& code, const std::string& grant, int uses);
    void SetTime(std::chrono::sys_seconds time);

    // What the server has stored, exactly as it was uploaded.
    std::optional<std::string> HeroSaveOf(const std::string& account, int heroId);
    std::optional<std::string> AccountSaveOf(const std::string& account);
    std::filesystem::path DatabaseFile() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
