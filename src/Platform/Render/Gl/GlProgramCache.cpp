/*
 * Stores linked program binaries as files and gives them back as ready programs. Load and Keep
 * share Origin, the driver strings plus both sources, which is hashed into the file name and
 * stored whole inside the file. Load reads the file, lets Parse check its structure and checksum,
 * compares the origin and only then hands the binary to the driver; a file that fails on the way
 * goes through Refuse, and Load returns 0. Keep writes the same layout through WriteWhole;
 * MarkKeepable belongs before the link that precedes it.
 */
#include "Platform/Render/Gl/GlProgramCache.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "Platform/Core/FileText.h"
#include "Platform/Core/Log.h"

namespace Platform {

namespace {

// A kept program's file: this line, the origin's length and text, the
// program's format, its length and bytes, and the checksum of those bytes;
// numbers are 32 bits (the checksum 64), in the machine's own byte order,
// since the file never leaves the machine.
constexpr std::string_view Heading = "Brindle kept program 1\n";

// 64-bit FNV-1a: each byte is mixed in by xor, then by a multiply that wraps modulo 2^64. Two
// texts can share a hash, so Load compares the origin itself as well.
std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : bytes) {
        // Through unsigned char, since a plain char of 128 and up may be negative and would flip
        // the high bits as well.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string GlString(GLenum which) {
    const GLubyte* text = glGetString(which);
    // glGetString gives null on an error, and a std::string cannot be built from null.
    return text ? reinterpret_cast<const char*>(text) : "";
}

template <class T>
void Put(std::string& out, T value) {
    // Appends the value's raw bytes, so the type decides the width in the file; it has to be the
    // width that Parse reads.
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads what a file holds in order; once anything is missing every read fails.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_Rest(bytes) {}

    template <class T>
    std::optional<T> Number() {
        const std::optional<std::string_view> bytes = Bytes(sizeof(T));
        if (!bytes) return std::nullopt;
        T value;
        // Numbers follow texts of varying length and may lie unaligned, so they are copied out
        // rather than read through a cast pointer.
        std::memcpy(&value, bytes->data(), sizeof value);
        return value;
    }
    // Gives a view into the bytes the Reader was made with, valid as long as they are. Failure
    // sticks: after one short read even a read of 0 bytes fails.
    std::optional<std::string_view> Bytes(std::size_t count) {
        if (m_Failed || m_Rest.size() < count) {
            m_Failed = true;
            return std::nullopt;
        }
        const std::string_view taken = m_Rest.substr(0, count);
        m_Rest.remove_prefix(count);
        return taken;
    }
    bool AtEnd() const { return !m_Failed && m_Rest.empty(); }

private:
    std::string_view m_Rest;
    bool m_Failed = false;
};

// origin and binary point into the file's bytes, which must outlive this.
struct KeptProgram {
    std::string_view origin;
    GLenum format = 0;
    std::string_view binary;
};

// The parts of a kept file, or nothing with `reason` saying why not.
std::optional<KeptProgram> Parse(std::string_view bytes, std::string& reason) {
    Reader reader(bytes);
    KeptProgram kept;
    const auto heading = reader.Bytes(Heading.size());
    // A missing length becomes 0, but m_Failed is already set, so this read fails too instead of
    // passing for an empty text.
    const auto origin = reader.Bytes(reader.Number<std::uint32_t>().value_or(0));
    const auto format = reader.Number<std::uint32_t>();
    const auto binary = reader.Bytes(reader.Number<std::uint32_t>().value_or(0));
    const auto checksum = reader.Number<std::uint64_t>();
    // The reads stop at the first one missing: with the checksum there, all are.
    if (!checksum || !reader.AtEnd() || *heading != Heading) {
        reason = "not a whole kept program";
        return std::nullopt;
    }
    if (Fnv1a(*binary) != *checksum) {
        reason = "its program does not match its checksum";
        return std::nullopt;
    }
    kept.origin = *origin;
    kept.format = *format;
    kept.binary = *binary;
    return kept;
}

// Written beside and renamed over, so a kept file is whole or absent.
bool WriteWhole(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(file.parent_path(), code);
    if (code) {
        error = code.message();
        return false;
    }
    // The process id keeps two running games from writing the same temporary file.
    const std::filesystem::path temporary = file.string() + ".new" + std::to_string(getpid());
    {
        // The inner block closes the stream before the rename. A failed open also shows at the
        // flush, since writing to an unopened stream sets its error state.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary, code);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, code);
    if (code) {
        error = code.message();
        std::filesystem::remove(temporary, code);
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path GlProgramCache::DefaultFolder() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && *cacheHome && std::filesystem::path(cacheHome).is_absolute())
        return std::filesystem::path(cacheHome) / "brindle" / "programs";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".cache" / "brindle" / "programs";
    return {};
}

GlProgramCache::GlProgramCache(Log& log, std::filesystem::path folder) : m_Log(log), m_Folder(std::move(folder)) {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    m_Keeps = !m_Folder.empty() && formats > 0;
    m_Driver = GlString(GL_VENDOR) + "\n" + GlString(GL_RENDERER) + "\n" + GlString(GL_VERSION) + "\n" +
               GlString(GL_SHADING_LANGUAGE_VERSION) + "\n";
}

std::string GlProgramCache::Origin(const std::string& vertex, const std::string& fragment) const {
    std::string origin = m_Driver;
    origin += vertex;
    // The null keeps the two sources apart: without it "ab" with "c" and "a" with "bc" would give
    // the same origin.
    origin += '\0';
    origin += fragment;
    return origin;
}

std::filesystem::path GlProgramCache::FileFor(std::string_view name, const std::string& vertex,
                                              const std::string& fragment) const {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(Origin(vertex, fragment))));
    return m_Folder / (std::string(name) + "-" + hash + ".bin");
}

