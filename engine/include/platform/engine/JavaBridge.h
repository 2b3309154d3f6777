#pragma once
// Calls from native code into static Java methods of the host, through the virtual machine
// handle that the library-loaded entry stores. Without a VM (desktop), or when the class or
// method is missing, the call is skipped; a Java exception never escapes into the game.
namespace engine {

class JavaBridge {
public:
    // The JavaVM* handed to JNI_OnLoad; null forgets it.
    static void setVM(void* vm);
    static void* vm();

    // Class names as JNI writes them ("com/example/game/Main"). Each returns whether
    // the method was called, and traces "call CLASS.METHOD SIGNATURE called|skipped".
    static bool callStaticVoid(const char* className, const char* method, const char* signature);
    // For a method returning an object; the object is dropped.
    static bool callStaticObject(const char* className, const char* method, const char* signature);
};

}  // namespace engine
