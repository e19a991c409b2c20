/*
 * Writes string lists and string-keyed dictionaries into an `NrbfDocument` in the shape the .NET
 * runtime serializes them, and reads them back. The writers add the inner objects first, since the
 * outer object refers to them by index, and return a member for the caller to place in its own
 * class. The readers look objects up under the same built type names and check sizes, types and
 * keys before using them. The size helpers imitate how the runtime's collections grow, so that
 * spare capacity and hash size follow from the count.
 */
#include "platform/save/NrbfCollections.h"

#include <algorithm>
#include <set>
#include <utility>

namespace nl {

namespace {

// Part of every type name built below. Writers and readers share these names, so changing the text
// alters both what is stored and what is looked for.
constexpr std::string_view kString =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kGeneric = "System.Collections.Generic.";

std::string generic(std::string_view name) {
    return std::string(kGeneric) + std::string(name);
}
std::string listName() {
    return generic("List`1[[") + std::string(kString) + "]]";
}
// Each type argument sits in its own brackets within an outer pair, giving name[[key type],[value
// type]]. The key type is always the string.
std::string stringKeyed(std::string_view name, std::string_view valueTypeName) {
    return generic(name) + "[[" + std::string(kString) + "],[" + std::string(valueTypeName) + "]]";
}

// The runtime's table of hash sizes; a dictionary that outgrows its buckets takes the first
// of these at least twice its size.
constexpr int kPrimes[] = {3,       7,       11,      17,      23,      29,      37,      47,
                           59,      71,      89,      107,     131,     163,     197,     239,
                           293,     353,     431,     521,     631,     761,     919,     1103,
                           1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,
                           5839,    7013,    8419,    10103,   12143,   14591,   17519,   21023,
                           25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
                           108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,
                           467237,  560689,  672827,  807403,  968897,  1162687, 1395263, 1674319,
                           2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool isPrime(long long n) {
    if (n < 2) return false;
    // Trial division up to the square root; `d` is 64 bits wide, so d * d does not overflow for
    // the sizes used here.
    for (long long d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

long long primeAtLeast(long long min) {
    for (int p : kPrimes)
        if (p >= min) return p;
    // `min | 1` starts at an odd number and steps by two, passing over even candidates. A prime
    // that is one more than a multiple of 101 is passed over as well.
    for (long long i = min | 1;; i += 2)  // past the table: the runtime's own search
        if (isPrime(i) && (i - 1) % 101 != 0) return i;
}

}  // namespace

// Capacity starts at 4 and doubles: 4 items give 4, 5 give 8 and 9 give 16. An empty list has no
// capacity at all.
int NrbfCollections::listCapacity(std::size_t count) {
    if (count == 0) return 0;
    std::size_t capacity = 4;
    while (capacity < count)
        capacity *= 2;
    return static_cast<int>(capacity);
}

int NrbfCollections::dictionaryBucketCount(std::size_t count) {
    if (count == 0) return 0;
    // Follows the growth step by step instead of taking the first prime that fits: for 10 entries
    // the size goes 3, 7 (at least 6), 17 (at least 14), although 11 would hold them.
    long long size = kPrimes[0];
    while (static_cast<long long>(count) > size)
        size = primeAtLeast(2 * size);
    return static_cast<int>(size);
}

NrbfDocument::Member NrbfCollections::addStringList(NrbfDocument& doc, std::string memberName,
                                                    const std::vector<std::string>& items) {
    NrbfDocument::ArrayObject array{
        NrbfDocument::ArrayObject::Shape::String, NrbfMemberType::string(), {}};
    array.items.reserve(static_cast<std::size_t>(listCapacity(items.size())));
    for (const auto& item : items)
        array.items.push_back(doc.addString(item));
    // Pads the array with nulls up to the capacity, so 5 strings are stored as 8 items. `_size`
    // tells the reader how many of them count.
    array.items.resize(static_cast<std::size_t>(listCapacity(items.size())), NrbfValue::null());
    auto arrayIndex = doc.addObject(std::move(array));
    auto count = static_cast<std::int32_t>(items.size());
    // `_version` gets the count too, as if each item had been added once to a new list.
    auto list = doc.addClass(
        listName(), "",
        {{"_items", NrbfMemberType::stringArray(), NrbfValue::objectAt(arrayIndex)},
         {"_size", NrbfMemberType::of(NrbfPrimitiveType::Int32), NrbfValue::int32(count)},
         {"_version", NrbfMemberType::of(NrbfPrimitiveType::Int32), NrbfValue::int32(count)}});
    return {std::move(memberName), NrbfMemberType::systemClass(listName()),
            NrbfValue::objectAt(list)};
}

SaveResult<std::vector<std::string>> NrbfCollections::readStringList(
    const NrbfDocument& doc, const NrbfValue& list, std::vector<std::string>* skipped) {
    using R = SaveResult<std::vector<std::string>>;
    auto object = doc.expectClass(list, listName());
    if (!object) return R::failure(object);
    auto size = doc.int32Member(*object.value(), "_size");
    if (!size) return R::failure(size);
    auto itemsValue = doc.member(*object.value(), "_items");
    const auto* items = itemsValue ? doc.arrayObject(*itemsValue) : nullptr;
    if (!items) return R::failure("a list has no item array");
    // The sign is tested first, because a negative size cast to `size_t` would turn into a huge
    // number. Array items beyond the size are legal padding and are not looked at.
    if (size.value() < 0 || static_cast<std::size_t>(size.value()) > items->items.size())
        return R::failure("a list's size does not fit its item array");
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(size.value()));
    for (std::size_t i = 0; i < static_cast<std::size_t>(size.value()); ++i) {
        const auto* s = doc.stringObject(items->items[i]);
        if (!s) {
            std::string why = "list item " + std::to_string(i) + " is " +
                              doc.describe(items->items[i]) + ", not a string";
            // Without `skipped` the first bad item fails the whole list. With it the item is
            // reported and left out, so later strings move up and positions in the result no
            // longer match the array.
            if (!skipped) return R::failure(why);
            skipped->push_back(std::move(why));
            continue;
        }
        out.push_back(s->text);
    }
    return R::success(std::move(out));
}

// `valueTypeName` and `valueMemberType` must describe the same type, and the entries' values must
// be of it. Keys are not compared here, so the caller has to keep them unique: the reader refuses
// a repeated one.
NrbfDocument::Member NrbfCollections::addStringDictionary(NrbfDocument& doc, std::string memberName,
                                                          std::string_view valueTypeName,
                                                          const NrbfMemberType& valueMemberType,
                                                          const std::vector<Entry>& entries) {
    const auto int32 = NrbfMemberType::of(NrbfPrimitiveType::Int32);
    const std::string pairName = stringKeyed("KeyValuePair`2", valueTypeName);
    const std::string comparerName =
        generic("GenericEqualityComparer`1[[") + std::string(kString) + "]]";
    auto comparer = doc.addClass(comparerName, "", {});
    auto count = static_cast<std::int32_t>(entries.size());
    std::vector<NrbfDocument::Member> members{
        {"Version", int32, NrbfValue::int32(count)},
        {"Comparer", NrbfMemberType::systemClass(comparerName), NrbfValue::objectAt(comparer)},
        {"HashSize", int32, NrbfValue::int32(dictionaryBucketCount(entries.size()))}};
    // An empty dictionary gets no `KeyValuePairs` member at all, and its hash size is 0.
    if (!entries.empty()) {
        // The pair's class is described once, and each pair object refers to that description by
        // index.
        auto pairInfo = doc.addClassInfo(
            {pairName, "", {"key", "value"}, {NrbfMemberType::string(), valueMemberType}});
        NrbfDocument::ArrayObject pairs{
            NrbfDocument::ArrayObject::Shape::Binary, NrbfMemberType::systemClass(pairName), {}};
        for (const auto& e : entries) {
            NrbfDocument::ClassObject pair{pairInfo, {doc.addString(e.key), e.value}, true};
            pairs.items.push_back(NrbfValue::objectAt(doc.addObject(std::move(pair))));
        }
        members.push_back({"KeyValuePairs", NrbfMemberType::systemClass(pairName + "[]"),
                           NrbfValue::objectAt(doc.addObject(std::move(pairs)))});
    }
    std::string name = stringKeyed("Dictionary`2", valueTypeName);
    auto dictionary = doc.addClass(name, "", std::move(members));
    return {std::move(memberName), NrbfMemberType::systemClass(std::move(name)),
            NrbfValue::objectAt(dictionary)};
}

SaveResult<std::vector<NrbfCollections::Entry>> NrbfCollections::readStringDictionary(
    const NrbfDocument& doc, const NrbfValue& dictionary, std::string_view valueTypeName,
    std::vector<std::string>* skipped) {
    using R = SaveResult<std::vector<Entry>>;
    auto object = doc.expectClass(dictionary, stringKeyed("Dictionary`2", valueTypeName));
    if (!object) return R::failure(object);
    std::vector<Entry> out;
    auto pairsValue = doc.member(*object.value(), "KeyValuePairs");
    // A missing member is what the writer leaves for no entries; a null one is taken the same way.
    if (!pairsValue || pairsValue->isNull()) return R::success(std::move(out));  // empty
    const auto* pairs = doc.arrayObject(*pairsValue);
    if (!pairs) return R::failure("a dictionary's pairs are " + doc.describe(*pairsValue));
    const std::string pairName = stringKeyed("KeyValuePair`2", valueTypeName);
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < pairs->items.size(); ++i) {
        std::string why;
        auto pair = doc.expectClass(pairs->items[i], pairName);
        std::optional<NrbfValue> key, value;
        if (pair) {
            key = doc.member(*pair.value(), "key");
            value = doc.member(*pair.value(), "value");
        }
        // The tests run in order, and a key is noted as seen only when its entry also has a value.
        // Of two entries with one key the first is therefore kept, while an entry lacking a value
        // does not block a later one with the same key.
        const auto* keyText = key ? doc.stringObject(*key) : nullptr;
        if (!pair)
            why = pair.error();
        else if (!keyText || !value)
            why = "it has no string key or no value";
        else if (!seen.insert(keyText->text).second)
            why = "it holds the key \"" + keyText->text + "\" twice";
        if (why.empty()) {
            out.push_back({keyText->text, *value});
            continue;
        }
        why = "dictionary entry " + std::to_string(i) + ": " + why;
        // As with lists, a null `skipped` makes the first bad entry fail the read; otherwise the
        // reason is collected and the remaining entries are still read.
        if (!skipped) return R::failure(why);
        skipped->push_back(std::move(why));
    }
    return R::success(std::move(out));
}

}  // namespace nl
