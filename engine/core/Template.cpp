/*
 * Keeps templates by name; replacing one assigns in place, so references handed out earlier see
 * the new recipe.
 */
#include "engine/core/Template.h"

namespace engine {

const Template& TemplateStore::add(std::string name, Template::Builder builder) {
    // Copies the name, since the next line moves it into the key.
    Template t(name, std::move(builder));
    auto [it, inserted] = _templates.insert_or_assign(std::move(name), std::move(t));
    return it->second;
}

const Template* TemplateStore::find(std::string_view name) const {
    auto it = _templates.find(name);
    return it == _templates.end() ? nullptr : &it->second;
}

}  // namespace engine
