// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace quintavo::test {

// A new empty folder of the test's own under the system's temporary folder, removed with everything in it at the
// end of the test. Its name is drawn at random until one is free, so that tests running side by side, or the same
// suite started twice, never share a file.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "quintavo-test") {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        do
            path_ = base / (prefix + "-" + std::to_string(random()) + std::to_string(random()));
        while (!std::filesystem::create_directory(path_));
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace quintavo::test
