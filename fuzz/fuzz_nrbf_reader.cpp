// Feeds arbitrary bytes to the save-file reader. Besides the sanitizers' checks it holds the
// reader and writer to two promises: whatever the reader accepts, the writer either refuses
// or writes as a stream the reader accepts again and that writes back to the same bytes; and
// every record that decodes encodes to a stream that decodes to the same record.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/AllVignetteData.h"
#include "core/EndingCreditsViewed.h"
#include "core/LanguageData.h"
#include "core/VignetteTutorialCompleted.h"
#include "gallery/GalleryCollectibleDataWrapper.h"
#include "platform/save/NrbfReader.h"
#include "platform/save/NrbfWriter.h"
#include "tilt/TiltSensitivityData.h"

namespace {

const char* const kLibrary = "Nightlight, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

template <class Record>
void checkRecord(const nl::NrbfDocument& doc) {
    auto record = Record::fromNrbf(doc);
    if (!record) return;
    auto bytes = nl::NrbfWriter::write(record.value().toNrbf(kLibrary));
    if (!bytes) return;  // too large to write
    auto doc2 = nl::NrbfReader::read(bytes.value());
    if (!doc2) __builtin_trap();
    auto again = Record::fromNrbf(doc2.value());
    if (!again || !(again.value() == record.value())) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto doc = nl::NrbfReader::read(std::span<const std::uint8_t>(data, size));
    if (!doc) return 0;
    checkRecord<nl::AllVignetteData>(doc.value());
    checkRecord<nl::VignetteTutorialCompleted>(doc.value());
    checkRecord<nl::EndingCreditsViewed>(doc.value());
    checkRecord<nl::TiltSensitivityData>(doc.value());
    checkRecord<nl::GalleryCollectibleDataWrapper>(doc.value());
    checkRecord<nl::LanguageData>(doc.value());

    auto bytes = nl::NrbfWriter::write(doc.value());
    if (!bytes) return 0;
    auto doc2 = nl::NrbfReader::read(bytes.value());
    if (!doc2) __builtin_trap();
    auto bytes2 = nl::NrbfWriter::write(doc2.value());
    if (!bytes2 || bytes2.value() != bytes.value()) __builtin_trap();
    return 0;
}
