#pragma once

#include <QLibrary>

namespace quillbay::run_time_library {

// Looks `name` up in `library`, as a function of `into`'s type; whether it is there.
template <typename Function> bool lookUp(QLibrary& library, const char* name, Function*& into) {
    into = reinterpret_cast<Function*>(library.resolve(name));
    return into != nullptr;
}

// Loads lib`name`.so.`version` and looks up every function of `Functions` with
// `lookUpAll`; null when the library is not installed or lacks one of them. It
// stays loaded: the threads it starts may outlive any caller.
template <typename Functions, typename LookUpAll>
const Functions* load(const char* name, int version, LookUpAll lookUpAll) {
    QLibrary library(QString::fromLatin1(name), version);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        return nullptr;
    }
    static Functions functions;
    return lookUpAll(library, functions) ? &functions : nullptr;
}

} // namespace quillbay::run_time_library

// One function of a library's list, looked up by its own name: for a `lookUpAll`
// whose arguments are named `library` and `functions`.
#define QUILLBAY_LOOK_UP(name) &&run_time_library::lookUp(library, #name, functions.name)
