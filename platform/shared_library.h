// A system library opened when it is first needed rather than at start-up,
// with the functions a caller binds from it by name. A library that is not
// there, or lacks a function, leaves the caller's table incomplete; nothing
// is ever closed again (what was bound stays valid for the process's life).
#pragma once

#include <string>

#include "messages/message.h"

namespace tolvane {

// A library's file name for the loader and the Debian package that brings
// it, for the message that asks to install it.
struct LibraryName {
    const char* soname;
    const char* package;
};

class SharedLibrary {
  public:
    explicit SharedLibrary(LibraryName name);

    // Sets `fn` to the function `symbol`, or to nullptr (and the library
    // to incomplete) when it is not there.
    template <class Function>
    void Bind(Function*& fn, const char* symbol) {
        fn = reinterpret_cast<Function*>(Symbol(symbol));
        if (!fn) complete_ = false;
    }
    // True when the library was opened and every function bound.
    bool Complete() const { return complete_; }
    // "PNG pictures need libpng16.so.16: install the package libpng16-16",
    // `format` being "PNG".
    Message WhyMissing(const std::string& format) const;

  private:
    void* Symbol(const char* symbol) const;

    LibraryName name_;
    void* handle_ = nullptr;
    bool complete_ = false;
};

}  // namespace tolvane

// A table `Name` of the functions that the X-macro FUNCTIONS lists, each a
// pointer typed as the library's header declares it, bound from the
// library `libraryName` on the first call of Name::Get().
#define TOLVANE_LIBRARY_POINTER(name) decltype(&::name) name = nullptr;
#define TOLVANE_LIBRARY_BIND(name) library.Bind(name, #name);
#define TOLVANE_LIBRARY_TABLE(Name, libraryName, FUNCTIONS) \
    struct Name {                                           \
        SharedLibrary library{libraryName};                 \
        FUNCTIONS(TOLVANE_LIBRARY_POINTER)                  \
        Name() { FUNCTIONS(TOLVANE_LIBRARY_BIND) }          \
        static const Name& Get() {                          \
            static const Name table;                        \
            return table;                                   \
        }                                                   \
    };
