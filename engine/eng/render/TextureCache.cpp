/*
 * Shares loaded textures through one process-wide map, in which lookups, additions and removals
 * all turn the name into a full path first, so a texture added under a name is found by get with
 * that name.
 */
#include "eng/render/TextureCache.h"

#include <SDL_image.h>

#include "eng/core/Diagnostics.h"
#include "eng/platform/Files.h"

namespace eng {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

std::string TextureCache::keyOf(const std::string& name) const {
    return Files::instance().fullPath(name);
}

Texture* TextureCache::get(const std::string& name) {
    if (name.empty()) return nullptr;
    const std::string key = keyOf(name);
    if (auto it = textures_.find(key); it != textures_.end()) return it->second.get();
    Texture* texture = Texture::createFromFile(key);
    if (!texture) {
        // insert reports true only for a new path, which limits the message to one. The failure
        // itself is not cached, so each later get tries the file again.
        if (reported_.insert(key).second)
            report("eng: cannot load image \"%s\": %s", key.c_str(), IMG_GetError());
        return nullptr;
    }
    textures_[key] = texture;
    return texture;
}

void TextureCache::add(const std::string& key, Texture* texture) {
    if (key.empty() || !texture) return;
    textures_[keyOf(key)] = texture;
}

bool TextureCache::contains(const std::string& name) const {
    return textures_.count(keyOf(name)) != 0;
}

void TextureCache::remove(const std::string& name) {
    textures_.erase(keyOf(name));
}

void TextureCache::removeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference.
        if (it->second->referenceCount() <= 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::clear() {
    textures_.clear();
}

}  // namespace eng
