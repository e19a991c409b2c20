/*
 * Converts the collected tags to and from an NRBF document whose root is a single class record
 * with one string-list member, "data". Both directions must agree on ClassName and that member
 * name, or existing saves stop loading.
 */
#include "gallery/GalleryCollectibleDataWrapper.h"

#include "platform/save/NrbfCollections.h"

namespace nl {

NrbfDocument GalleryCollectibleDataWrapper::toNrbf(const std::string& libraryName) const {
    NrbfDocument doc;
    auto member = NrbfCollections::addStringList(doc, "data", data);
    doc.setRoot(doc.addClass(ClassName, libraryName, {std::move(member)}));
    return doc;
}

SaveResult<GalleryCollectibleDataWrapper> GalleryCollectibleDataWrapper::fromNrbf(
    const NrbfDocument& doc, std::vector<std::string>* skipped) {
    using R = SaveResult<GalleryCollectibleDataWrapper>;
    auto root = doc.expectClass(NrbfValue::objectAt(doc.root()), ClassName);
    // Each step hands its failure to the caller, so a result is built only once the whole list has
    // been read.
    if (!root) return R::failure(root);
    auto list = doc.member(*root.value(), "data");
    if (!list) return R::failure("class " + std::string(ClassName) + " has no member data");
    auto tags = NrbfCollections::readStringList(doc, *list, skipped);
    if (!tags) return R::failure(tags);
    GalleryCollectibleDataWrapper out;
    out.data = std::move(tags.value());
    return R::success(std::move(out));
}

}  // namespace nl
