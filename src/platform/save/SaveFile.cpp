#include "platform/save/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>
#include <signal.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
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
    // Non-blocking, so that a named pipe or a device at the path cannot hold up start-up; it is
    // refused below as not a regular file. For regular files the flag changes nothing.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A path below a regular file cannot hold a file either: nothing is there to read.
        bool missing = errno == ENOENT || errno == ENOTDIR;
        r.status = missing ? ReadResult::Status::Missing : ReadResult::Status::Failed;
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
    std::string temporary;
    int fd = createTemporary(path, temporary);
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
    if (onReplaced()) onReplaced()(path);
    return r;
}

std::function<void(const std::string& path)>& SaveFile::onReplaced() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

// "<path>.<process>.<n>.tmp", created only if nothing (not even a dangling link) is there, so a
// link planted at the name cannot redirect the save, and two running games never share one.
int SaveFile::createTemporary(const std::string& path, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 64; ++attempt) {
        temporary = path + "." + std::to_string(::getpid()) + "." +
                    std::to_string(counter.fetch_add(1)) + kTemporarySuffix;
        int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

namespace {

// The process a temporary file's name says wrote it, or 0 when the name has none.
long writerOf(const std::string& name, const std::string& stem) {
    std::string rest = name.substr(stem.size());  // ".<pid>.<n>.tmp" or ".tmp"
    if (rest.size() < 2 || rest[0] != '.') return 0;
    char* end = nullptr;
    long pid = std::strtol(rest.c_str() + 1, &end, 10);
    return end && *end == '.' ? pid : 0;
}

bool running(long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

}  // namespace

int SaveFile::removeStaleTemporaries(const std::string& folder, const std::string& fileName) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() < fileName.size() + 4 || name.compare(0, fileName.size(), fileName) != 0 ||
            !name.ends_with(kTemporarySuffix))
            continue;
        long pid = writerOf(name, fileName);
        if (pid == ::getpid() || running(pid)) continue;  // another game may be saving now
        std::string full = folder + "/" + name;
        struct stat st {};
        // Only what a crashed save leaves: a file (or a link, which unlink removes, not its
        // target).
        if (::lstat(full.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            continue;
        if (::unlink(full.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

std::optional<std::string> SaveFile::keepAside(const std::string& path, std::string* error) {
    if (error) *error = "every name from .unreadable to .unreadable-100 is taken";
    for (int n = 1; n <= 100; ++n) {
        std::string candidate = path + ".unreadable" + (n == 1 ? "" : "-" + std::to_string(n));
        if (exists(candidate)) continue;
        if (::rename(path.c_str(), candidate.c_str()) == 0) return candidate;
        if (error) *error = lastError("rename");
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace nl
