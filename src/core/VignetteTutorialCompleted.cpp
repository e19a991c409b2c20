/*
 * Stores the tutorial flag as a document whose root object has a single Boolean member, and reads
 * it back from one.
 */
#include "core/VignetteTutorialCompleted.h"

namespace nl {

NrbfDocument VignetteTutorialCompleted::toNrbf(const std::string& libraryName) const {
    NrbfDocument doc;
    doc.setRoot(doc.addClass(ClassName, libraryName,
                             {{"completed", NrbfMemberType::of(NrbfPrimitiveType::Boolean),
                               NrbfValue::boolean(completed)}}));
    return doc;
}

// The root's class is checked before the member is read, and the first failure is passed on to the
// caller, so no half-read record is returned.
SaveResult<VignetteTutorialCompleted> VignetteTutorialCompleted::fromNrbf(const NrbfDocument& doc) {
    using R = SaveResult<VignetteTutorialCompleted>;
    auto root = doc.expectClass(NrbfValue::objectAt(doc.root()), ClassName);
    if (!root) return R::failure(root);
    auto flag = doc.booleanMember(*root.value(), "completed");
    if (!flag) return R::failure(flag);
    VignetteTutorialCompleted out;
    out.completed = flag.value();
    return R::success(out);
}

}  // namespace nl
