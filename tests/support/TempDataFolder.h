#pragma once
#include <string>

#include "platform/core/Paths.h"
#include "support/TempFolder.h"

namespace nl::test {

// A fresh folder as the persistent data folder (where the save files go) for the life of the
// object; the earlier one is set back after.
class TempDataFolder : public TempFolder {
public:
    explicit TempDataFolder(const std::string& label = "nl-data")
        : TempFolder(label), previous_(Paths::dataFolder()) {
        Paths::setDataFolder(path());
    }
    ~TempDataFolder() { Paths::setDataFolder(previous_); }

private:
    std::string previous_;
};

}  // namespace nl::test
