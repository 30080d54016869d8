#pragma once

#include <utility>

#include "core/Log.h"

/// A function that a lower layer calls and a higher one provides: the lower layer declares the hook, app
/// fills it at launch (app/LayerHooks.cpp), and a call before that stops the game with the hook's name, so a
/// fill that was forgotten cannot pass for a call that did nothing.
///     inline Hook<void(eng::Node& screen)> openThing{"things::openThing"};
template <class Signature>
class Hook;

template <class Result, class... Args>
class Hook<Result(Args...)> {
public:
    using Function = Result (*)(Args...);

    explicit constexpr Hook(const char* name) : m_name(name) {}
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    /// Null empties it again.
    void fill(Function function) { m_function = function; }
    bool filled() const { return m_function != nullptr; }
    const char* name() const { return m_name; }

    Result operator()(Args... args) const {
        if (!m_function) eng::fatal("%s was called before the game filled it at launch", m_name);
        return m_function(std::forward<Args>(args)...);
    }

private:
    const char* m_name;
    Function m_function = nullptr;
};
