/*
 * Converts one house's progress to and from stream objects, leaving the field handling to
 * NrbfRecord.
 */
#include "core/VignetteData.h"

namespace nl {

std::size_t VignetteData::addClassInfo(NrbfDocument& doc, const std::string& libraryName) {
    return doc.addClassInfo(NrbfRecord::classInfo<VignetteData>(libraryName));
}

// The index must come from addClassInfo on this same document, since it refers to metadata stored
// there.
NrbfValue VignetteData::addTo(NrbfDocument& doc, std::size_t classInfo) const {
    return NrbfValue::objectAt(
        doc.addObject(NrbfDocument::ClassObject{classInfo, NrbfRecord::values(*this)}));
}

SaveResult<VignetteData> VignetteData::fromNrbf(const NrbfDocument& doc, const NrbfValue& value) {
    return NrbfRecord::readObject<VignetteData>(doc, value);
}

}  // namespace nl