unsigned GlProgramCache::Load(std::string_view name, const std::string& vertex, const std::string& fragment) {
    if (!m_Keeps) return 0;
    const std::filesystem::path file = FileFor(name, vertex, fragment);
    std::error_code code;
    if (!std::filesystem::exists(file, code)) return 0;
    std::string reason;
    const std::optional<std::string> bytes = ReadTextFile(file, reason, MaxFileBytes);
    const std::optional<KeptProgram> kept = bytes ? Parse(*bytes, reason) : std::nullopt;
    // The file name holds just a hash, so the full text decides. Setting reason is enough, as the
    // test below refuses on it.
    if (kept && kept->origin != Origin(vertex, fragment))
        reason = "it was made from other sources or for another driver";
    if (!kept || !reason.empty()) {
        Refuse(file, name, reason);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glProgramBinary(program, kept->format, kept->binary.data(), static_cast<GLsizei>(kept->binary.size()));
    // An unknown format leaves an error behind; the link status says all.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    // A refused binary still leaves an unlinked program object, which has to be deleted.
    glDeleteProgram(program);
    Refuse(file, name, "the driver no longer takes it");
    return 0;
}

void GlProgramCache::Refuse(const std::filesystem::path& file, std::string_view name, const std::string& reason) {
    m_Log.Warning("Render", file.string() + ": the kept program \"" + std::string(name) + "\" is not used (" + reason +
                                "); it is compiled afresh");
}

void GlProgramCache::MarkKeepable(unsigned program) const {
    if (m_Keeps) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void GlProgramCache::Keep(std::string_view name, unsigned program, const std::string& vertex,
                          const std::string& fragment) {
    if (!m_Keeps || m_WriteRefused) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // A driver may offer no binary for this program; nothing is then written and nothing logged.
    if (length <= 0) return;
    std::vector<char> binary(static_cast<std::size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data());
    if (written <= 0) return;
    // The driver may write fewer bytes than it announced, so the stored size and checksum cover
    // written, not length.
    const std::string_view programBytes(binary.data(), static_cast<std::size_t>(written));
    const std::string origin = Origin(vertex, fragment);
    std::string bytes(Heading);
    Put(bytes, static_cast<std::uint32_t>(origin.size()));
    bytes += origin;
    Put(bytes, static_cast<std::uint32_t>(format));
    Put(bytes, static_cast<std::uint32_t>(programBytes.size()));
    bytes += programBytes;
    Put(bytes, Fnv1a(programBytes));
    std::string error;
    if (WriteWhole(FileFor(name, vertex, fragment), bytes, error)) return;
    // Makes later Keep calls return at once; Load still reads files kept earlier.
    m_WriteRefused = true;
    m_Log.Warning("Render", m_Folder.string() + ": programs cannot be kept here (" + error +
                                "); they are compiled at every start");
}

}  // namespace Platform
