#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <utility>
#include <vector>

namespace json {

// The members of a JSON object, in insertion order, which can be watched: while a watch is on,
// the map notes which of its members were reached through a call that gives write access to
// them. A member reached by key (find, at, [], emplace) is noted alone; any other such call, and
// any call that adds or removes members, notes them all. So a member that is not noted was not
// changed, provided that nothing kept a reference into the map from before the watch began. Reads
// through a const map note nothing.
template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class WatchedMap : public nlohmann::ordered_map<Key, T, IgnoredLess, Allocator> {
    using Base = nlohmann::ordered_map<Key, T, IgnoredLess, Allocator>;

public:
    using typename Base::const_iterator;
    using typename Base::iterator;
    using typename Base::size_type;
    using typename Base::value_type;

    // What a watch noted: the members reached, or all of them.
    struct Notes {
        uint64_t watch = 0;
        bool all = false;
        std::vector<bool> reached;
        bool Reached(size_t index) const { return all || index >= reached.size() || reached[index]; }
    };

    using Base::Base;
    WatchedMap() = default;
    // A copy or a moved map is not watched, whatever its source was.
    WatchedMap(const WatchedMap& other) : Base(other) {}
    WatchedMap(WatchedMap&& other) noexcept : Base(std::move(other)) {}
    ~WatchedMap() = default;
    WatchedMap& operator=(const WatchedMap& other) {
        NoteAll();
        Base::operator=(other);
        return *this;
    }
    WatchedMap& operator=(WatchedMap&& other) noexcept {
        NoteAll();
        Base::operator=(std::move(other));
        return *this;
    }

    // Begins a watch, forgetting an earlier one, and returns its number, unique in the process.
    uint64_t Watch() {
        static uint64_t lastWatch = 0;
        if (!notes_) notes_ = std::make_unique<Notes>();
        notes_->watch = ++lastWatch;
        notes_->all = false;
        notes_->reached.assign(Base::size(), false);
        return notes_->watch;
    }
    // The notes of watch `watch` when it is this map's latest, else null; the watch ends.
    std::unique_ptr<Notes> EndWatch(uint64_t watch) {
        if (!notes_ || notes_->watch != watch) return nullptr;
        return std::move(notes_);
    }

    // Reached by key: the member alone, or all when one was added.
    template <class... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        auto result = Base::emplace(std::forward<Args>(args)...);
        Note(result.first, result.second);
        return result;
    }
    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    template <class K>
    const T& operator[](K&& key) const {
        return Base::operator[](std::forward<K>(key));
    }
    template <class K>
    T& at(K&& key) {
        T& value = Base::at(std::forward<K>(key));
        NoteValue(value);
        return value;
    }
    template <class K>
    const T& at(K&& key) const {
        return Base::at(std::forward<K>(key));
    }
    template <class K>
    iterator find(K&& key) {
        const iterator found = Base::find(std::forward<K>(key));
        Note(found, false);
        return found;
    }
    template <class K>
    const_iterator find(K&& key) const {
        return Base::find(std::forward<K>(key));
    }

    // Reached as a whole.
    iterator begin() { return NoteAll(), Base::begin(); }
    iterator end() { return NoteAll(), Base::end(); }
    auto rbegin() { return NoteAll(), Base::rbegin(); }
    auto rend() { return NoteAll(), Base::rend(); }
    value_type& front() { return NoteAll(), Base::front(); }
    value_type& back() { return NoteAll(), Base::back(); }
    value_type* data() { return NoteAll(), Base::data(); }
    const_iterator begin() const { return Base::begin(); }
    const_iterator end() const { return Base::end(); }
    auto rbegin() const { return Base::rbegin(); }
    auto rend() const { return Base::rend(); }
    const value_type& front() const { return Base::front(); }
    const value_type& back() const { return Base::back(); }
    const value_type* data() const { return Base::data(); }
    template <class... Args>
    auto insert(Args&&... args) {
        NoteAll();
        return Base::insert(std::forward<Args>(args)...);
    }
    template <class... Args>
    auto erase(Args&&... args) {
        NoteAll();
        return Base::erase(std::forward<Args>(args)...);
    }
    template <class... Args>
    void emplace_back(Args&&... args) {
        NoteAll();
        Base::emplace_back(std::forward<Args>(args)...);
    }
    template <class V>
    void push_back(V&& value) {
        NoteAll();
        Base::push_back(std::forward<V>(value));
    }
    template <class... Args>
    void assign(Args&&... args) {
        NoteAll();
        Base::assign(std::forward<Args>(args)...);
    }
    template <class... Args>
    void resize(Args&&... args) {
        NoteAll();
        Base::resize(std::forward<Args>(args)...);
    }
    void pop_back() {
        NoteAll();
        Base::pop_back();
    }
    void clear() noexcept {
        NoteAll();
        Base::clear();
    }
    void swap(WatchedMap& other) noexcept {
        NoteAll();
        other.NoteAll();
        Base::swap(other);
    }

private:
    void NoteAll() noexcept {
        if (notes_) notes_->all = true;
    }
    void Note(const_iterator member, bool added) {
        if (!notes_) return;
        if (added) return NoteAll();
        const auto index = static_cast<size_t>(member - Base::cbegin());
        if (index < notes_->reached.size()) notes_->reached[index] = true;
    }
    void NoteValue(const T& value) {
        if (!notes_) return;
        for (auto member = Base::cbegin(); member != Base::cend(); ++member) {
            if (&member->second == &value) return Note(member, false);
        }
        NoteAll();
    }

    // Only while a watch is on, or after one that nobody ended.
    std::unique_ptr<Notes> notes_;
};

}  // namespace json
