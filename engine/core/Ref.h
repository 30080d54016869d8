#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace eng {

template <class T>
class WeakPtr;

/// Base of every shared object. The count lives in the object, so a raw pointer can always be turned back
/// into an owner. Main thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    int referenceCount() const { return m_references; }
    /// How many shared objects exist; leak checks compare it over time.
    static int liveObjects();

protected:
    Ref();
    virtual ~Ref();

private:
    template <class>
    friend class RefPtr;
    template <class>
    friend class WeakPtr;

    /// Outlives the object for as long as weak pointers watch it.
    struct Pulse {
        int holders;
        bool alive;
    };

    void acquire() { ++m_references; }
    void drop();
    Pulse* watch();
    static void unwatch(Pulse* pulse);

    int m_references = 0;
    Pulse* m_pulse = nullptr;
};

/// Shared owner of a Ref. As a member it needs only a forward declaration of T.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_object(object), m_ref(object) {
        if (m_ref) m_ref->acquire();
    }
    RefPtr(const RefPtr& other) : m_object(other.m_object), m_ref(other.m_ref) {
        if (m_ref) m_ref->acquire();
    }
    RefPtr(RefPtr&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_ref(std::exchange(other.m_ref, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) RefPtr(const RefPtr<U>& other)
        : RefPtr(other.get()) {}
    ~RefPtr() {
        if (m_ref) m_ref->drop();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_ref, other.m_ref);
        return *this;
    }
    void reset() { *this = nullptr; }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    /// A named owner lends its pointer. A temporary does not: the object might die with it.
    operator T*() const& { return m_object; }
    operator T*() const&& = delete;

private:
    T* m_object = nullptr;
    Ref* m_ref = nullptr;
};

/// Watches a Ref without keeping it; reads as null once the object is gone.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : m_object(object), m_pulse(object ? static_cast<Ref*>(object)->watch() : nullptr) {}
    template <class U>
    WeakPtr(const RefPtr<U>& owner) : WeakPtr(owner.get()) {}
    WeakPtr(const WeakPtr& other) : m_object(other.m_object), m_pulse(other.m_pulse) {
        if (m_pulse) ++m_pulse->holders;
    }
    ~WeakPtr() { Ref::unwatch(m_pulse); }

    WeakPtr& operator=(WeakPtr other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_pulse, other.m_pulse);
        return *this;
    }

    T* get() const { return m_pulse && m_pulse->alive ? m_object : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_object = nullptr;
    Ref::Pulse* m_pulse = nullptr;
};

/// The factory behind every create(). A class with a public `bool init(args...)` is default-constructed and
/// initialised, and null comes back when that fails; any other class takes the arguments in its constructor.
template <class T, class... Args>
RefPtr<T> make(Args&&... args) {
    if constexpr (requires(T & object) { object.init(std::forward<Args>(args)...); }) {
        RefPtr<T> object(new T);
        if (!object->init(std::forward<Args>(args)...)) return nullptr;
        return object;
    } else {
        return RefPtr<T>(new T(std::forward<Args>(args)...));
    }
}

/// Marks a call from the engine into the game. Whatever is handed to `keep` meanwhile lives until the
/// outermost scope ends, which lets a handler remove its own node and carry on.
class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

    /// Outside any scope the object is let go at once.
    static void keep(RefPtr<Ref> object);
};

}  // namespace eng
