#pragma once
// A system library opened the first time it is needed instead of at start, with its functions
// looked up by name into a table. The table is a struct of function pointers named as the
// library names them, listed once in an X-macro:
//
//   #define MY_FUNCTIONS(X) X(foo_open) X(foo_close)
//   struct MyApi { MY_FUNCTIONS(ENGINE_LIBRARY_MEMBER) };
//   MyApi t;
//   const auto libs = {openSharedLibrary({"libfoo.so.1"}, error)};
//   const bool complete = MY_FUNCTIONS(ENGINE_LIBRARY_LOOKUP) true;
#include <initializer_list>
#include <string>

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument names a member.
#define ENGINE_LIBRARY_MEMBER(name) decltype(&::name) name = nullptr;
#define ENGINE_LIBRARY_LOOKUP(name) engine::lookUp(libs, #name, t.name)&&

namespace engine {

// The first of `names` that opens; null with `error` set (the loader's words) when none does.
void* openSharedLibrary(std::initializer_list<const char*> names, std::string& error);
void* findSymbol(void* library, const char* name);

// The function from the first of `libraries` that has it.
template <class Function>
bool lookUp(std::initializer_list<void*> libraries, const char* name, Function& into) {
    into = nullptr;
    for (void* library : libraries)
        if (library && !into) into = reinterpret_cast<Function>(findSymbol(library, name));
    return into != nullptr;
}

}  // namespace engine
