/*
 * Turns the viewed flag into a document whose root is a single class record, and reads it back.
 * Reading checks the root's class before its member and hands on the first failure instead of a
 * default flag.
 */
#include "core/EndingCreditsViewed.h"

namespace nl {

NrbfDocument EndingCreditsViewed::toNrbf(const std::string& libraryName) const {
    NrbfDocument doc;
    doc.setRoot(doc.addClass(
        ClassName, libraryName,
        {{"viewed", NrbfMemberType::of(NrbfPrimitiveType::Boolean), NrbfValue::boolean(viewed)}}));
    return doc;
}

SaveResult<EndingCreditsViewed> EndingCreditsViewed::fromNrbf(const NrbfDocument& doc) {
    using R = SaveResult<EndingCreditsViewed>;
    auto root = doc.expectClass(NrbfValue::objectAt(doc.root()), ClassName);
    if (!root) return R::failure(root);
    auto flag = doc.booleanMember(*root.value(), "viewed");
    if (!flag) return R::failure(flag);
    EndingCreditsViewed out;
    out.viewed = flag.value();
    return R::success(out);
}

}  // namespace nl
