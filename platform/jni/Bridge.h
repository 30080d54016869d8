#pragma once

#include <jni.h>

namespace eng {
class Application;
}

/// What the library exports to the app's Java part. Loading it into a JVM also routes the game's host calls
/// ("showFullAd", "onQuit") to static methods of com.tovasdk.client.Bruma.
extern "C" {

/// The start hook. The caller owns the application and destroys it to shut the game down.
JNIEXPORT eng::Application* quorvatide_start(JNIEnv* env, jobject activity);

// Results from the publisher's SDK.
JNIEXPORT void JNICALL Java_com_tovasdk_client_Bruma_rr(JNIEnv* env, jclass, jint freeCoins);
JNIEXPORT void JNICALL Java_com_tovasdk_client_Bruma_sns(JNIEnv* env, jclass, jint result);
JNIEXPORT void JNICALL Java_com_tovasdk_client_Bruma_lb(JNIEnv* env, jclass, jint result);
JNIEXPORT void JNICALL Java_com_tovasdk_client_Bruma_sr(JNIEnv* env, jclass, jstring result);
JNIEXPORT void JNICALL Java_com_tovasdk_client_Bruma_url(JNIEnv* env, jclass, jstring result);
}
