#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/save/NrbfDocument.h"
#include "platform/save/SaveResult.h"

namespace nl {

// The platform serializer's standard encodings of its generic collections, as they stand in
// files written by the runtime's binary formatter:
// - List<string>: class List`1 with _items (a string array as long as the list's capacity,
//   unused slots null), _size and _version;
// - Dictionary<string, V>: class Dictionary`2 with Version, Comparer (a
//   GenericEqualityComparer`1 with no members), HashSize and, unless empty, KeyValuePairs (an
//   array of KeyValuePair`2 structs with key and value), entries in insertion order.
// Capacity, version and bucket count are those the runtime's collections reach when their
// items are added one at a time, which is how the game builds them.
//
// Reading checks the class names without assembly names (see NrbfTypeName), and ignores the
// bookkeeping members (capacity, version, comparer, bucket count).
class NrbfCollections {
public:
    struct Entry {
        std::string key;
        NrbfValue value;
    };

    // Adds a list; returns the member type and value to declare in the owning class.
    static NrbfDocument::Member addStringList(NrbfDocument& doc, std::string memberName,
                                              const std::vector<std::string>& items);
    // With `skipped`, an item that is not a string (a null, say) is left out and described
    // there instead of failing the whole list.
    static SaveResult<std::vector<std::string>> readStringList(
        const NrbfDocument& doc, const NrbfValue& list,
        std::vector<std::string>* skipped = nullptr);

    // Adds a dictionary from string to `valueTypeName` (assembly-qualified, as in
    // "VignetteData, Nightlight, Version=1.0.0.0, ..."), each value declared as
    // `valueMemberType` in its key/value pair.
    static NrbfDocument::Member addStringDictionary(NrbfDocument& doc, std::string memberName,
                                                    std::string_view valueTypeName,
                                                    const NrbfMemberType& valueMemberType,
                                                    const std::vector<Entry>& entries);
    // The entries in stream order; keys must be strings and unique. `valueTypeName` is
    // matched without assembly names, so the bare class name is enough. With `skipped`, an
    // unsound entry (a null, a key that is no string, a second entry for a key) is left out and
    // described there instead of failing the whole dictionary.
    static SaveResult<std::vector<Entry>> readStringDictionary(
        const NrbfDocument& doc, const NrbfValue& dictionary, std::string_view valueTypeName,
        std::vector<std::string>* skipped = nullptr);

    // The runtime's growth rules, exposed for the tests.
    static int listCapacity(std::size_t count);
    static int dictionaryBucketCount(std::size_t count);
};

}  // namespace nl
