#pragma once

#include <functional>

#include "core/Value.h"

/// Results that the publisher's SDK reports through the Java bridge. The game itself listens to none.
namespace sdk {

enum class Result { FreeCoins, Social, Leaderboard, Server, Url, Count };

void setCallback(Result kind, std::function<void(const eng::Value&)> callback);
/// Logs the result and hands it to its callback, if there is one.
void deliver(Result kind, const eng::Value& result);

}  // namespace sdk
