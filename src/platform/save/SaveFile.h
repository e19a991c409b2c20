#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nl {

// The file steps of a save file: whole-file reads with a size limit, replacement that is
// atomic, and putting an unreadable file aside so that the next save cannot destroy it.
class SaveFile {
public:
    struct ReadResult {
        enum class Status { Read, Missing, Failed };
        Status status = Status::Missing;
        std::vector<std::uint8_t> bytes;
        std::string error;         // when Failed
        bool closeFailed = false;  // read, but closing the file reported an error
    };
    struct WriteResult {
        enum class Status { Written, CloseFailed, Failed };
        Status status = Status::Failed;
        std::string error;  // when not Written
    };

    // Reads the whole file. A file over maxSize bytes is Failed without being read.
    static ReadResult read(const std::string& path, std::size_t maxSize);

    // Replaces the file with `bytes`: writes a temporary file of its own beside it
    // ("<path>.<process>.<n>.tmp", created exclusively, never through a link), flushes it to the
    // disk, closes it and renames it over the file. After a crash at any point the file holds the
    // old bytes or the new ones, never a mixture. When anything before the rename fails
    // (CloseFailed: the flush or close) the old file is left as it was and the temporary one is
    // removed.
    static WriteResult replace(const std::string& path, std::span<const std::uint8_t> bytes);

    // Called with the path after every replacement that was written: the browser's data folder
    // lives in memory and is copied to lasting storage then. Empty on the desktop.
    static std::function<void(const std::string& path)>& onReplaced();

    // Renames the file to "<path>.unreadable" (or "<path>.unreadable-2", "-3", ... when that
    // is taken) and returns the new path; nullopt when it could not be moved, with the reason in
    // `error`.
    static std::optional<std::string> keepAside(const std::string& path,
                                                std::string* error = nullptr);

    // Removes the temporary files that saves of `fileName` interrupted by a crash left in
    // `folder`; those of a game still running are left alone. Returns how many went.
    static int removeStaleTemporaries(const std::string& folder, const std::string& fileName);

    static constexpr const char* kTemporarySuffix = ".tmp";

    static bool exists(const std::string& path);

private:
    static int createTemporary(const std::string& path, std::string& temporary);
};

}  // namespace nl
