/*
 * Keeps one callback for each kind of result in an array indexed by the enum; setting another
 * replaces it, and an empty one switches it off.
 */
#include "app/SdkResults.h"

#include "core/Log.h"
#include "extension/utils/GameResetStep.h"
#include "state/GameTypes.h"

namespace sdk {
namespace {

// In the order of Result; a kind added without a name would hand the log a null pointer.
constexpr const char* kNames[toInt(Result::Count)] = {"free coins", "sns", "leaderboard", "server", "url"};

std::function<void(const eng::Value&)> g_callbacks[toInt(Result::Count)];
const GameResetStep forget([] {
    for (auto& callback : g_callbacks) callback = {};
});

}  // namespace

void setCallback(Result kind, std::function<void(const eng::Value&)> callback) {
    g_callbacks[toInt(kind)] = std::move(callback);
}

void deliver(Result kind, const eng::Value& result) {
    eng::log("sdk: %s result %s", kNames[toInt(kind)], result.asString().c_str());
    if (const auto& callback = g_callbacks[toInt(kind)]) callback(result);
}

}  // namespace sdk
