/*
 * Uploads a submission's quads in one go and draws them run by run with two shaders that share a
 * vertex format. init must succeed, with a GL context current, before submit draws anything.
 * submit sets the common state and then passes a Bound record through draw and drawQuads, so that
 * program, texture, blending and attribute offsets change only where a run differs from the one
 * before. The index buffer is filled once, since every quad uses the same pattern of two
 * triangles.
 */
#include "platform/render/QuadBatch.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/Gl.h"
#include "platform/render/Texture.h"

namespace nl {

namespace {
// Vertex colours arrive with straight alpha and are premultiplied here, to match the premultiplied
// texels and the blend function in setState.
const char* kVertexShader = R"(#version 100
attribute vec3 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute vec2 a_sdf;
uniform mat4 u_viewProjection;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_sdf;
void main() {
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_sdf = a_sdf;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Texels are premultiplied. Text glyphs keep a distance field in alpha; the edge is at one half.
// Where v_sdf.x is 0 this gives texel * v_color exactly, as the sprite shader does.
const char* kTextFragmentShader = R"(#version 100
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
varying vec2 v_sdf;
void main() {
    vec4 texel = texture2D(u_texture, v_uv);
    float w = max(v_sdf.y, 0.004);
    float coverage = smoothstep(0.5 - w, 0.5 + w, texel.a);
    gl_FragColor = mix(texel, vec4(coverage), v_sdf.x) * v_color;
}
)";

const char* kSpriteFragmentShader = R"(#version 100
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// bindAttributes and submit address these as locations 0 to 3 in this order, so a change here has
// to be made there too.
const char* const kAttributes[] = {"a_position", "a_uv", "a_color", "a_sdf"};
}  // namespace

bool QuadBatch::Program::build(const char* fragmentSource) {
    if (!shader.build(kVertexShader, fragmentSource, kAttributes, 4)) return false;
    viewProjection = shader.uniform("u_viewProjection");
    texture = shader.uniform("u_texture");
    return true;
}

// The uniforms are set once per program and submission, even when runs switch back and forth
// between sprites and text. submit raises its counter before drawing, so the initial heldFor of 0
// does not match the first submission.
void QuadBatch::Program::use(const Mat4& vp, std::uint64_t submission) {
    shader.use();
    if (heldFor == submission) return;
    heldFor = submission;
    glUniformMatrix4fv(viewProjection, 1, GL_FALSE, vp.m.data());
    glUniform1i(texture, 0);
}

bool QuadBatch::init() {
    if (ready_) return true;
    if (!sprites_.build(kSpriteFragmentShader) || !text_.build(kTextFragmentShader)) return false;
    std::vector<GLushort> indices(kMaxQuadsPerDraw * 6);
    // Quad 1 gets the indices 4, 5, 6, 6, 7, 4, so corners must go round the quad in order. The
    // last of the 16384 quads ends at vertex 65535, the highest a GLushort holds; a larger limit
    // would wrap.
    for (std::uint32_t q = 0; q < kMaxQuadsPerDraw; ++q) {
        auto v = static_cast<GLushort>(q * 4);
        GLushort* i = &indices[q * 6];
        i[0] = v, i[1] = static_cast<GLushort>(v + 1), i[2] = static_cast<GLushort>(v + 2);
        i[3] = static_cast<GLushort>(v + 2), i[4] = static_cast<GLushort>(v + 3), i[5] = v;
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    vertexBuffer_ = buffers[0];
    indexBuffer_ = buffers[1];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    ready_ = true;
    return true;
}

void QuadBatch::bindAttributes(std::uint32_t firstVertex) {
    // With a buffer bound to GL_ARRAY_BUFFER, GL reads this pointer as a byte offset into it, so
    // submit binds the vertex buffer first.
    auto at = [firstVertex](std::size_t offset) {
        return reinterpret_cast<const void*>(firstVertex * sizeof(QuadVertex) + offset);
    };
    constexpr auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(QuadVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(QuadVertex, u)));
    // Normalised bytes reach the shader as 0 to 1, so 255 becomes 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(QuadVertex, r)));
    glVertexAttribPointer(3, 2, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(QuadVertex, sdf)));
}

void QuadBatch::setState() {
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    // The source factor is GL_ONE because the shaders' output already carries its alpha. With the
    // depth test off, the order of the runs alone decides what lies on top.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void QuadBatch::submit(const std::vector<QuadVertex>& vertices, const std::vector<DrawRun>& runs,
                       const Mat4& viewProjection, DrawStats& stats) {
    if (!ready_ || vertices.empty() || runs.empty()) return;
    setState();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (GLuint a = 0; a < 4; ++a)
        glEnableVertexAttribArray(a);
    ++submissions_;
    // A fresh Bound assumes blending on, as setState has just left it, and no program, texture or
    // attributes, so the first run drawn sets all of these.
    Bound bound;
    for (const DrawRun& run : runs)
        draw(run, viewProjection, bound, stats);
    // An opaque last run leaves blending off; it is switched back on so that the state after
    // submit does not depend on the runs.
    if (!bound.blending) glEnable(GL_BLEND);
}

void QuadBatch::draw(const DrawRun& run, const Mat4& viewProjection, Bound& bound,
                     DrawStats& stats) {
    GLuint tex = run.texture ? run.texture->glName() : 0;
    // A run with no texture name is skipped before it touches bound or the statistics.
    if (!tex) return;
    Program* wanted = run.text ? &text_ : &sprites_;
    if (wanted != bound.program) wanted->use(viewProjection, submissions_);
    bound.program = wanted;
    if (run.blended != bound.blending) {
        bound.blending = run.blended;
        if (bound.blending)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
    }
    if (tex != bound.texture) glBindTexture(GL_TEXTURE_2D, tex);
    bound.texture = tex;
    // A run of 40000 quads becomes three draws, of 16384, 16384 and 7232.
    for (std::uint32_t done = 0; done < run.quadCount; done += kMaxQuadsPerDraw) {
        std::uint32_t n = std::min(kMaxQuadsPerDraw, run.quadCount - done);
        drawQuads(run.firstQuad + done, n, bound);
        ++stats.drawCalls;
        stats.quads += static_cast<int>(n);
    }
}

// The attributes are pointed anew only where the quads lie past what 16-bit indices reach from
// where they point; otherwise the draw starts further into the index buffer.
void QuadBatch::drawQuads(std::uint32_t firstQuad, std::uint32_t count, Bound& bound) {
    // From base 0, 100 quads starting at 16300 would end at 16400, past the 16384 within reach, so
    // the base moves to 16300 and the draw starts at index 0. A start below the base must move it
    // too, as the unsigned subtraction further down would wrap.
    if (!bound.attributes || firstQuad < bound.baseQuad ||
        firstQuad + count > bound.baseQuad + kMaxQuadsPerDraw) {
        bindAttributes(firstQuad * 4);
        bound.baseQuad = firstQuad;
        bound.attributes = true;
    }
    std::size_t firstIndex = static_cast<std::size_t>(firstQuad - bound.baseQuad) * 6;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(GLushort)));
}

}  // namespace nl
