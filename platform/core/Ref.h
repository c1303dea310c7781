#pragma once

#include <memory>

#include "platform/core/ContentError.h"

// Base of everything a Ref can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    std::weak_ptr<void> Lifeline() const { return life_; }

protected:
    ~Referable() = default;

private:
    std::shared_ptr<void> life_ = std::make_shared<char>();
};

// A weak handle to an object or component: null once that is gone. Anything kept from one frame
// to the next is a Ref; raw pointers are only good until the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = target->Lifeline();
    }

    T* Get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return Get(); }

    // Following a null handle throws ContentError instead of crashing.
    T& operator*() const {
        if (life_.expired()) throw ContentError("an object in use is missing or already destroyed");
        return *target_;
    }
    T* operator->() const { return &**this; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};
