#include "tilt/TiltSensitivityData.h"

#include <cmath>

namespace nl {

NrbfDocument TiltSensitivityData::toNrbf(const std::string& libraryName) const {
    const auto single = NrbfMemberType::of(NrbfPrimitiveType::Single);
    NrbfDocument doc;
    doc.setRoot(
        doc.addClass(ClassName, libraryName,
                     {{"Sensitivity", single, NrbfValue::single(Sensitivity)},
                      {"NeutralPhoneAngle", single, NrbfValue::single(NeutralPhoneAngle)},
                      {"HoldingUprightEnabled", NrbfMemberType::of(NrbfPrimitiveType::Boolean),
                       NrbfValue::boolean(HoldingUprightEnabled)}}));
    return doc;
}

SaveResult<TiltSensitivityData> TiltSensitivityData::fromNrbf(const NrbfDocument& doc) {
    using R = SaveResult<TiltSensitivityData>;
    auto root = doc.expectClass(NrbfValue::objectAt(doc.root()), ClassName);
    if (!root) return R::failure(root);
    auto sensitivity = doc.singleMember(*root.value(), "Sensitivity");
    if (!sensitivity) return R::failure(sensitivity);
    auto angle = doc.singleMember(*root.value(), "NeutralPhoneAngle");
    if (!angle) return R::failure(angle);
    auto upright = doc.booleanMember(*root.value(), "HoldingUprightEnabled");
    if (!upright) return R::failure(upright);
    if (!std::isfinite(sensitivity.value()) || !std::isfinite(angle.value()))
        return R::failure("the tilt settings hold a value that is not a finite number");
    TiltSensitivityData out;
    out.Sensitivity = sensitivity.value();
    out.NeutralPhoneAngle = angle.value();
    out.HoldingUprightEnabled = upright.value();
    return R::success(out);
}

}  // namespace nl
