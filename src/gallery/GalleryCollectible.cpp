/*
 * Reads the gallery pieces from gallery.json and turns tags in other content into pieces of that
 * list. all() loads the file at its first call for a content folder and keeps the result, which
 * find() searches. The field loader copies the piece it finds, so a loaded field holds the picture
 * and place as well as the tag, while writing it out gives the tag alone. Whether a piece is
 * collected is asked of GalleryManager at each call.
 */
#include "gallery/GalleryCollectible.h"

#include <map>

#include "gallery/GalleryManager.h"
#include "platform/core/ContentFiles.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace nl {

namespace {

std::vector<GalleryCollectible> readPieces() {
    std::vector<GalleryCollectible> out;
    auto doc = ContentFiles::parse("gallery.json");
    // all() keeps this empty list like any other, so a file that fails to parse is not tried again
    // for the same folder.
    if (!doc) return out;
    const nlohmann::json* pieces =
        doc->is_object() && doc->contains("pieces") ? &(*doc)["pieces"] : nullptr;
    if (!pieces || !pieces->is_array()) {
        Log::error("gallery.json: no list \"pieces\"");
        return out;
    }
    for (const auto& p : *pieces) {
        GalleryCollectible piece;
        // value() throws on anything but an object, so is_object() is tested first. An entry that
        // is missing or not text leaves its field empty and does not end the read.
        if (p.is_object() && p.value("collectibleTag", nlohmann::json()).is_string())
            piece.collectibleTag = p["collectibleTag"].get<std::string>();
        if (p.is_object() && p.value("bigSprite", nlohmann::json()).is_string())
            piece.bigSprite = p["bigSprite"].get<std::string>();
        if (p.is_object() && p.value("foundIn", nlohmann::json()).is_string())
            piece.foundIn = p["foundIn"].get<std::string>();
        // find() looks pieces up by tag, so an entry without one is logged and left out while the
        // others are kept.
        if (piece.collectibleTag.empty())
            Log::error("gallery.json: a piece without a collectibleTag");
        else
            out.push_back(std::move(piece));
    }
    return out;
}

}  // namespace

const std::vector<GalleryCollectible>& GalleryCollectible::all() {
    // Read once per content folder: tests point the game at folders of their own.
    static std::map<std::string, std::vector<GalleryCollectible>> byFolder;
    auto it = byFolder.find(Paths::contentFolder());
    if (it == byFolder.end()) it = byFolder.emplace(Paths::contentFolder(), readPieces()).first;
    // A std::map does not move its entries when others are added, so this reference, and the
    // pointers find() returns, stay valid when another folder is read.
    return it->second;
}

const GalleryCollectible* GalleryCollectible::find(const std::string& tag) {
    // Should two pieces share a tag, the first in the file is the one found.
    for (const GalleryCollectible& piece : all())
        if (piece.collectibleTag == tag) return &piece;
    return nullptr;
}

bool GalleryCollectible::IsCollected() const {
    GalleryManager* store = GalleryManager::Instance();
    return store && store->GetIsCollected(*this);
}

bool FieldTraits<GalleryCollectible>::load(const nlohmann::json& j, GalleryCollectible& v,
                                           FieldContext& c) {
    // Null and empty text both mean no piece, which is a valid value and not an error; dump writes
    // it as null.
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        v = {};
        return true;
    }
    if (!j.is_string()) return fieldio::wrongType(j, "a gallery piece's tag", c);
    const GalleryCollectible* piece = GalleryCollectible::find(j.get<std::string>());
    // An unknown tag is reported, and v keeps the value it had.
    if (!piece) {
        c.report("no gallery piece \"" + j.get<std::string>() + "\" in gallery.json");
        return false;
    }
    v = *piece;
    return true;
}

nlohmann::json FieldTraits<GalleryCollectible>::dump(const GalleryCollectible& v) {
    if (v.empty()) return nullptr;
    return v.collectibleTag;
}

}  // namespace nl
