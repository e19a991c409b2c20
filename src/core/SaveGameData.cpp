/*
 * Saves and loads the game's records, one per file. Every public operation pairs a record type
 * with a FileRules and hands both to the save or load template, which hold the shared handling of
 * missing, unreadable and partly sound files. Loading runs from clearing leftovers through
 * reading, parsing and decoding to, for some records, a range check. Failures end as log lines and
 * a false, an empty optional or a default record. Nothing is cached here: each call works out its
 * path and goes to the file again.
 */
#include "core/SaveGameData.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <string_view>
#include <type_traits>
#include <utility>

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
    // A view, not a copy: it must point at text that outlives the rules, as the string literals
    // given below do.
    std::string_view closeFailure;
    bool progressFile;
};

const char* const kProgressCloseFailure = "Stream didnt close";

FileRules progressFile(std::string path) {
    return {std::move(path), kProgressCloseFailure, true};
}
FileRules restPoseFile() {
    return {SaveGameData::RestPoseSaveLocation(), "Rest Pose Data stream didnt close", false};
}
FileRules touchSteeringFile() {
    return {SaveGameData::TouchSteeringSaveLocation(), "Touch Steering Data stream didnt close",
            false};
}
FileRules tiltFile() {
    return {SaveGameData::TiltSettingsSaveLocation(), "Tilt Sensitivity Data stream didnt close",
            false};
}
FileRules galleryFile() {
    return {SaveGameData::GallerySaveLocation(), "Gallery Data stream didnt close", false};
}
FileRules volumeFile() {
    return {SaveGameData::VolumeSaveLocation(), "Volume Data stream did not close", false};
}

FileRules languageFile() {
    return {SaveGameData::LanguageSaveLocation(), "Language Data stream did not close", false};
}

std::string prefix(const FileRules& file) {
    return file.progressFile ? "[SaveGameData] " : "";
}

template <class Record>
bool save(const Record& record, const FileRules& file) {
    // No path means no data folder, so the save is refused without a log line.
    if (file.path.empty()) return false;
    // The whole stream is built in memory first, so a record that cannot be encoded never reaches
    // the step that replaces the file.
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
        // A failed close logs two errors: the file's own message here, then the general one after
        // the switch.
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

// Moves the file and returns the sentence that tells how that went, for the end of a log message.
// Calling it is therefore an action, not just a way to get text.
std::string keepAside(const FileRules& file) {
    std::string why;
    auto aside = SaveFile::keepAside(file.path, &why);
    return aside ? "The file is kept as " + *aside
                 : "It could not be moved aside (" + why + ") and is left as it is";
}

// The file is moved while the message is being built. Once that has worked, the next load finds no
// file and quietly gives the defaults, so the error is not repeated at each start.
void reportUnreadable(const FileRules& file, const std::string& reason) {
    Log::error(prefix(file) + "Could not read " + file.path + " (" + reason +
               "); using the defaults. " + keepAside(file));
}

// Some entries were unsound: the sound ones are used and written back at once, so the next start
// reads a clean file, and the original stays beside it for whoever wants the rest.
template <class Record>
void reportSkipped(const Record& record, const FileRules& file,
                   const std::vector<std::string>& skipped) {
    std::string list;
    for (const auto& s : skipped)
        list += (list.empty() ? "" : "; ") + s;
    Log::warning(prefix(file) + "Left out of " + file.path + ": " + list +
                 ". The other entries are used. " + keepAside(file));
    // Must follow the warning, whose keepAside call moves the original away. Saved earlier, the
    // clean file would be the one moved aside.
    save(record, file);
}

// What saves of this file that a crash interrupted left behind.
void removeStaleTemporaries(const FileRules& file) {
    // Splits the path into folder and name, "/data/gallery.fun" into "/data" and "gallery.fun", so
    // that only leftovers of this one file are asked for.
    std::filesystem::path p(file.path);
    int removed = SaveFile::removeStaleTemporaries(p.parent_path().string(), p.filename().string());
    if (removed > 0)
        Log::info("Removed " + std::to_string(removed) + " unfinished save(s) of " + file.path);
}

// Chooses at compile time by what the record offers. A fromNrbf that takes a list can drop single
// entries and name them there; one that takes only the document, as LanguageData's does, accepts
// or refuses the whole, and the list stays empty.
template <class Record>
SaveResult<Record> decode(const NrbfDocument& doc, std::vector<std::string>& skipped) {
    if constexpr (requires { Record::fromNrbf(doc, &skipped); })
        return Record::fromNrbf(doc, &skipped);
    else
        return Record::fromNrbf(doc);
}

// The stored record; nullopt when the file is missing or unusable (already reported).
template <class Record>
std::optional<Record> load(const FileRules& file) {
    if (file.path.empty()) return std::nullopt;
    // Done before the read and whether or not the file exists, because a first save that was cut
    // short can leave a temporary with no file beside it.
    removeStaleTemporaries(file);
    auto read = SaveFile::read(file.path, NrbfReader::kMaxStreamSize);
    // Only logged: if the read itself did not fail, its bytes are still used.
    if (read.closeFailed) Log::error(file.closeFailure);
    // A missing file is the normal first start, so it returns before anything is logged or moved
    // aside.
    if (read.status == SaveFile::ReadResult::Status::Missing) return std::nullopt;
    if (read.status == SaveFile::ReadResult::Status::Failed) {
        reportUnreadable(file, read.error);
        return std::nullopt;
    }
    // From here the bytes must pass twice, as a well-formed stream and then as the expected
    // record. Failing either has the same result: the file is reported, moved aside and not used.
    auto doc = NrbfReader::read(read.bytes);
    if (!doc) {
        reportUnreadable(file, doc.error());
        return std::nullopt;
    }
    std::vector<std::string> skipped;
    auto record = decode<Record>(doc.value(), skipped);
    if (!record) {
        reportUnreadable(file, record.error());
        return std::nullopt;
    }
    if (file.progressFile) Log::info("[SaveGameData] Loaded " + file.path);
    if (!skipped.empty()) reportSkipped(record.value(), file, skipped);
    // The move comes last, since reportSkipped still needs the whole record to write it back.
    return std::move(record.value());
}

template <class T>
std::string storedValueText(T value) {
    if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        char buf[32];
        // Nine significant digits tell any two floats apart, so a value just outside its range
        // does not print like the limit: 0.1f shows as 0.100000001.
        std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
        return buf;
    }
}

