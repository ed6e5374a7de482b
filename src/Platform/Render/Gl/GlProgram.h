#pragma once
// One linked GLSL ES 3.00 program: vertex and fragment source compiled and
// linked once, its uniforms looked up by name. A shader that does not compile
// or link is one log line with the driver's reason, and the program is not
// usable (Valid() false), so the renderer draws without it instead of failing.

#include <string>
#include <string_view>

namespace Platform {

class GlProgramCache;
class Log;

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // `name` names the program in the log line. With a cache, a program kept
    // from an earlier run is used when it is there, and one compiled is kept.
    bool Build(Log& log, std::string_view name, const std::string& vertexSource, const std::string& fragmentSource,
               GlProgramCache* cache = nullptr);

    bool Valid() const { return m_Program != 0; }
    unsigned Id() const { return m_Program; }
    void Use() const;
    // -1 for a uniform the program lacks (GL ignores it when set).
    int Uniform(const char* name) const;

private:
    void Adopt(unsigned program);

    unsigned m_Program = 0;
};

}  // namespace Platform
