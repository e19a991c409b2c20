/*
 * Makes a folder with a unique name in the test temp directory and removes it again with the
 * object.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

namespace nl::test {

TempFolder::TempFolder(const std::string& label) {
    std::string pattern =
        (std::filesystem::path(::testing::TempDir()) / (label + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "could not make " << pattern;
    // On success mkdtemp has replaced the X's in place, so this is the folder's real name.
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Takes any removal error unread, since a destructor must not throw.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool TempFolder::contains(const std::string& name) const {
    return std::filesystem::exists(file(name));
}

std::vector<std::string> TempFolder::entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace nl::test
