#pragma once

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace eng {

// File access for the engine and the game. Packaged files are named
// relative to the search paths (asset roots, searched in order); files the
// game writes live below the writable folder.
class Files {
public:
    static Files& instance();

    // Search paths are kept absolute and ending in "/".
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // An absolute path comes back unchanged. A relative name becomes the
    // first search path under which it exists, else the first search path
    // joined with the name (the name itself without search paths).
    std::string fullPath(const std::string& name) const;

    // Both resolve relative names through fullPath.
    bool exists(const std::string& name) const;  // a regular file
    bool dirExists(const std::string& name) const;
    // Creates the folder and its parents; true when it exists afterwards.
    bool createDirectories(const std::string& path) const;

    // Whole-file reads; a missing or unreadable file gives empty data and is
    // reported on stderr once per path.
    std::string readText(const std::string& name);
    std::vector<std::uint8_t> readBytes(const std::string& name);

    // The folder the application may write to: absolute, ending in "/".
    // Until set it is the current working folder.
    std::string writablePath() const;
    void setWritablePath(const std::string& path);

    // Writing a file so that a power loss leaves either the old file or the
    // new one: write a temporary file beside the target, `flushToDisk` it
    // (false when any written byte did not reach the disk), close it, then
    // `replaceFile`. That renames the temporary file over the target (false,
    // the target untouched, when the rename fails) and flushes the folder so
    // that the rename itself survives; a folder that cannot be flushed is
    // reported on stderr, the file being in place already.
    static bool flushToDisk(std::FILE* file);
    static bool replaceFile(const std::string& temporary, const std::string& target);

    // The per-user data folder of an application:
    // $XDG_DATA_HOME/<app>/ or ~/.local/share/<app>/ (absolute, ending in "/").
    static std::string userDataPath(const std::string& appName);

private:
    Files() = default;
    bool readAll(const std::string& name, std::string& out);

    std::vector<std::string> searchPaths_;
    std::string writable_;
    std::set<std::string> reportedMissing_;
};

}  // namespace eng
