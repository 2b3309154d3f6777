/*
 * Calls static Java methods without arguments through JNI, using the VM pointer stored by setVM().
 * Each call gets an environment for the current thread, looks up the class and method, invokes it,
 * clears a pending exception and traces the outcome. A missing VM, class or method makes the call
 * return false. Built without jni.h, calls are just traced as skipped.
 */
#include "engine/JavaBridge.h"

#if __has_include(<jni.h>)
#include <jni.h>
#define ENGINE_HAS_JNI 1
#endif

#include <atomic>

#include "engine/Log.h"
#include "engine/Trace.h"

namespace engine {
namespace {

// Atomic, since the VM may be set on one thread and used on another.
std::atomic<void*> storedVm{nullptr};

void traceCall(const char* className, const char* method, const char* signature, bool called) {
    Trace::write("java", "call %s.%s %s %s", className ? className : "", method ? method : "",
                 signature ? signature : "", called ? "called" : "skipped");
}

enum class Returns { Nothing, Object };

#ifdef ENGINE_HAS_JNI

// A JNIEnv for this thread; attaches the thread when the VM does not know it yet.
class ThreadEnv {
public:
    explicit ThreadEnv(JavaVM* vm) : vm_(vm) {
        if (!vm_) return;
        void* env = nullptr;
        jint state = vm_->GetEnv(&env, JNI_VERSION_1_4);
        if (state == JNI_EDETACHED) {
            if (vm_->AttachCurrentThread(&env, nullptr) != JNI_OK) return;
            // Set only when this object did the attaching, so the destructor leaves alone a thread
            // that was attached before.
            attached_ = true;
        } else if (state != JNI_OK) {
            return;
        }
        env_ = static_cast<JNIEnv*>(env);
    }
    ~ThreadEnv() {
        if (attached_) vm_->DetachCurrentThread();
    }
    // A copy would detach the thread a second time.
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;

    JNIEnv* get() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// A lookup that failed leaves a NoClassDefFoundError or NoSuchMethodError pending.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// The bridge passes no arguments, so only "()…" signatures can be called safely.
bool takesNoArguments(const char* signature) {
    // The && chain stops at the terminator, so "" and "(" are refused without reading past their
    // end.
    return signature && signature[0] == '(' && signature[1] == ')';
}

bool callStatic(const char* className, const char* method, const char* signature, Returns returns) {
    ThreadEnv thread(static_cast<JavaVM*>(storedVm.load()));
    JNIEnv* env = thread.get();
    bool called = false;
    if (env && className && method && takesNoArguments(signature)) {
        jclass type = env->FindClass(className);
        jmethodID id = type ? env->GetStaticMethodID(type, method, signature) : nullptr;
        // JNI forbids most calls while an exception is pending, so a failed lookup's error is
        // cleared before going on.
        clearException(env);
        if (id) {
            if (returns == Returns::Object) {
                jobject result = env->CallStaticObjectMethod(type, id);
                if (result) env->DeleteLocalRef(result);
            } else {
                env->CallStaticVoidMethod(type, id);
            }
            if (clearException(env)) log("java: %s.%s threw", className, method);
            // True even when the method threw: the result says that it was invoked, not that it
            // succeeded.
            called = true;
        }
        if (type) env->DeleteLocalRef(type);
    }
    traceCall(className, method, signature, called);
    return called;
}

#else

// Built without a JDK: there is never a VM to call.
bool callStatic(const char* className, const char* method, const char* signature, Returns) {
    traceCall(className, method, signature, false);
    return false;
}

#endif

}  // namespace

void JavaBridge::setVM(void* vm) { storedVm = vm; }

void* JavaBridge::vm() { return storedVm.load(); }

// The signature must name a void return here, as in "()V"; callStaticObject() needs an object
// return type.
bool JavaBridge::callStaticVoid(const char* className, const char* method, const char* signature) {
    return callStatic(className, method, signature, Returns::Nothing);
}

bool JavaBridge::callStaticObject(const char* className, const char* method,
                                  const char* signature) {
    return callStatic(className, method, signature, Returns::Object);
}

}  // namespace engine
