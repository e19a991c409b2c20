#pragma once
#include <string>
#include <vector>

namespace nl::test {

// A fresh, empty folder of its own (unique to this process and object), removed with everything
// in it when the object goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& label = "nl-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    bool contains(const std::string& name) const;
    // The names of the entries in the folder, sorted.
    std::vector<std::string> entries() const;

private:
    std::string path_;
};

}  // namespace nl::test