// A value of a well-formed file that the game never writes: what it would have meant is a guess,
// so the nearer sound value is used. The file is left as it is; the next save writes it sound.
template <class T>
T intoRange(T value, T low, T high, const FileRules& file, const std::string& field) {
    // Both ends belong to the range. With 0 to 5, a stored 5 is returned without a word, 7 becomes
    // 5 and -2 becomes 0, the last two with a warning.
    if (!(value < low) && !(value > high)) return value;
    T used = value < low ? low : high;
    Log::warning(prefix(file) + file.path + ": " + field + " is " + storedValueText(value) +
                 ", outside " + storedValueText(low) + " to " + storedValueText(high) + "; " +
                 storedValueText(used) + " is used, and the next save writes it.");
    return used;
}

// The progress of the houses, in order, each with the most levels its miniLevel may count.
AllVignetteData loadProgress(const std::vector<std::pair<std::string, std::int32_t>>& houses) {
    // The result is built from the hierarchy, not from the file: this record sets which houses
    // exist and their order, and the stored one only supplies numbers for them. It is also the
    // answer when nothing usable is stored.
    AllVignetteData fresh;
    std::map<std::string, std::int32_t, std::less<>> levels;
    for (const auto& [name, count] : houses) {
        if (!fresh.saved_Dictionary.Add(name, VignetteData{}))
            Log::warning("[SaveGameData] The house hierarchy names \"" + name + "\" twice");
        // emplace keeps the first entry of a key, so for a house named twice the first count stays
        // the limit.
        levels.emplace(name, count);
    }
    FileRules file = progressFile(SaveGameData::VignetteSaveLocation());
    auto stored = load<AllVignetteData>(file);
    if (!stored) return fresh;
    // Stored houses that the fresh record lacks are skipped. For the others levels.at cannot
    // throw, as both containers were filled from the same names. A stored miniLevel of 7 in a
    // house of 5 levels comes back as 5.
    for (const auto& entry : stored->saved_Dictionary)
        if (auto* house = fresh.saved_Dictionary.find(entry.key))
            house->miniLevel = intoRange(entry.value.miniLevel, 0, levels.at(entry.key), file,
                                         "the miniLevel of \"" + entry.key + "\"");
    return fresh;
}

// Empty when there is no usable data folder (said once at start-up): nothing is read or written.
std::string location(const char* fileName) {
    // The folder is joined as it is; the slash between comes from the file name, so each name
    // passed in must begin with one.
    const std::string& folder = Paths::dataFolder();
    return folder.empty() ? std::string() : folder + fileName;
}

}  // namespace

