#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

namespace server {

// Minimal is for tests only.
enum class PasswordCost { Interactive, Minimal };

// The server's cryptography, usable from any thread.
class Secrets {
public:
    explicit Secrets(PasswordCost cost);

    // Passwords: salted Argon2id. The check of a password for an account under guessing takes a lane
    // of its own, so that guessing never holds up other accounts' logins.
    std::string HashPassword(std::string_view password);
    bool VerifyPassword(std::string_view password, const std::string& hash, bool guessedAt = false);

    // Tokens: 128 random bits in hexadecimal, too many to guess, so a fast hash protects them.
    std::string NewToken() const;
    std::string HashToken(std::string_view token) const;

private:
    std::mutex& NextLane();

    PasswordCost cost_;
    // A password hash takes 64 MiB, so a rush of logins queues in a few lanes.
    std::array<std::mutex, 4> lanes_;
    std::atomic<unsigned> nextLane_ = 0;
    std::mutex guessedLane_;
};

}  // namespace server
