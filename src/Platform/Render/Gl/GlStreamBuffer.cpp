/*
 * Keeps one GL buffer whose storage is replaced only when an upload needs more than it holds.
 */
#include "Platform/Render/Gl/GlStreamBuffer.h"

#include <GLES3/gl3.h>

namespace Platform {

GlStreamBuffer::GlStreamBuffer(Kind kind)
    : m_Target(kind == Kind::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER) {
    glGenBuffers(1, &m_Buffer);
}

GlStreamBuffer::~GlStreamBuffer() { glDeleteBuffers(1, &m_Buffer); }

void GlStreamBuffer::Upload(const void* data, std::size_t bytes, std::size_t capacityBytes) {
    glBindBuffer(m_Target, m_Buffer);
    // Taking the list's capacity, not its size, saves regrowth: 100 bytes in a list with room for
    // 160 leave space for 60 more.
    if (bytes > m_CapacityBytes) {
        m_CapacityBytes = capacityBytes;
        glBufferData(m_Target, static_cast<GLsizeiptr>(m_CapacityBytes), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(m_Target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace Platform