std::string SaveGameData::VignetteSaveLocation() {
    return location("/VignetteDictionary.fun");
}
std::string SaveGameData::TutorialCompleteSaveLocation() {
    return location("/TutorialCompleted.fun");
}
std::string SaveGameData::CreditsViewedSaveLocation() {
    return location("/CreditsViewed.fun");
}
std::string SaveGameData::TiltSettingsSaveLocation() {
    return location("/tiltSettings.fun");
}
std::string SaveGameData::RestPoseSaveLocation() {
    return location("/restPose.fun");
}
std::string SaveGameData::TouchSteeringSaveLocation() {
    return location("/touchSteering.fun");
}
std::string SaveGameData::GallerySaveLocation() {
    return location("/gallery.fun");
}
std::string SaveGameData::OnboardingCompleteSaveLocation() {
    return location("/OnboardingCompleted.fun");
}
std::string SaveGameData::VolumeSaveLocation() {
    return location("/volume.fun");
}
std::string SaveGameData::LanguageSaveLocation() {
    return location("/language.fun");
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
    // The largest int32 serves as each house's count, which lets both overloads share loadProgress
    // while only negative values get corrected.
    std::vector<std::pair<std::string, std::int32_t>> houses;
    for (const auto& name : houseNamesInHierarchyOrder)
        houses.emplace_back(name, std::numeric_limits<std::int32_t>::max());
    return loadProgress(houses);
}

AllVignetteData SaveGameData::LoadVignetteData(const std::vector<House>& houseHierarchy) {
    std::vector<std::pair<std::string, std::int32_t>> houses;
    for (const House& house : houseHierarchy)
        houses.emplace_back(house.vignetteName, static_cast<std::int32_t>(house.levels.size()));
    return loadProgress(houses);
}

VignetteTutorialCompleted SaveGameData::LoadVignetteTutorialCompletedData() {
    // Missing and unusable files both end as a default record here; only the log tells them apart.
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

// Gives the values as decoded, without the range checks of the overload below.
std::optional<TiltSensitivityData> SaveGameData::LoadTiltSensitivityData() {
    return load<TiltSensitivityData>(tiltFile());
}

std::optional<TiltSensitivityData> SaveGameData::LoadTiltSensitivityData(float sensitivityMin,
                                                                         float sensitivityMax) {
    FileRules file = tiltFile();
    auto data = load<TiltSensitivityData>(file);
    if (!data) return data;
    // Limits given the wrong way round form no range, so the sensitivity is then left as stored;
    // the angle has fixed limits and is checked regardless. Equal limits are valid and force that
    // one value.
    if (sensitivityMin <= sensitivityMax)
        data->Sensitivity =
            intoRange(data->Sensitivity, sensitivityMin, sensitivityMax, file, "Sensitivity");
    data->NeutralPhoneAngle =
        intoRange(data->NeutralPhoneAngle, TiltSensitivityData::kNeutralPhoneAngleMin,
                  TiltSensitivityData::kNeutralPhoneAngleMax, file, "NeutralPhoneAngle");
    return data;
}

bool SaveGameData::SaveRestPoseData(const RestPoseData& data) {
    return save(data, restPoseFile());
}

// The optional is passed on, so the caller can tell "nothing stored" from a stored record that
// happens to equal the defaults.
std::optional<RestPoseData> SaveGameData::LoadRestPoseData() {
    return load<RestPoseData>(restPoseFile());
}

bool SaveGameData::SaveTouchSteeringData(const TouchSteeringData& data) {
    return save(data, touchSteeringFile());
}

std::optional<TouchSteeringData> SaveGameData::LoadTouchSteeringData() {
    return load<TouchSteeringData>(touchSteeringFile());
}

bool SaveGameData::SaveGalleryData(const GalleryCollectibleDataWrapper& data) {
    return save(data, galleryFile());
}

GalleryCollectibleDataWrapper SaveGameData::LoadGalleryData() {
    return load<GalleryCollectibleDataWrapper>(galleryFile())
        .value_or(GalleryCollectibleDataWrapper{});
}

// Treated as a progress file, so its saves and loads are announced in the log, unlike those of the
// settings.
bool SaveGameData::SaveOnboardingCompleted(const OnboardingCompleted& data) {
    return save(data, progressFile(OnboardingCompleteSaveLocation()));
}

OnboardingCompleted SaveGameData::LoadOnboardingCompletedData() {
    return load<OnboardingCompleted>(progressFile(OnboardingCompleteSaveLocation()))
        .value_or(OnboardingCompleted{});
}

bool SaveGameData::SaveVolumeData(const VolumeData& data) {
    return save(data, volumeFile());
}

std::optional<VolumeData> SaveGameData::LoadVolumeData() {
    return load<VolumeData>(volumeFile());
}

// The code is written as given. Pass only what LanguageData::fromNrbf accepts: "pt-BR" would be
// saved, then refused at the next load and its file moved aside.
bool SaveGameData::SaveLanguageData(const LanguageData& data) {
    return save(data, languageFile());
}

// A result means a well-shaped code, not that the game has such a language: a stored "xx" is
// returned too.
std::optional<LanguageData> SaveGameData::LoadLanguageData() {
    return load<LanguageData>(languageFile());
}

}  // namespace nl
