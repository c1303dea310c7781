/*
 * Hashes and checks passwords and makes random tokens with libsodium, which the constructor
 * initialises. Password work holds a mutex for its whole run, which bounds how many memory-heavy
 * hashes run at once; token work takes no lock.
 */
#include "server/Secrets.h"

#include <sodium.h>

#include <span>
#include <stdexcept>

namespace server {
namespace {

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text(bytes.size() * 2, '\0');
    // The function also writes a terminating zero, which lands on the string's own terminator,
    // hence the extra one.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

}  // namespace

Secrets::Secrets(PasswordCost cost) : cost_(cost) {
    if (sodium_init() < 0) throw std::runtime_error("cannot initialise libsodium");
}

std::string Secrets::HashPassword(std::string_view password) {
    const bool minimal = cost_ == PasswordCost::Minimal;
    const auto passes = minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char hash[crypto_pwhash_STRBYTES];
    const std::scoped_lock lock(NextLane());
    if (crypto_pwhash_str(hash, password.data(), password.size(), passes, memory) != 0) {
        throw std::runtime_error("out of memory for a password hash");
    }
    return hash;
}

bool Secrets::VerifyPassword(std::string_view password, const std::string& hash, bool guessedAt) {
    const std::scoped_lock lock(guessedAt ? guessedLane_ : NextLane());
    // The stored string carries its own salt and cost, so hashes made under another cost_ still
    // verify.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Secrets::NewToken() const {
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    return Hex(bytes);
}

std::string Secrets::HashToken(std::string_view token) const {
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return Hex(hash);
}

std::mutex& Secrets::NextLane() {
    // Lanes are handed out in turn, busy or not. The counter may wrap, since 4 divides its range
    // evenly.
    return lanes_[nextLane_++ % lanes_.size()];
}

}  // namespace server
