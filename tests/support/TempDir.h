#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace Zandrel::TestSupport {

// A fresh folder of its own below the system's temporary folder, removed
// with everything in it when the object goes. Every suite's tests write
// their files only into such folders, so that runs at the same time never
// meet.
class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vantora-test-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path_ = std::string(made) + "/";
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Absolute, ending in "/"; empty if the folder could not be made.
    const std::string& path() const { return path_; }
    // The path of a file (or folder) in this folder.
    std::string file(const std::string& name) const { return path_ + name; }

    // Writes the file, replacing it, and returns its path.
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) const {
        const std::string p = file(name);
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return p;
    }
    std::string write(const std::string& name, std::string_view text) const {
        return write(name, std::vector<unsigned char>(text.begin(), text.end()));
    }

    // The bytes of a file; none when it cannot be read.
    static std::vector<unsigned char> read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    }

private:
    std::string path_;
};

}  // namespace Zandrel::TestSupport
