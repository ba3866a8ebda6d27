/*
 * Keeps an object's count in step with the references to it: construction from a pointer or a copy
 * adds one, destruction removes one, and a move hands the pointer over without touching the count.
 */
#pragma once
// A counted reference to an object with addRef and removeRef (IThreadFn).

#include <utility>

template <class T>
class IReference {
public:
    IReference() = default;
    IReference(T* object) : object_(object)
    {
        if (object_)
            object_->addRef();
    }
    IReference(const IReference& other) : IReference(other.object_) {}
    IReference(IReference&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~IReference()
    {
        if (object_)
            object_->removeRef();
    }

    // Taking other by value serves both copy and move assignment. After the swap, other holds the
    // old object and releases it on return, so the new object is counted before the old one is let
    // go, even in self-assignment.
    IReference& operator=(IReference other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    T* valueAddress() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};
