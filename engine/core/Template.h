// Stored templates: a named recipe that builds an object tree under a root the world
// makes (named after the template). Instantiating one builds the whole tree first and
// then runs the created and enabled callbacks of its active components, all before
// World::instantiate returns. The store is owned by a world; copying a Template copies a
// std::function.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

    const std::string& name() const { return _name; }
    explicit operator bool() const { return static_cast<bool>(_builder); }
    void build(SceneObject& root) const {
        if (_builder) _builder(root);
    }

private:
    std::string _name;
    Builder _builder;
};

class TemplateStore {
public:
    // Adds or replaces the template of that name; returns the stored one.
    const Template& add(std::string name, Template::Builder builder);
    // Null when there is none.
    const Template* find(std::string_view name) const;

private:
    std::map<std::string, Template, std::less<>> _templates;
};

}  // namespace engine
