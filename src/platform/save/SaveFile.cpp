#include "platform/save/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace nl {

namespace {

std::string lastError(const char* what) {
    int e = errno;
    return std::string(what) + ": " + std::generic_category().message(e);
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads to the end, failing once more than maxSize bytes have come.
bool readAll(int fd, std::size_t maxSize, std::vector<std::uint8_t>& out, std::string& error) {
    std::uint8_t buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = lastError("read");
            return false;
        }
        if (n == 0) return true;
        if (out.size() + static_cast<std::size_t>(n) > maxSize) {
            error = "the file is larger than " + std::to_string(maxSize) + " bytes";
            return false;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
}

}  // namespace

bool SaveFile::exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

SaveFile::ReadResult SaveFile::read(const std::string& path, std::size_t maxSize) {
    ReadResult r;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r.status = errno == ENOENT ? ReadResult::Status::Missing : ReadResult::Status::Failed;
        r.error = lastError("open");
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.error = lastError("stat");
    } else if (!S_ISREG(st.st_mode)) {
        r.error = "not a regular file";
    } else if (static_cast<std::uint64_t>(st.st_size) > maxSize) {
        r.error = "the file is larger than " + std::to_string(maxSize) + " bytes";
    } else if (readAll(fd, maxSize, r.bytes, r.error)) {
        r.status = ReadResult::Status::Read;
    }
    if (r.status != ReadResult::Status::Read) {
        r.status = ReadResult::Status::Failed;
        r.bytes.clear();
    }
    r.closeFailed = ::close(fd) != 0;
    return r;
}

SaveFile::WriteResult SaveFile::replace(const std::string& path,
                                        std::span<const std::uint8_t> bytes) {
    WriteResult r;
    const std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        r.error = lastError("create");
        return r;
    }
    bool written = writeAll(fd, bytes);
    if (!written) r.error = lastError("write");
    bool flushed = written && ::fsync(fd) == 0;
    if (written && !flushed) r.error = lastError("flush");
    bool closed = ::close(fd) == 0;
    if (flushed && !closed) r.error = lastError("close");
    if (!written || !flushed || !closed) {
        r.status = written ? WriteResult::Status::CloseFailed : WriteResult::Status::Failed;
        ::unlink(temporary.c_str());
        return r;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        r.error = lastError("rename");
        ::unlink(temporary.c_str());
        return r;
    }
    r.status = WriteResult::Status::Written;
    return r;
}

std::optional<std::string> SaveFile::keepAside(const std::string& path) {
    for (int n = 1; n <= 100; ++n) {
        std::string candidate = path + ".unreadable" + (n == 1 ? "" : "-" + std::to_string(n));
        if (exists(candidate)) continue;
        if (::rename(path.c_str(), candidate.c_str()) == 0) return candidate;
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace nl
