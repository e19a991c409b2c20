#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/AllVignetteData.h"
#include "core/EndingCreditsViewed.h"
#include "core/House.h"
#include "core/LanguageData.h"
#include "core/OnboardingCompleted.h"
#include "core/VignetteTutorialCompleted.h"
#include "core/VolumeData.h"
#include "gallery/GalleryCollectibleDataWrapper.h"
#include "tilt/RestPoseData.h"
#include "tilt/TiltSensitivityData.h"
#include "tilt/TouchSteeringData.h"

namespace nl {

// The save files of the game, all in the persistent data folder, each holding one record as an
// MS-NRBF object stream.
//
// The operations take their data explicitly. The game manager adds the argument-less forms on
// top of these: SaveVignetteData() writes GameManager::ins->VignetteWrapper through
// SaveVignetteData(const AllVignetteData&), LoadVignetteData() passes the vignette names of
// its house hierarchy in order, and likewise for the tutorial and credits records. The tilt
// settings behaviour (SaveLocation, SerializeData, TryToDeserializeData) and the gallery store
// call the tilt and gallery operations below. Settings of the game's own live in files beside
// those five, which keep their formats: the tilt lesson's flag (a progress file like the
// tutorial's), and the sound volume, the rest pose with the vibration choice, and the touch
// steering choice (settings like the tilt's).
//
// Every file follows the same rules:
// - a save replaces the file atomically (see SaveFile::replace); when the flush or close
//   fails, the file's close-failure message is logged as an error and the old file is kept;
// - a missing file gives the record's defaults and logs nothing;
// - a file that exists but cannot be read or decoded, or holds another class, is logged as an
//   error naming the file, renamed aside (".unreadable") so that the next save does not
//   destroy it, and the defaults of a missing file are used;
// - a value of a well-formed file outside the range the game keeps it in is brought to the
//   nearer end of that range, with a warning naming the file, the field and the value; the file
//   stays as it is until the next save writes the sound value;
// - nothing here throws.
class SaveGameData {
public:
    // The library the game's classes are recorded under in the streams.
    static constexpr const char* LibraryName =
        "Nightlight, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    // Full paths: the persistent data folder followed by the file's name.
    static std::string VignetteSaveLocation();
    static std::string TutorialCompleteSaveLocation();
    static std::string CreditsViewedSaveLocation();
    static std::string TiltSettingsSaveLocation();
    static std::string RestPoseSaveLocation();
    static std::string TouchSteeringSaveLocation();
    static std::string GallerySaveLocation();
    static std::string OnboardingCompleteSaveLocation();
    static std::string VolumeSaveLocation();
    static std::string LanguageSaveLocation();

    // Each returns whether the file now holds the record.
    static bool SaveVignetteData(const AllVignetteData& data);
    static bool SaveVignetteTutorialCompleted(const VignetteTutorialCompleted& data);
    static bool SaveEndingCreditsViewed(const EndingCreditsViewed& data);

    // A fresh record with one entry per house, in hierarchy order, each at state 0 and
    // miniLevel 0; the stored miniLevel of every house that is still in the hierarchy is taken
    // over. Stored states and houses no longer in the hierarchy are dropped.
    // A stored miniLevel below 0 is out of range; with the names alone, its house's number of
    // levels is not known, so no miniLevel above 0 is.
    static AllVignetteData LoadVignetteData(
        const std::vector<std::string>& houseNamesInHierarchyOrder);
    // The game's form: a stored miniLevel is kept in 0 to its house's number of levels.
    static AllVignetteData LoadVignetteData(const std::vector<House>& houseHierarchy);
    static VignetteTutorialCompleted LoadVignetteTutorialCompletedData();
    static EndingCreditsViewed LoadEndingCreditsViewedData();

    static bool SaveTiltSensitivityData(const TiltSensitivityData& data);
    // The stored settings; nullopt when there are none to use (the authored ones stay).
    static std::optional<TiltSensitivityData> LoadTiltSensitivityData();
    // The settings behaviour's form: the sensitivity is kept in the range its buttons step it in,
    // and the neutral angle in 0 to 90 degrees.
    static std::optional<TiltSensitivityData> LoadTiltSensitivityData(float sensitivityMin,
                                                                      float sensitivityMax);

    // The rest pose and the vibration choice; a missing or unusable file gives flat, vibrating.
    static bool SaveRestPoseData(const RestPoseData& data);
    static std::optional<RestPoseData> LoadRestPoseData();

    // The touch steering choice and whether the player was told of it; a missing or unusable file
    // leaves the choice to the game, untold.
    static bool SaveTouchSteeringData(const TouchSteeringData& data);
    static std::optional<TouchSteeringData> LoadTouchSteeringData();

    static bool SaveGalleryData(const GalleryCollectibleDataWrapper& data);
    // The stored collection, or an empty one.
    static GalleryCollectibleDataWrapper LoadGalleryData();

    static bool SaveOnboardingCompleted(const OnboardingCompleted& data);
    static OnboardingCompleted LoadOnboardingCompletedData();

    static bool SaveVolumeData(const VolumeData& data);
    // The stored volume; nullopt when there is none to use (the mixer keeps its own).
    static std::optional<VolumeData> LoadVolumeData();

    static bool SaveLanguageData(const LanguageData& data);
    // The language the player chose; nullopt when there is none (the device's is used).
    static std::optional<LanguageData> LoadLanguageData();
};

}  // namespace nl
