/*
 * Keeps the list of open connections behind one mutex and runs request handlers on two thread
 * pools apart from the threads that do the I/O. A connection registers with Enter and unregisters
 * with Leave; the counts between them decide HasRoom, the room callback and AwaitAllClosed. The
 * destructor joins the pools.
 */
#include "server/HttpSite.h"

#include <boost/asio/post.hpp>

namespace server {
namespace {

// Handlers wait for the database's one writer: more workers would only wait longer, and in an order
// less fair than that of the queue before them.
constexpr std::size_t kWorkers = 8;
// Password hashes take lanes of their own, a few at a time.
constexpr std::size_t kHashers = 8;

}  // namespace

HttpSite::HttpSite(std::chrono::milliseconds headTimeout, const std::vector<Endpoint>& endpoints,
                   std::size_t maxSessions)
    : headTimeout_(headTimeout), maxSessions_(maxSessions), workers_(kWorkers), hashers_(kHashers) {
    for (const Endpoint& endpoint : endpoints) endpoints_.emplace(endpoint.path, endpoint);
}

HttpSite::~HttpSite() {
    JoinWorkers();
}

// The map is filled only in the constructor, so the returned pointer stays valid as long as the
// site, even inside a queued task.
const Endpoint* HttpSite::Find(std::string_view path) const {
    const auto found = endpoints_.find(std::string(path));
    return found == endpoints_.end() ? nullptr : &found->second;
}

void HttpSite::Work(const Endpoint& endpoint, std::function<void()> task) {
    boost::asio::post(endpoint.hashesPassword ? hashers_ : workers_, [this, task = std::move(task)] {
        // Tested when the task's turn comes, not when it is queued.
        if (!dropping_) task();
    });
}

bool HttpSite::HasRoom() const {
    const std::scoped_lock lock(mutex_);
    return sessions_.size() < maxSessions_;
}

std::uint64_t HttpSite::Enter(std::weak_ptr<Session> session) {
    const std::scoped_lock lock(mutex_);
    sessions_.emplace(nextKey_, std::move(session));
    // Stays set until a Leave clears it: with a maximum of 2, the second Enter sets it and the
    // next Leave calls back once.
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
    // Called with the mutex released, since the callback may ask HasRoom, which locks it again.
    if (onRoom) onRoom();
}

void HttpSite::OnRoom(std::function<void()> call) {
    const std::scoped_lock lock(mutex_);
    onRoom_ = std::move(call);
}

void HttpSite::StopAll() {
    // Outlives the lock below: dropping a last reference here destroys a session, whose destructor
    // calls Leave and needs the mutex.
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
    // Must come before the joins, which also wait for queued tasks.
    dropping_ = true;
    workers_.join();
    hashers_.join();
}

}  // namespace server
