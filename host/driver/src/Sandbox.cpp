// The host's folder and the add-on's files in it.
#include "Sandbox.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "InputError.hpp"

namespace fs = std::filesystem;

namespace driver {

std::string MakeTemporaryFolder(const std::string& prefix)
{
    // mkdtemp replaces the trailing six X characters in place, so the pattern is copied into a
    // writable buffer that ends in a null character.
    std::string pattern = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr)
        throw InputError("cannot make a temporary folder in " + fs::temp_directory_path().string());
    return buffer.data();
}

void RemoveFolder(const std::string& path)
{
    // Errors are ignored, so a missing folder or a removal that stops partway passes without a
    // word.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string FindDataFolder()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        throw InputError("cannot find the running program: " + error.message() + "; name the data folder with --data");
    // Walks up from the program's folder, for example /opt/x/bin, /opt/x, /opt, /, and stops at
    // the root, where parent_path gives the same path back.
    for (fs::path folder = program.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        const fs::path data = folder / "zarvo-data";
        // The error code is overwritten on each check, so a folder that cannot be checked counts
        // as not holding the data.
        if (fs::is_directory(data / "addon" / "resources", error))
            return data.string();
        if (folder == folder.parent_path())
            break;
    }
    throw InputError("no folder zarvo-data beside " + program.string() + " or above it; name the data folder with --data");
}

void InstallAddOnFiles(const std::string& dataFolder, const std::string& programFolder)
{
    const fs::path source = fs::path(dataFolder) / "addon" / "library";
    const fs::path target = fs::path(programFolder) / "Add-Ons" / "ZARVO-Add-Ons";
    std::error_code error;
    // The target folder is made even when there is no source; files already in it that are not in
    // the source stay.
    fs::create_directories(target, error);
    if (error)
        throw InputError("cannot make the add-on's folder " + target.string() + ": " + error.message());
    if (!fs::exists(source))
        return;
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error)
        throw InputError("cannot install the add-on's files into " + target.string() + ": " + error.message());
}

std::string ReadTextFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw InputError(path + ": cannot be read");
    // Straight into a text as long as the file (a pipe's grows as it comes).
    std::string text;
    struct stat status {};
    // A regular file gets one byte more than its size, so the read that reaches the end returns 0
    // without another resize: a 100-byte file reads 100, then 0.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        text.resize(std::size_t(status.st_size) + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == text.size())
            text.resize(std::max<std::size_t>(2 * text.size(), 1 << 16));
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            throw InputError(path + ": cannot be read");
        }
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    ::close(fd);
    // Cuts off the unused tail, including the extra byte.
    text.resize(done);
    return text;
}

std::string OutputFile(const std::string& path)
{
    // Links are followed as the system follows them, to 40 at most.
    fs::path file(path);
    for (int links = 0;; ++links) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(file, error);
        // Checked before the error, so a path that does not exist, even at the end of a dangling
        // link, is returned as the place to write.
        if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular)
            return file.string();
        if (error)
            throw InputError(path + ": cannot be written: " + error.message());
        if (status.type() != fs::file_type::symlink) {
            throw InputError(file.string() == path ? path + ": not a regular file"
                                                   : path + ": leads to " + file.string() + ", which is not a regular file");
        }
        // Counted before each step, so 40 links are followed and the 41st is refused.
        if (links == 40)
            throw InputError(path + ": cannot be written: too many levels of links");
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            throw InputError(path + ": cannot be written: " + error.message());
        // A relative target is taken from the folder the link is in, not from the current folder.
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
}

int MakeTemporaryBeside(const std::string& file, std::string& name)
{
    // For example, "out.json" gives "out.json.tmp-" plus six characters. Keeping it in the same
    // folder lets the later rename replace the file in place.
    std::string pattern = file + ".tmp-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data());
    // The name is set only on success. On failure, -1 is returned with errno set by mkstemp.
    if (fd >= 0)
        name = buffer.data();
    return fd;
}

namespace {

// Written whole or not at all: to a temporary file beside the target,
// flushed to the disk, then renamed over it, so that a failed write (or a
// kill) leaves the old file, also when it is the driver's own input. Through
// a link, the file it leads to is replaced and the link stays. The temporary
// file goes when the replacement is not finished.
class Replacement {
public:
    explicit Replacement(const std::string& path) : path(path)
    {
        const std::string target = OutputFile(path);
        const fs::path file(target);
        std::error_code ignored;
        // Errors are ignored here, because a folder that could not be made shows up as mkstemp
        // failing.
        if (file.has_parent_path())
            fs::create_directories(file.parent_path(), ignored);
        std::string name;
        fd = MakeTemporaryBeside(target, name);
        if (fd < 0)
            Fail(errno);
        temporary = name;
        this->target = target;
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    // Unless Finish got as far as clearing the name, the temporary file is removed, so a thrown
    // write leaves the old file as it was.
    ~Replacement()
    {
        if (fd >= 0)
            ::close(fd);
        if (!temporary.empty())
            ::unlink(temporary.c_str());
    }

    void Write(std::string_view text)
    {
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            // Partial writes loop until the whole text is written; only EINTR is retried.
            if (n <= 0)
                Fail(errno);
            done += std::size_t(n);
        }
    }

    void Finish()
    {
        // Synced before the rename, so the new name never points at data that is not yet on the
        // disk.
        if (::fsync(fd) != 0)
            Fail(errno);
        const int closed = ::close(fd);
        // Set before close's result is checked, so the destructor never closes the descriptor a
        // second time.
        fd = -1;
        if (closed != 0)
            Fail(errno);
        // mkstemp makes the file for its owner alone; the output is an ordinary file.
        ::chmod(temporary.c_str(), 0644);
        if (std::rename(temporary.c_str(), target.c_str()) != 0)
            Fail(errno);
        // Cleared so that the destructor leaves the renamed file in place.
        temporary.clear();
    }

private:
    [[noreturn]] void Fail(int error) const { throw InputError(path + ": cannot be written: " + std::strerror(error)); }

    // path is the name given by the caller and used in messages, target is where the link chain
    // ends, and temporary is the file being written.
    std::string path, target, temporary;
    int fd = -1;
};

}  // namespace

void WriteTextFile(const std::string& path, const std::string& text)
{
    Replacement file(path);
    file.Write(text);
    file.Finish();
}

void WriteFileFrom(const std::string& path, const std::function<void(TextSink&)>& make)
{
    Replacement file(path);
    TextSink sink([&file](std::string_view piece) { file.Write(piece); });
    // If make throws, Replacement's destructor removes the temporary file and the old output
    // stays.
    make(sink);
    // Ordered so that anything the sink passes to Write when finished reaches the temporary file
    // before it is synced and renamed.
    sink.Finish();
    file.Finish();
}

}  // namespace driver
