#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/VignetteData.h"
#include "platform/save/NrbfDocument.h"
#include "platform/save/SaveResult.h"

namespace nl {

// The saved progress of every dream house, keyed by the house's vignette name.
class AllVignetteData {
public:
    static constexpr const char* ClassName = "AllVignetteData";

    // A map that keeps its entries in the order they were added, as the dictionary the file
    // was designed around does (and as the file lists them).
    class Dictionary {
    public:
        struct Entry {
            std::string key;
            VignetteData value;
            bool operator==(const Entry&) const = default;
        };

        // Adds the entry unless the key is present; returns whether it was added.
        bool Add(const std::string& key, const VignetteData& value);
        bool ContainsKey(std::string_view key) const { return index_.find(key) != index_.end(); }
        VignetteData* find(std::string_view key);
        const VignetteData* find(std::string_view key) const;
        // The entry for the key, added with the defaults when missing.
        VignetteData& operator[](const std::string& key);

        std::size_t size() const { return entries_.size(); }
        bool empty() const { return entries_.empty(); }
        std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
        std::vector<Entry>::const_iterator end() const { return entries_.end(); }

        bool operator==(const Dictionary& other) const { return entries_ == other.entries_; }

    private:
        std::vector<Entry> entries_;
        std::map<std::string, std::size_t, std::less<>> index_;
    };

    Dictionary saved_Dictionary;

    // The whole stream with this record as its root; `libraryName` is the game's library.
    NrbfDocument toNrbf(const std::string& libraryName) const;
    // With `skipped`, unsound entries are left out and described there (see NrbfCollections).
    static SaveResult<AllVignetteData> fromNrbf(const NrbfDocument& doc,
                                                std::vector<std::string>* skipped = nullptr);

    bool operator==(const AllVignetteData&) const = default;
};

}  // namespace nl
