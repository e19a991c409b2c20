#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/save/NrbfDocument.h"
#include "platform/save/SaveResult.h"

namespace nl {

// Encodes an NrbfDocument as an MS-NRBF binary object stream, laid out the way the platform's
// binary formatter lays it out, so that a record written here is byte for byte the file the
// original serializer writes:
// - ids are handed out in one sequence, in the order objects and libraries are met, starting
//   with the root at 1; a library record goes just before the first record that needs it;
// - a referenced class instance or array is written after the object that refers to it
//   (breadth first); a string, or a value-type instance, is written in place where it is first
//   met (a value type with a negative id) and referred back to afterwards;
// - the second and later instances of one ClassInfo are written as class-with-id records;
// - runs of nulls in arrays are folded into the null-multiple records.
//
// A document that cannot be written (indices out of range, a primitive member holding
// something else, nesting deeper than kMaxDepth, anything the reader would refuse, such as a
// stream over its size limit) is a failure with the reason.
class NrbfWriter {
public:
    static constexpr int kMaxDepth = 64;

    static SaveResult<std::vector<std::uint8_t>> write(const NrbfDocument& doc);
};

}  // namespace nl
