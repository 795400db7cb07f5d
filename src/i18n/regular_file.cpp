/*
 * Reads a whole file into memory within a size limit, through a Descriptor class that has one form
 * for Windows and one for POSIX systems. ReadRegularFile opens the path once, then checks and
 * reads through that same descriptor, so the file checked is the file read even if the path is
 * replaced meanwhile. A failed open, check or read comes back as text in the result, with no bytes
 * beside it.
 */
#include "i18n/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace i18n {

namespace {

std::string ErrnoText(int error) { return std::generic_category().message(error); }

std::string TooLarge(std::size_t limit) { return "larger than " + std::to_string(limit) + " bytes"; }

#if defined(_WIN32)

class Descriptor {
public:
    // Without _O_BINARY the C runtime would turn CR LF into LF and take Ctrl-Z as the end of the
    // file.
    explicit Descriptor(const std::filesystem::path& file)
        : m_fd(_wopen(file.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT))
    {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            _close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool isRegularFile(long long& size) const
    {
        struct _stat64 info {};
        if (_fstat64(m_fd, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG)
            return false;
        size = info.st_size;
        return true;
    }
    long long read(char* into, std::size_t count) const
    {
        return _read(m_fd, into, static_cast<unsigned>(count));
    }

private:
    int m_fd;
};

#else

class Descriptor {
public:
    // O_NONBLOCK: opening a FIFO with no writer would wait for one for ever.
    explicit Descriptor(const std::filesystem::path& file)
        : m_fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool isRegularFile(long long& size) const
    {
        struct stat info {};
        if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode))
            return false;
        size = info.st_size;
        return true;
    }
    long long read(char* into, std::size_t count) const
    {
        ssize_t got;
        // A signal that arrives before any data makes read fail with EINTR; repeating the call
        // keeps that from counting as a failure.
        do {
            got = ::read(m_fd, into, count);
        } while (got < 0 && errno == EINTR);
        return got;
    }

private:
    int m_fd;
};

#endif

} // namespace

FileContent ReadRegularFile(const std::filesystem::path& file, std::size_t limit)
{
    FileContent content;
    const Descriptor fd(file);
    if (fd.get() < 0) {
        content.failure = ErrnoText(errno);
        return content;
    }
    long long size = 0;
    if (!fd.isRegularFile(size)) {
        content.failure = "not a regular file";
        return content;
    }
    if (size < 0 || static_cast<unsigned long long>(size) > limit) {
        content.failure = TooLarge(limit);
        return content;
    }

    // The size may change while reading; one byte past the limit tells that it grew too far.
    content.bytes.resize(static_cast<std::size_t>(size) + 1);
    std::size_t filled = 0;
    for (;;) {
        // A file of 10 bytes starts with a buffer of 11, so the read at its end returns 0 without
        // any growth. If all 11 bytes fill up, the buffer becomes 10 + 1 doubled plus 4096, so
        // 4118 bytes, or limit + 1 when that is less.
        if (filled == content.bytes.size()) {
            if (filled > limit)
                break;
            content.bytes.resize(std::min(limit + 1, filled * 2 + 4096));
        }
        const long long got = fd.read(content.bytes.data() + filled, content.bytes.size() - filled);
        if (got < 0) {
            // errno is turned into text before fd's destructor calls close, which may change it.
            content.failure = ErrnoText(errno);
            content.bytes.clear();
            return content;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > limit) {
        content.failure = TooLarge(limit);
        content.bytes.clear();
        return content;
    }
    // Cuts off the tail that resize had filled with zero bytes and no read reached.
    content.bytes.resize(filled);
    return content;
}

} // namespace i18n
