/*
 * Logs each call and passes it to the one bridge, if set; a null argument is logged as empty text.
 */
#include "core/Host.h"

#include "core/Log.h"

namespace eng::host {
namespace {

Bridge g_bridge;

}  // namespace

void setBridge(Bridge bridge) {
    g_bridge = std::move(bridge);
}

void call(const std::string& method, const char* argument) {
    log("host: %s(%s)", method.c_str(), argument ? argument : "");
    if (g_bridge) g_bridge(method, argument);
}

}  // namespace eng::host
