/*
 * Starts a Java virtual machine inside the test and checks the bridge in both directions. Java
 * methods first call into native code, whose answers are caught from the log; then the game is
 * launched and stepped, and its calls to Java are read from a string that the Java class keeps.
 * The machine must exist before any of this and outlive the game.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "app/ScreenCatalogue.h"
#include "app/Shortcuts.h"
#include "core/Files.h"
#include "core/Host.h"
#include "core/Log.h"
#include "desktop/Folders.h"
#include "jni/Bridge.h"
#include "scene/Director.h"

// The runtime leaves nothing behind: without its performance data it writes nothing into /tmp, whatever
// TMPDIR says, and it is shut down at the end.
TEST(JavaBridge, CarriesCallsBothWays) {
    // The options take pointers to writable characters, so the strings are named variables that
    // last through the creation call.
    std::string classPath = "-Djava.class.path=" BRIDGE_JAR,
                libraryPath = "-Djava.library.path=" LIBRARY_FOLDER, noPerformanceData = "-XX:-UsePerfData";
    JavaVMOption options[] = {
        {classPath.data(), nullptr}, {libraryPath.data(), nullptr}, {noPerformanceData.data(), nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    // Ends the machine on an early return as well. Declared before the game, it is destroyed after
    // it.
    const struct ShutDown {
        JavaVM* vm;
        ~ShutDown() { vm->DestroyJavaVM(); }
    } shutDown{vm};
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account);
    EXPECT_FALSE(std::filesystem::exists(std::string("/tmp/hsperfdata_") + account->pw_name + '/' +
                                         std::to_string(getpid())));
    jclass bridge = env->FindClass("com/tovasdk/client/Bruma");
    ASSERT_TRUE(bridge);

    std::string logged;
    eng::setLogListener([&](std::string_view line) { logged.append(line).append(";"); });
    for (const char* method : {"load", "reportResults"}) {
        env->CallStaticVoidMethod(bridge, env->GetStaticMethodID(bridge, method, "()V"));
        // A pending Java exception must be noticed before the next JNI call is made.
        ASSERT_FALSE(env->ExceptionCheck()) << method;
    }
    // The listener refers to a local string, and the game's own log lines must not join the
    // expected text.
    eng::setLogListener({});
    EXPECT_EQ(logged,
              "sdk: free coins result 50;sdk: sns result 1;sdk: leaderboard result 2;sdk: server result "
              "ok;sdk: url result ;");

    const desktop::TemporaryFolder saves;
    // Both folders are set before the game starts, so its saves go into the temporary one.
    eng::files::setWritableFolder(saves.path());
    eng::files::setResourceRoot(desktop::resourceFolder());
    eng::Director& director = eng::Director::get();
    const std::unique_ptr<eng::Application> game(quorvatide_start(env, nullptr));
    ASSERT_TRUE(game->onLaunchFinished());
    director.step();
    director.input().pressBack();
    EXPECT_TRUE(shortcuts::openScreen(*ScreenCatalogue::find("uiPauseLayer"), [&] { director.step(); }));
    director.shutDown();

    const auto heard = static_cast<jstring>(
        env->GetStaticObjectField(bridge, env->GetStaticFieldID(bridge, "heard", "Ljava/lang/String;")));
    const char* text = env->GetStringUTFChars(heard, nullptr);
    // The exact match also shows that launching and stepping made no other recorded call. A failed
    // EXPECT continues, so the characters are still released below.
    EXPECT_STREQ(text, "onQuit() showFullAd(pause) ");
    env->ReleaseStringUTFChars(heard, text);
}
