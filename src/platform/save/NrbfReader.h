#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/save/NrbfDocument.h"
#include "platform/save/SaveResult.h"

namespace nl {

// Decodes an MS-NRBF binary object stream into an NrbfDocument.
//
// Every record of the format that a serialized object graph can hold is read (class records
// with and without member types, class-with-id, strings, single-dimension arrays of every kind,
// primitives, nulls, references, libraries); remoting messages and multi-dimension arrays are
// refused. Library names are kept but never required to be anything in particular.
//
// The input is untrusted: the stream is limited to kMaxStreamSize, nesting of in-place objects
// to kMaxDepth, every length and count is checked against the bytes that remain before anything
// is allocated for it, and the array slots of a whole stream never exceed its byte count. Any
// violation is a failure with the offset and the reason, never an exception.
class NrbfReader {
public:
    static constexpr std::size_t kMaxStreamSize = std::size_t{1} << 20;
    static constexpr int kMaxDepth = 64;

    static SaveResult<NrbfDocument> read(std::span<const std::uint8_t> bytes);
};

}  // namespace nl
