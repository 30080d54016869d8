#pragma once

// Reports and requests for the host app. This build's host takes none of them, so they do nothing.
class JniMethods {
public:
    static void sendMobUse(const char* /*item*/, int /*count*/, double /*amount*/) {}
    static void sendMobBuy(const char* /*item*/, int /*count*/, double /*price*/) {}
    static void sendMobFinishLevel(int /*difficulty*/, int /*chapter*/, int /*level*/) {}
    static void doHostAction(int /*action*/) {}
    static void showProgressDialog_Circle() {}
    static void closeProgressDialog_Circle() {}
};
