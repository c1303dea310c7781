#include "server/HttpSite.h"

#include <boost/asio/post.hpp>

namespace server {
namespace {

// Handlers block on the database and on password hashes, which have their own locks and lanes; more
// workers than that only wait longer for them.
constexpr std::size_t kWorkers = 128;

}  // namespace

HttpSite::HttpSite(std::chrono::milliseconds headTimeout, const std::vector<Endpoint>& endpoints,
                   std::size_t maxSessions)
    : headTimeout_(headTimeout), maxSessions_(maxSessions), workers_(kWorkers) {
    for (const Endpoint& endpoint : endpoints) endpoints_.emplace(endpoint.path, endpoint);
}

HttpSite::~HttpSite() {
    JoinWorkers();
}

const Endpoint* HttpSite::Find(std::string_view path) const {
    const auto found = endpoints_.find(std::string(path));
    return found == endpoints_.end() ? nullptr : &found->second;
}

void HttpSite::Work(std::function<void()> task) {
    boost::asio::post(workers_, std::move(task));
}

bool HttpSite::HasRoom() const {
    const std::scoped_lock lock(mutex_);
    return sessions_.size() < maxSessions_;
}

std::uint64_t HttpSite::Enter(std::weak_ptr<Session> session) {
    const std::scoped_lock lock(mutex_);
    sessions_.emplace(nextKey_, std::move(session));
    wasFull_ = wasFull_ || sessions_.size() >= maxSessions_;
    return nextKey_++;
}

void HttpSite::Leave(std::uint64_t key) {
    std::function<void()> onRoom;
    {
        const std::scoped_lock lock(mutex_);
        sessions_.erase(key);
        if (sessions_.empty()) allClosed_.notify_all();
        if (wasFull_ && !stopping_) {
            wasFull_ = false;
            onRoom = onRoom_;
        }
    }
    if (onRoom) onRoom();
}

void HttpSite::OnRoom(std::function<void()> call) {
    const std::scoped_lock lock(mutex_);
    onRoom_ = std::move(call);
}

void HttpSite::StopAll() {
    std::vector<std::shared_ptr<Session>> open;
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        for (const auto& [key, session] : sessions_) {
            if (auto alive = session.lock()) open.push_back(std::move(alive));
        }
    }
    for (const auto& session : open) session->Stop();
}

bool HttpSite::IsStopping() const {
    const std::scoped_lock lock(mutex_);
    return stopping_;
}

bool HttpSite::AwaitAllClosed(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return allClosed_.wait_until(lock, deadline, [this] { return sessions_.empty(); });
}

void HttpSite::JoinWorkers() {
    workers_.join();
}

}  // namespace server
