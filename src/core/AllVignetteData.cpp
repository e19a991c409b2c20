/*
 * Keeps saved records in the order they were added and converts them to and from an NRBF document.
 * The dictionary pairs a vector, which holds the entries, with an index from key to vector
 * position; Add writes both, so they stay in step. toNrbf walks the entries in order, and fromNrbf
 * rebuilds them through Add, either stopping at the first bad house or leaving it out.
 */
#include "core/AllVignetteData.h"

#include "platform/save/NrbfCollections.h"

namespace nl {

bool AllVignetteData::Dictionary::Add(const std::string& key, const VignetteData& value) {
    if (ContainsKey(key)) return false;
    // The index is written before the push, while the size still equals the new entry's position.
    index_.emplace(key, entries_.size());
    entries_.push_back({key, value});
    return true;
}

VignetteData* AllVignetteData::Dictionary::find(std::string_view key) {
    auto it = index_.find(key);
    // Points into the vector, so a later Add may move the entry and leave the pointer dangling.
    return it == index_.end() ? nullptr : &entries_[it->second].value;
}

const VignetteData* AllVignetteData::Dictionary::find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].value;
}

VignetteData& AllVignetteData::Dictionary::operator[](const std::string& key) {
    if (auto* v = find(key)) return *v;
    Add(key, VignetteData{});
    return entries_.back().value;
}

NrbfDocument AllVignetteData::toNrbf(const std::string& libraryName) const {
    NrbfDocument doc;
    // One class description is added up front and shared by every record written below.
    auto valueInfo = VignetteData::addClassInfo(doc, libraryName);
    std::vector<NrbfCollections::Entry> entries;
    entries.reserve(saved_Dictionary.size());
    for (const auto& e : saved_Dictionary)
        entries.push_back({e.key, e.value.addTo(doc, valueInfo)});
    auto member = NrbfCollections::addStringDictionary(
        doc, "saved_Dictionary", std::string(VignetteData::ClassName) + ", " + libraryName,
        NrbfMemberType::classIn(VignetteData::ClassName, libraryName), entries);
    doc.setRoot(doc.addClass(ClassName, libraryName, {std::move(member)}));
    return doc;
}

SaveResult<AllVignetteData> AllVignetteData::fromNrbf(const NrbfDocument& doc,
                                                      std::vector<std::string>* skipped) {
    using R = SaveResult<AllVignetteData>;
    auto root = doc.expectClass(NrbfValue::objectAt(doc.root()), ClassName);
    if (!root) return R::failure(root);
    auto map = doc.member(*root.value(), "saved_Dictionary");
    if (!map) return R::failure("class AllVignetteData has no member saved_Dictionary");
    auto entries =
        NrbfCollections::readStringDictionary(doc, *map, VignetteData::ClassName, skipped);
    if (!entries) return R::failure(entries);
    AllVignetteData out;
    for (const auto& e : entries.value()) {
        auto value = VignetteData::fromNrbf(doc, e.value);
        if (value) {
            // If a key came twice, Add would keep the first value.
            out.saved_Dictionary.Add(e.key, value.value());
            continue;
        }
        std::string why = "house \"" + e.key + "\": " + value.error();
        if (!skipped) return R::failure(why);
        skipped->push_back(std::move(why));
    }
    return R::success(std::move(out));
}

}  // namespace nl
