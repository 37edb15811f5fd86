/*
 * Logs a failed handler under its owner's short class name.
 */
#include "core/util/MethodHandler.h"

#include <cxxabi.h>

#include <cstdlib>

namespace method_handler {

std::string ClassName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw type name if demangling fails; the copy is made before the buffer is
    // freed.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Drops the qualifiers: "a::b::Foo" becomes "Foo".
    const auto colon = name.rfind("::");
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

void ReportFailure(const std::type_info& owner, const char* what) {
    engine::log::error("[" + ClassName(owner) + "] handler failed: " + what);
}

}  // namespace method_handler
