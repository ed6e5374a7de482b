#include "Platform/Render/Gl/GlStreamBuffer.h"

#include <GLES3/gl3.h>

namespace Platform {

GlStreamBuffer::GlStreamBuffer() { glGenBuffers(1, &m_Buffer); }

GlStreamBuffer::~GlStreamBuffer() { glDeleteBuffers(1, &m_Buffer); }

void GlStreamBuffer::Upload(const void* data, std::size_t bytes, std::size_t capacityBytes) {
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    if (bytes > m_CapacityBytes) {
        m_CapacityBytes = capacityBytes;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_CapacityBytes), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace Platform
