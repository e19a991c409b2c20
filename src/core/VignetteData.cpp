#include "core/VignetteData.h"

namespace nl {

std::size_t VignetteData::addClassInfo(NrbfDocument& doc, const std::string& libraryName) {
    const auto int32 = NrbfMemberType::of(NrbfPrimitiveType::Int32);
    return doc.addClassInfo({ClassName, libraryName, {"state", "miniLevel"}, {int32, int32}});
}

NrbfValue VignetteData::addTo(NrbfDocument& doc, std::size_t classInfo) const {
    NrbfDocument::ClassObject object{classInfo,
                                     {NrbfValue::int32(state), NrbfValue::int32(miniLevel)}};
    return NrbfValue::objectAt(doc.addObject(std::move(object)));
}

SaveResult<VignetteData> VignetteData::fromNrbf(const NrbfDocument& doc, const NrbfValue& value) {
    using R = SaveResult<VignetteData>;
    auto object = doc.expectClass(value, ClassName);
    if (!object) return R::failure(object);
    auto state = doc.int32Member(*object.value(), "state");
    if (!state) return R::failure(state);
    auto miniLevel = doc.int32Member(*object.value(), "miniLevel");
    if (!miniLevel) return R::failure(miniLevel);
    return R::success(VignetteData{state.value(), miniLevel.value()});
}

}  // namespace nl
