/*
 * Reads and writes whole files, checks folders and paths, and converts between paths and "file:"
 * URLs, reporting failure through return values. A write goes to a draft beside the target, is
 * synced if asked, and is then renamed, so readers see either the old file or the new one. The
 * helpers leave the reason for a failure in errno, which WriteFile picks up before it cleans up.
 */
#include "engine/system/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/system/Log.h"

namespace lark {
namespace fs = std::filesystem;
namespace {

// write may take only part of the bytes or be interrupted by a signal, so it goes on with what is
// left. Empty input goes straight to the sync.
bool WriteAll(int file, std::string_view bytes, Sync sync) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return sync == Sync::Later || fdatasync(file) == 0;
}

bool SyncPath(const fs::path& path, int flags, int (*sync)(int)) {
    const int file = open(path.c_str(), flags | O_CLOEXEC);
    if (file < 0) return false;
    const bool synced = sync(file) == 0;
    close(file);
    return synced;
}

// Either way of keeping an existing file leaves the check to the kernel in one step, so another
// process cannot slip a file in between a check and the move. A taken path leaves EEXIST in errno.
bool MoveIntoPlace(const std::string& from, const fs::path& to, Existing existing) {
    if (existing == Existing::Replace) return rename(from.c_str(), to.c_str()) == 0;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Network file systems know no such rename, but a link does not replace either.
    return errno == EINVAL && link(from.c_str(), to.c_str()) == 0 && unlink(from.c_str()) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, size_t maxBytes) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    if (size > maxBytes) {
        Log::Warning("{} is too large to read: {} bytes", path.string(), size);
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured fails the read and gives none, not a text
    // padded with zeros. An empty file gives an empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadFileStart(const fs::path& path, size_t bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string start(bytes, '\0');
    file.read(start.data(), std::streamsize(bytes));
    if (file.bad()) return std::nullopt;
    // Reaching the end early is no error here; gcount tells how many bytes came, and the rest is
    // cut off.
    start.resize(size_t(file.gcount()));
    return start;
}

bool WriteFile(const fs::path& path, std::string_view bytes, Existing existing, Sync sync) {
    // Where the folder cannot be made, that is the cause to name, not the missing folder.
    std::error_code folder;
    fs::create_directories(path.parent_path(), folder);

    // The draft lies in the target's own folder because a rename cannot cross file systems.
    // mkostemp replaces the X's in the string itself, so each writer has its own draft.
    std::string draft = (path.parent_path() / ".draft-XXXXXX").string();
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    // mkostemp makes files that only their owner can read, and the rename would keep that.
    if (file >= 0) fchmod(file, 0644);
    const bool done = file >= 0 && WriteAll(file, bytes, sync) && MoveIntoPlace(draft, path, existing);
    // Taken before close and unlink, which may overwrite errno.
    const int cause = file < 0 && folder ? folder.value() : errno;
    if (file >= 0) close(file);
    if (done) return true;

    if (file >= 0) unlink(draft.c_str());
    if (cause != EEXIST) Log::Error("{} cannot be written: {}", path.string(), std::strerror(cause));
    return false;
}

bool SyncFile(const fs::path& path) {
    // Data first, then the folder: a rename is a change to the folder, and syncing the file alone
    // need not save its name.
    return SyncPath(path, O_RDONLY, fdatasync) && SyncPath(path.parent_path(), O_RDONLY | O_DIRECTORY, fsync);
}

// Makes a real file and removes it, so read-only file systems show up as well as missing
// permissions. With only /a present, /a/b/c is probed in /a.
std::optional<std::string> WhyUnwritable(const fs::path& folder) {
    // A folder that is not there yet will be made in the nearest one that is.
    fs::path existing = fs::absolute(folder);
    std::error_code ignored;
    while (!fs::is_directory(existing, ignored) && existing.has_relative_path()) existing = existing.parent_path();
    std::string probe = (existing / ".probe-XXXXXX").string();
    const int file = mkostemp(probe.data(), O_CLOEXEC);
    if (file < 0) return std::strerror(errno);
    close(file);
    unlink(probe.c_str());
    return std::nullopt;
}

// Judges the text alone, without looking at the disk. "a/../b" becomes "b" and passes; "a/../../b"
// becomes "../b" and is refused.
std::optional<fs::path> PathInside(const fs::path& folder, std::string_view relative) {
    const fs::path path = fs::path(relative).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == ".." || path == ".") return std::nullopt;
    // System calls end a path at a zero byte, so they would open another file than the one named.
    if (relative.find('\0') != relative.npos) return std::nullopt;
    return folder / path;
}

std::string FileUrl(const fs::path& path) {
    std::error_code ignored;
    return "file://" + EscapeUrl(fs::absolute(path, ignored).string(), "/");
}

std::optional<fs::path> PathOfFileUrl(std::string_view url) {
    if (!url.starts_with("file:")) return std::nullopt;
    url.remove_prefix(url.starts_with("file://") ? 7 : 5);
    std::string path = UnescapeUrl(url);
    // Checked after unescaping, since "%00" only now becomes a zero byte.
    if (path.find('\0') != path.npos) return std::nullopt;
    return fs::path(path).lexically_normal();
}

std::string EscapeUrl(std::string_view text, std::string_view keep) {
    std::string escaped;
    for (const char c : text) {
        const bool plain = std::isalnum(uint8_t(c)) || std::string_view("-._~").find(c) != text.npos;
        // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The casts keep such bytes from
        // turning negative.
        escaped += plain || keep.find(c) != keep.npos ? std::string(1, c) : fmt::format("%{:02X}", uint8_t(c));
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t byte = text[i];
        if (text[i] == '%' && i + 2 < text.size()) {
            uint8_t value = 0;
            const char* digits = text.data() + i + 1;
            // Both digits must be read, or the percent sign stays as it is: "%4g" and a final "%"
            // come through unchanged. Decoded bytes are not looked at again, so "%2541" gives
            // "%41".
            if (std::from_chars(digits, digits + 2, value, 16).ptr == digits + 2) {
                byte = value;
                i += 2;
            }
        }
        plain += char(byte);
    }
    return plain;
}

}  // namespace lark
