#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "eng/core/Ref.h"
#include "eng/render/Texture.h"

namespace eng {

// Images loaded once and shared, keyed by their full path (relative names go
// through Files::fullPath). The cache holds a reference to each texture.
class TextureCache {
public:
    static TextureCache& instance();

    // The image, loading it on first use. Null for a missing or unreadable
    // file, which is reported on stderr once per path.
    Texture* get(const std::string& name);
    // Registers a generated texture under a key of the caller's choosing.
    void add(const std::string& key, Texture* texture);
    bool contains(const std::string& name) const;
    void remove(const std::string& name);
    // Drops the textures nobody else holds.
    void removeUnused();
    void clear();
    std::size_t size() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::string keyOf(const std::string& name) const;

    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    std::set<std::string> reported_;
};

}  // namespace eng
