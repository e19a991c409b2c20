#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/AllVignetteData.h"
#include "core/EndingCreditsViewed.h"
#include "core/VignetteTutorialCompleted.h"
#include "gallery/GalleryCollectibleDataWrapper.h"
#include "tilt/RestPoseData.h"
#include "tilt/TiltSensitivityData.h"

namespace nl {

// The save files of the game, all in the persistent data folder, each holding one record as an
// MS-NRBF object stream.
//
// The operations take their data explicitly. The game manager adds the argument-less forms on
// top of these: SaveVignetteData() writes GameManager::ins->VignetteWrapper through
// SaveVignetteData(const AllVignetteData&), LoadVignetteData() passes the vignette names of
// its house hierarchy in order, and likewise for the tutorial and credits records. The tilt
// settings behaviour (SaveLocation, SerializeData, TryToDeserializeData) and the gallery store
// call the tilt and gallery operations below.
//
// Every file follows the same rules:
// - a save replaces the file atomically (see SaveFile::replace); when the flush or close
//   fails, the file's close-failure message is logged as an error and the old file is kept;
// - a missing file gives the record's defaults and logs nothing;
// - a file that exists but cannot be read or decoded, or holds another class, is logged as an
//   error naming the file, renamed aside (".unreadable") so that the next save does not
//   destroy it, and the defaults of a missing file are used;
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
    static std::string GallerySaveLocation();

    // Each returns whether the file now holds the record.
    static bool SaveVignetteData(const AllVignetteData& data);
    static bool SaveVignetteTutorialCompleted(const VignetteTutorialCompleted& data);
    static bool SaveEndingCreditsViewed(const EndingCreditsViewed& data);

    // A fresh record with one entry per house, in hierarchy order, each at state 0 and
    // miniLevel 0; the stored miniLevel of every house that is still in the hierarchy is taken
    // over. Stored states and houses no longer in the hierarchy are dropped.
    static AllVignetteData LoadVignetteData(
        const std::vector<std::string>& houseNamesInHierarchyOrder);
    static VignetteTutorialCompleted LoadVignetteTutorialCompletedData();
    static EndingCreditsViewed LoadEndingCreditsViewedData();

    static bool SaveTiltSensitivityData(const TiltSensitivityData& data);
    // The stored settings; nullopt when there are none to use (the authored ones stay).
    static std::optional<TiltSensitivityData> LoadTiltSensitivityData();

    // The rest pose and the vibration choice; a missing or unusable file gives flat, vibrating.
    static bool SaveRestPoseData(const RestPoseData& data);
    static std::optional<RestPoseData> LoadRestPoseData();

    static bool SaveGalleryData(const GalleryCollectibleDataWrapper& data);
    // The stored collection, or an empty one.
    static GalleryCollectibleDataWrapper LoadGalleryData();
};

}  // namespace nl
