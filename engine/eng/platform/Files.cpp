/*
 * Turns asset names into paths through an ordered list of root folders, reads whole files and
 * offers the steps for replacing a file durably. Roots and the writable folder pass through one
 * normalising helper, so joining a name to them is plain concatenation. Both text and byte reads
 * use readAll, which shares one record of paths already reported.
 */
#include "eng/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "eng/core/Diagnostics.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

std::string asFolder(const std::string& path) {
    std::error_code ec;
    // Empty means the working folder. Normalising also folds dots: "data/../img" below "/game"
    // becomes "/game/img", and the slash is then added.
    std::string abs = fs::absolute(fs::path(path.empty() ? "." : path), ec).lexically_normal();
    if (ec) abs = path;
    if (abs.empty() || abs.back() != '/') abs += '/';
    return abs;
}

}  // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

void Files::addSearchPath(const std::string& path) {
    searchPaths_.push_back(asFolder(path));
}

void Files::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const auto& p : paths)
        addSearchPath(p);
}

std::string Files::fullPath(const std::string& name) const {
    if (name.empty() || isAbsolute(name)) return name;
    std::error_code ec;
    for (const auto& root : searchPaths_) {
        const std::string candidate = root + name;
        // With roots "/a/" and "/b/", "x.png" found only in the second gives "/b/x.png"; found in
        // neither it gives "/a/x.png". A folder of that name ends the search too.
        if (fs::exists(candidate, ec)) return candidate;
    }
    if (searchPaths_.empty()) return name;
    return searchPaths_.front() + name;
}

bool Files::exists(const std::string& name) const {
    if (name.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(fullPath(name), ec);
}

bool Files::dirExists(const std::string& name) const {
    if (name.empty()) return false;
    std::error_code ec;
    return fs::is_directory(fullPath(name), ec);
}

bool Files::createDirectories(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // Asks for the folder itself because create_directories also returns false when it was there
    // already. The path is used as given, without the search paths.
    return fs::is_directory(path, ec);
}

bool Files::readAll(const std::string& name, std::string& out) {
    out.clear();
    const std::string path = fullPath(name);
    std::error_code ec;
    if (!path.empty() && fs::is_regular_file(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream buffer;
            // Copying an empty file sets the fail bit on buffer, which is not tested, so an empty
            // file counts as read.
            buffer << in.rdbuf();
            if (!in.bad()) {
                out = std::move(buffer).str();
                return true;
            }
            out.clear();
        }
    }
    // insert tells whether the path is new. The resolved path is the key, so one name may be
    // reported again under other roots.
    if (reportedMissing_.insert(path).second) report("eng: cannot read file \"%s\"", path.c_str());
    return false;
}

std::string Files::readText(const std::string& name) {
    std::string text;
    readAll(name, text);
    return text;
}

std::vector<std::uint8_t> Files::readBytes(const std::string& name) {
    std::string data;
    if (!readAll(name, data)) return {};
    return {data.begin(), data.end()};
}

std::string Files::writablePath() const {
    return writable_.empty() ? asFolder(".") : writable_;
}

void Files::setWritablePath(const std::string& path) {
    writable_ = asFolder(path);
}

bool Files::flushToDisk(std::FILE* file) {
    if (!file) return false;
    // Moves stdio's buffer to the kernel first; fsync can flush only what the kernel already
    // holds.
    if (std::fflush(file) != 0) return false;
    return ::fsync(::fileno(file)) == 0;
}

bool Files::replaceFile(const std::string& temporary, const std::string& target) {
    // rename replaces the target in one step, but only within one file system, hence a temporary
    // file beside it.
    if (std::rename(temporary.c_str(), target.c_str()) != 0) return false;
    const std::filesystem::path parent = std::filesystem::path(target).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) report("eng: folder \"%s\" could not be flushed", folder.c_str());
    return true;
}

std::string Files::userDataPath(const std::string& appName) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, as is a relative HOME; with neither usable the data goes below
    // the system's temporary folder.
    if (xdg && isAbsolute(xdg)) return asFolder(std::string(xdg) + "/" + appName);
    const char* home = std::getenv("HOME");
    if (home && isAbsolute(home)) return asFolder(std::string(home) + "/.local/share/" + appName);
    return asFolder(fs::temp_directory_path().string() + "/" + appName);
}

}  // namespace eng
