#include "core/SaveGameData.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/save/NrbfReader.h"
#include "platform/save/NrbfWriter.h"
#include "platform/save/SaveFile.h"

namespace nl {

namespace {

// What differs between the files: where, the message for a failed close, and whether saves and
// loads are announced (the progress files are).
struct FileRules {
    std::string path;
    std::string_view closeFailure;
    bool progressFile;
};

const char* const kProgressCloseFailure = "Stream didnt close";

FileRules progressFile(std::string path) {
    return {std::move(path), kProgressCloseFailure, true};
}
FileRules tiltFile() {
    return {SaveGameData::TiltSettingsSaveLocation(), "Tilt Sensitivity Data stream didnt close",
            false};
}
FileRules galleryFile() {
    return {SaveGameData::GallerySaveLocation(), "Gallery Data stream didnt close", false};
}

std::string prefix(const FileRules& file) {
    return file.progressFile ? "[SaveGameData] " : "";
}

template <class Record>
bool save(const Record& record, const FileRules& file) {
    auto bytes = NrbfWriter::write(record.toNrbf(SaveGameData::LibraryName));
    SaveFile::WriteResult written;
    if (bytes) {
        written = SaveFile::replace(file.path, bytes.value());
    } else {
        written.error = bytes.error();
    }
    switch (written.status) {
        case SaveFile::WriteResult::Status::Written:
            if (file.progressFile) Log::info("[SaveGameData] Saved " + file.path);
            return true;
        case SaveFile::WriteResult::Status::CloseFailed:
            Log::error(file.closeFailure);
            break;
        case SaveFile::WriteResult::Status::Failed:
            break;
    }
    Log::error(prefix(file) + "Could not save " + file.path + " (" + written.error +
               "); any earlier file is unchanged");
    return false;
}

void reportUnreadable(const FileRules& file, const std::string& reason) {
    auto aside = SaveFile::keepAside(file.path);
    Log::error(
        prefix(file) + "Could not read " + file.path + " (" + reason + "); using the defaults. " +
        (aside ? "The file is kept as " + *aside : std::string("It could not be moved aside")));
}

// The stored record; nullopt when the file is missing or unusable (already reported).
template <class Record>
std::optional<Record> load(const FileRules& file) {
    auto read = SaveFile::read(file.path, NrbfReader::kMaxStreamSize);
    if (read.closeFailed) Log::error(file.closeFailure);
    if (read.status == SaveFile::ReadResult::Status::Missing) return std::nullopt;
    if (read.status == SaveFile::ReadResult::Status::Failed) {
        reportUnreadable(file, read.error);
        return std::nullopt;
    }
    auto doc = NrbfReader::read(read.bytes);
    if (!doc) {
        reportUnreadable(file, doc.error());
        return std::nullopt;
    }
    auto record = Record::fromNrbf(doc.value());
    if (!record) {
        reportUnreadable(file, record.error());
        return std::nullopt;
    }
    if (file.progressFile) Log::info("[SaveGameData] Loaded " + file.path);
    return std::move(record.value());
}

}  // namespace

std::string SaveGameData::VignetteSaveLocation() {
    return Paths::persistentDataPath() + "/VignetteDictionary.fun";
}
std::string SaveGameData::TutorialCompleteSaveLocation() {
    return Paths::persistentDataPath() + "/TutorialCompleted.fun";
}
std::string SaveGameData::CreditsViewedSaveLocation() {
    return Paths::persistentDataPath() + "/CreditsViewed.fun";
}
std::string SaveGameData::TiltSettingsSaveLocation() {
    return Paths::persistentDataPath() + "/tiltSettings.fun";
}
std::string SaveGameData::GallerySaveLocation() {
    return Paths::persistentDataPath() + "/gallery.fun";
}

bool SaveGameData::SaveVignetteData(const AllVignetteData& data) {
    return save(data, progressFile(VignetteSaveLocation()));
}
bool SaveGameData::SaveVignetteTutorialCompleted(const VignetteTutorialCompleted& data) {
    return save(data, progressFile(TutorialCompleteSaveLocation()));
}
bool SaveGameData::SaveEndingCreditsViewed(const EndingCreditsViewed& data) {
    return save(data, progressFile(CreditsViewedSaveLocation()));
}

AllVignetteData SaveGameData::LoadVignetteData(
    const std::vector<std::string>& houseNamesInHierarchyOrder) {
    AllVignetteData fresh;
    for (const auto& name : houseNamesInHierarchyOrder)
        if (!fresh.saved_Dictionary.Add(name, VignetteData{}))
            Log::warning("[SaveGameData] The house hierarchy names \"" + name + "\" twice");
    auto stored = load<AllVignetteData>(progressFile(VignetteSaveLocation()));
    if (!stored) return fresh;
    for (const auto& entry : stored->saved_Dictionary)
        if (auto* house = fresh.saved_Dictionary.find(entry.key))
            house->miniLevel = entry.value.miniLevel;
    return fresh;
}

VignetteTutorialCompleted SaveGameData::LoadVignetteTutorialCompletedData() {
    return load<VignetteTutorialCompleted>(progressFile(TutorialCompleteSaveLocation()))
        .value_or(VignetteTutorialCompleted{});
}

EndingCreditsViewed SaveGameData::LoadEndingCreditsViewedData() {
    return load<EndingCreditsViewed>(progressFile(CreditsViewedSaveLocation()))
        .value_or(EndingCreditsViewed{});
}

bool SaveGameData::SaveTiltSensitivityData(const TiltSensitivityData& data) {
    return save(data, tiltFile());
}

std::optional<TiltSensitivityData> SaveGameData::LoadTiltSensitivityData() {
    return load<TiltSensitivityData>(tiltFile());
}

bool SaveGameData::SaveGalleryData(const GalleryCollectibleDataWrapper& data) {
    return save(data, galleryFile());
}

GalleryCollectibleDataWrapper SaveGameData::LoadGalleryData() {
    return load<GalleryCollectibleDataWrapper>(galleryFile())
        .value_or(GalleryCollectibleDataWrapper{});
}

}  // namespace nl
