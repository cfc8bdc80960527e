/*
 * Collects quads as vertices on the CPU and turns them into indexed triangle draws. The caller
 * picks a state, sets a matrix and adds corners; a changed state, a new matrix or a full queue
 * sends what is waiting through flush, so earlier quads are drawn with the settings they were
 * queued under. The index buffer is filled once at construction, while the vertex buffer is filled
 * again at every draw.
 */
#include "engine/render/QuadBatch.h"

#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstring>

namespace engine {

QuadBatch::QuadBatch() {
    vertices_.reserve(size_t(kMaxQuads) * 4);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);

    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sizeof(BatchVertex) * kMaxQuads * 4), nullptr, GL_STREAM_DRAW);

    std::vector<GLuint> indices(size_t(kMaxQuads) * 6);
    // Two triangles share the diagonal from corner 0 to corner 2: quad 1 starts at vertex 4 and
    // gets 4, 5, 6 and 6, 7, 4.
    for (GLuint q = 0; q < GLuint(kMaxQuads); ++q) {
        const GLuint base = q * 4;
        const GLuint quad[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
        std::memcpy(&indices[q * 6], quad, sizeof(quad));
    }
    glGenBuffers(1, &indexBuffer_);
    // The vertex array bound above records this binding, so flush only has to bind the vertex
    // array to get the indices back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);

    const GLsizei stride = sizeof(BatchVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(BatchVertex, multiply)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, offset)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(BatchVertex, smooth)));

    glGenSamplers(3, samplers_);
    for (int i = 0; i < 3; ++i) {
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, i == 1 ? GL_LINEAR : GL_NEAREST);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, i == 0 ? GL_NEAREST : GL_LINEAR);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glEnable(GL_BLEND);
}

QuadBatch::~QuadBatch() {
    glDeleteSamplers(3, samplers_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

bool QuadBatch::setState(const State& state) {
    if (state == state_) return false;
    // Must come before any binding below, because the queued quads belong to the old state.
    flush();
    const bool programChanged = state.program != state_.program || state.uniforms != state_.uniforms;
    state_ = state;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state_.texture);
    // A bound sampler overrides the texture's own filter and wrap settings.
    glBindSampler(0, samplers_[state_.filterPerQuad ? 2 : state_.smooth ? 1 : 0]);
    if (state_.blend.enabled) {
        glEnable(GL_BLEND);
        glBlendEquation(state_.blend.equation);
        glBlendFunc(state_.blend.source, state_.blend.destination);
    } else {
        glDisable(GL_BLEND);
    }
    if (programChanged) bindProgram();
    return programChanged;
}

void QuadBatch::reset() {
    // The emptied state has no program, so the next setState with one reports a change and the
    // caller sets its uniforms again.
    flush();
    state_ = State{};
}

void QuadBatch::bindProgram() {
    if (!state_.program) return;
    glUseProgram(state_.program->id());
    glUniformMatrix4fv(state_.program->matrixLocation(), 1, GL_FALSE, matrix_);
}

void QuadBatch::setMatrix(const float matrix[16]) {
    flush();
    std::memcpy(matrix_, matrix, sizeof(matrix_));
    // A uniform belongs to one program, so the matrix is also kept in matrix_ and sent again
    // whenever setState changes programs.
    bindProgram();
}

void QuadBatch::add(const BatchVertex corners[4]) {
    // Drawing at the reserved capacity keeps the vector from growing; clear() in flush leaves that
    // capacity in place.
    if (vertices_.size() + 4 > vertices_.capacity()) flush();
    vertices_.insert(vertices_.end(), corners, corners + 4);
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    // Without a program the queued quads are dropped and no draw is counted.
    if (state_.program) {
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        // Respecifying the store lets the driver hand out fresh memory instead of waiting for
        // the previous draw to finish with the old one.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(BatchVertex)), vertices_.data(),
                     GL_STREAM_DRAW);
        // Four vertices become six indices: 8 queued vertices are 2 quads, so 12 indices.
        glDrawElements(GL_TRIANGLES, GLsizei(vertices_.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
    vertices_.clear();
}

} // namespace engine
