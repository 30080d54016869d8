/*
 * Carries calls both ways between the game and one Java class. JNI_OnLoad looks the class up,
 * keeps it with the JVM in two globals and registers callJava as the engine's bridge; from then on
 * host calls run static Java methods by name. In the other direction the exported functions hand
 * results to sdk::deliver, with Java strings first copied into std::string. callJava reads both
 * globals unchecked, so they are set before it is registered.
 */
#include "jni/Bridge.h"

#include "app/GameApp.h"
#include "app/SdkResults.h"
#include "core/Log.h"

namespace {

constexpr const char* kBridgeClass = "com/tovasdk/client/Bruma";

JavaVM* g_vm = nullptr;
/// Looked up at load time, when the app's own class loader is in reach.
jclass g_bridge = nullptr;

std::string textOf(JNIEnv* env, jstring text) {
    const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    // A null string and a failed conversion both end as an empty string.
    if (!characters) return {};
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

void callJava(const std::string& method, const char* argument) {
    JNIEnv* env = nullptr;
    // Attaching a thread that is already attached just yields its env, so each call can do it. A
    // daemon thread does not hold up the JVM's shutdown.
    if (g_vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        return eng::logError("%s.%s: the thread cannot be attached to the JVM", kBridgeClass, method.c_str());
    }
    if (jmethodID id =
            env->GetStaticMethodID(g_bridge, method.c_str(), argument ? "(Ljava/lang/String;)V" : "()V")) {
        jstring text = argument ? env->NewStringUTF(argument) : nullptr;
        env->CallStaticVoidMethod(g_bridge, id, text);
        // A thread attached from native code has no Java frame whose return would free its local
        // references, so they would pile up.
        env->DeleteLocalRef(text);
    }
    // A failed method lookup also leaves an exception pending, so this one check covers a missing
    // method and a throwing one.
    if (!env->ExceptionCheck()) return;
    env->ExceptionClear();
    eng::logError("%s.%s is missing or has thrown", kBridgeClass, method.c_str());
}

}  // namespace

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    if (jclass bridge = env->FindClass(kBridgeClass)) {
        g_vm = vm;
        // The reference from FindClass dies when JNI_OnLoad returns, while callJava needs the
        // class later and on other threads.
        g_bridge = static_cast<jclass>(env->NewGlobalRef(bridge));
        eng::host::setBridge(callJava);
    } else {
        // The failed lookup left an exception pending, which must not outlive this function, as
        // loading still succeeds.
        env->ExceptionClear();
        eng::logError("%s: the class is missing, so there are no ads and no quitting", kBridgeClass);
    }
    return JNI_VERSION_1_6;
}

eng::Application* quorvatide_start(JNIEnv*, jobject) {
    return createApplication().release();
}

void Java_com_tovasdk_client_Bruma_rr(JNIEnv*, jclass, jint freeCoins) {
    sdk::deliver(sdk::Result::FreeCoins, freeCoins);
}

void Java_com_tovasdk_client_Bruma_sns(JNIEnv*, jclass, jint result) {
    sdk::deliver(sdk::Result::Social, result);
}

void Java_com_tovasdk_client_Bruma_lb(JNIEnv*, jclass, jint result) {
    sdk::deliver(sdk::Result::Leaderboard, result);
}

void Java_com_tovasdk_client_Bruma_sr(JNIEnv* env, jclass, jstring result) {
    sdk::deliver(sdk::Result::Server, textOf(env, result));
}

void Java_com_tovasdk_client_Bruma_url(JNIEnv* env, jclass, jstring result) {
    sdk::deliver(sdk::Result::Url, textOf(env, result));
}
