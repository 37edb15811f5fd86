// Base of everything that lives in a world and can be destroyed (scene objects and
// components). It carries the anchor that every Ref<T> points at, so a handle reads null
// once the thing is gone. Price: one small shared block per object, made at creation.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

class Object;

namespace detail {
// Shared between an object and its handles; `target` is cleared when the object dies.
struct Anchor {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The dynamic class name without namespaces ("PieceView"), for log prefixes.
    std::string className() const;

private:
    template <class> friend class Ref;
    friend class World;
    std::shared_ptr<detail::Anchor> _anchor;
};

// A class name without namespaces ("PieceView"; template arguments kept whole).
std::string className(const std::type_info& type);

// Logs "[ClassName] <what> failed: <message>" for an exception caught at a callback
// boundary. Only the failing path pays for it.
void reportCallbackFailure(const Object& where, const char* what, const char* message);

// Runs `f`, catching and logging whatever it throws; the caller goes on.
template <class F>
void callSafely(const Object& where, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        reportCallbackFailure(where, what, e.what());
    } catch (...) {
        reportCallbackFailure(where, what, "unknown exception");
    }
}

}  // namespace engine
