#pragma once
// A buffer rewritten every frame (instances, particle quads, the canvases'
// vertices and indices). It grows
// to the largest frame yet, in one go, and is rewritten in place after that,
// so a steady frame asks the driver for no new storage.

#include <cstddef>
#include <vector>

namespace Platform {

class GlStreamBuffer {
public:
    enum class Kind { Vertices, Indices };

    explicit GlStreamBuffer(Kind kind = Kind::Vertices);
    ~GlStreamBuffer();
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

    unsigned Id() const { return m_Buffer; }

    // Binds the buffer and puts the list's elements at its start; the
    // buffer takes the list's capacity when it grows.
    template <class T>
    void Upload(const std::vector<T>& list) {
        Upload(list.data(), list.size() * sizeof(T), list.capacity() * sizeof(T));
    }

private:
    void Upload(const void* data, std::size_t bytes, std::size_t capacityBytes);

    unsigned m_Target;
    unsigned m_Buffer = 0;
    std::size_t m_CapacityBytes = 0;
};

}  // namespace Platform
