#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder below the system's temporary folder, removed again with
// everything in it when the object goes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "eng-test-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path_ = std::string(made) + "/";
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Absolute, ending in "/"; empty if the folder could not be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
