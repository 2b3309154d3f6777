/*
 * Checks the bridge that calls static Java methods, first without a virtual machine and then,
 * where the build names a JVM library and has the JNI header, against a real one. The second test
 * compiles a small Java class, loads the JVM at run time, hands it to the bridge and compares the
 * return values, the trace and the class's own call counter. Under AddressSanitizer a skipped test
 * of the same name takes its place.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TraceCapture.h"
#include "engine/JavaBridge.h"

#if defined(WENDLOW_JVM_LIBRARY) && __has_include(<jni.h>)
#include <dlfcn.h>
#include <jni.h>
// Needs both the library path and the header, so that the file still builds on a machine without
// Java.
#define WENDLOW_TEST_JVM 1
#endif

using namespace engine;

namespace {

TEST(JavaBridge, WithoutAVirtualMachineEveryCallIsSkippedAndTraced) {
    JavaBridge::setVM(nullptr);
    testing_support::TraceCapture trace;
    EXPECT_FALSE(JavaBridge::callStaticObject("com/brackvale/wendlow/Wendlow", "getInstance",
                                              "()Lcom/brackvale/wendlow/Wendlow;"));
    EXPECT_FALSE(JavaBridge::callStaticVoid("com/brackvale/wendlow/Wendlow", "quit", "()V"));
    // The first two literals join into one string, so the list holds two lines, one for each call.
    std::vector<std::string> expected = {
        "java: call com/brackvale/wendlow/Wendlow.getInstance "
        "()Lcom/brackvale/wendlow/Wendlow; skipped",
        "java: call com/brackvale/wendlow/Wendlow.quit ()V skipped"};
    EXPECT_EQ(trace.lines("java"), expected);
}

#if defined(__SANITIZE_ADDRESS__)
#define WENDLOW_UNDER_ASAN 1
#endif

#if defined(WENDLOW_TEST_JVM) && defined(WENDLOW_UNDER_ASAN)

TEST(JavaBridge, CallsRealStaticMethodsAndSkipsWhatIsMissing) {
    GTEST_SKIP() << "the JVM's own signal handling does not run under AddressSanitizer";
}

#elif defined(WENDLOW_TEST_JVM)

// Each method raises calls before doing anything else, so boom is counted although it throws.
constexpr const char* kJavaSource = R"(package bridgetest;
public class Host {
    public static int calls = 0;
    public static Host getInstance() { ++calls; return new Host(); }
    public static void ping() { ++calls; }
    public static void boom() { ++calls; throw new IllegalStateException("boom"); }
}
)";

namespace fs = std::filesystem;

// The process id keeps runs side by side apart, and the clean-up at the end of the test computes
// the same path again.
fs::path classDir() {
    return fs::temp_directory_path() / ("wendlow-jvm-" + std::to_string(getpid()));
}

// Compiles the host stand-in and starts a JVM with it on the class path (once per process).
JavaVM* startVm(std::string& problem) {
    fs::path dir = classDir();
    fs::create_directories(dir / "bridgetest");
    std::ofstream(dir / "bridgetest" / "Host.java") << kJavaSource;
    // With -d the class lands in bridgetest/Host.class below dir, which is where the class path
    // given to the JVM looks for it.
    std::string compile = "javac -d \"" + dir.string() + "\" \"" +
                          (dir / "bridgetest" / "Host.java").string() + "\" 2>&1";
    if (std::system(compile.c_str()) != 0) {
        problem = "javac failed";
        return nullptr;
    }
    // Loading at run time spares the test program a link dependency on the JVM. The handle is not
    // closed, as the VM goes on running from that library.
    void* library = dlopen(WENDLOW_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    auto create = library ? reinterpret_cast<jint (*)(JavaVM**, void**, void*)>(
                                dlsym(library, "JNI_CreateJavaVM"))
                          : nullptr;
    if (!create) {
        problem = "no libjvm";
        return nullptr;
    }
    std::string classPath = "-Djava.class.path=" + dir.string();
    // The options point into classPath, which must therefore live until create returns. With -Xrs
    // the JVM uses fewer operating system signals and leaves them to the test process.
    JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (create(&vm, &env, &args) != JNI_OK) problem = "JNI_CreateJavaVM failed";
    return vm;
}

int hostCalls(JavaVM* vm) {
    JNIEnv* env = nullptr;
    // GetEnv yields an environment only on a thread attached to the VM; this runs on the thread
    // that created it.
    vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    jclass type = env->FindClass("bridgetest/Host");
    return env->GetStaticIntField(type, env->GetStaticFieldID(type, "calls", "I"));
}

TEST(JavaBridge, CallsRealStaticMethodsAndSkipsWhatIsMissing) {
    std::string problem;
    JavaVM* vm = startVm(problem);
    if (!vm) GTEST_SKIP() << problem;
    JavaBridge::setVM(vm);
    testing_support::TraceCapture trace;
    EXPECT_TRUE(
        JavaBridge::callStaticObject("bridgetest/Host", "getInstance", "()Lbridgetest/Host;"));
    EXPECT_TRUE(JavaBridge::callStaticVoid("bridgetest/Host", "ping", "()V"));
    // An exception thrown by the Java method still counts as a call made, because the method was
    // found and ran.
    EXPECT_TRUE(JavaBridge::callStaticVoid("bridgetest/Host", "boom", "()V"));
    // After the exception was cleared, calls go on working.
    EXPECT_TRUE(JavaBridge::callStaticVoid("bridgetest/Host", "ping", "()V"));
    EXPECT_FALSE(JavaBridge::callStaticVoid("bridgetest/Host", "absent", "()V"));
    // The signature is part of the lookup, so a right name with a wrong return or parameter type
    // counts as missing.
    EXPECT_FALSE(JavaBridge::callStaticVoid("bridgetest/Host", "ping", "()I"));
    EXPECT_FALSE(JavaBridge::callStaticVoid("bridgetest/Nowhere", "ping", "()V"));
    EXPECT_FALSE(JavaBridge::callStaticVoid("bridgetest/Host", "ping", "(I)V"));
    // A thread the VM has never seen is attached for the call.
    bool fromThread = false;
    std::thread([&] {
        fromThread = JavaBridge::callStaticVoid("bridgetest/Host", "ping", "()V");
    }).join();
    EXPECT_TRUE(fromThread);
    // getInstance, ping, boom, ping and the ping from the other thread make 5; the four skipped
    // calls add nothing.
    EXPECT_EQ(hostCalls(vm), 5);
    auto lines = trace.lines("java");
    // Five calls made and four skipped give nine lines in call order, so index 4 is the first
    // skipped one.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "java: call bridgetest/Host.getInstance ()Lbridgetest/Host; called");
    EXPECT_EQ(lines[4], "java: call bridgetest/Host.absent ()V skipped");
    EXPECT_EQ(lines[6], "java: call bridgetest/Nowhere.ping ()V skipped");
    JavaBridge::setVM(nullptr);
    std::error_code ignored;
    fs::remove_all(classDir(), ignored);
}

#endif

}  // namespace
