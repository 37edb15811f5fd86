/*
 * Ties an object's lifetime to the anchor its handles share, and turns runtime type information
 * into short class names for log lines.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "engine/core/Log.h"

namespace engine {

Object::Object() : _anchor(std::make_shared<detail::Anchor>()) { _anchor->target = this; }

// Handles share ownership of the anchor and can outlive the object, so the pointer in it has to be
// cleared here.
Object::~Object() { _anchor->target = nullptr; }

std::string Object::className() const { return engine::className(typeid(*this)); }

std::string className(const std::type_info& type) {
    const char* raw = type.name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : raw;
    // The demangled buffer comes from malloc and is ours to free; it is null on failure, which
    // free accepts.
    std::free(demangled);
    // Keep the last name of a qualified name, but leave template arguments whole.
    std::size_t depth = 0, cut = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // "engine::Foo<a::B>" gives cut = 8 and so "Foo<a::B>", as the inner "::" is at depth 1.
        if (name[i] == '<') ++depth;
        else if (name[i] == '>') --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

void reportCallbackFailure(const Object& where, const char* what, const char* message) {
    log::error("[" + where.className() + "] " + what + " failed: " + message);
}

}  // namespace engine
