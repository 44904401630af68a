#pragma once

// A folder of the fuzz process's own for the files a target writes and reads
// back, removed when the process ends normally.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fuzzsupport {

// Stops the run with a message: the input broke a promise of the code
// (libFuzzer then keeps the input as a crash).
[[noreturn]] inline void fault(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

class Scratch {
public:
    static Scratch& instance() {
        static Scratch scratch;
        return scratch;
    }

    // The folder, with a trailing "/".
    const std::string& folder() const { return folder_; }
    std::string file(const std::string& name) const { return folder_ + name; }

    std::string write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        return writeTo(file(name), data, size);
    }

    static std::string writeTo(const std::string& path, const std::uint8_t* data,
                               std::size_t size) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.close();
        if (!out) fault("cannot write the scratch file " + path);
        return path;
    }

    static std::vector<unsigned char> read(const std::string& path) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        std::vector<unsigned char> bytes(
            static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }

    void remove(const std::string& name) const {
        std::error_code ec;
        std::filesystem::remove(file(name), ec);
    }

    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

private:
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vantora-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) fault("cannot make a scratch folder");
        folder_ = pattern + "/";
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::string folder_;
};

}  // namespace fuzzsupport
