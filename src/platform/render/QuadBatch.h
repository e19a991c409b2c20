#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/DrawRun.h"
#include "platform/render/DrawStats.h"
#include "platform/render/Mat4.h"
#include "platform/render/QuadVertex.h"
#include "platform/render/ShaderProgram.h"

namespace nl {

// Sends quads to GL: one vertex upload per submission and one draw call per run of one texture
// and shader (split only where a run outgrows 16-bit indices). A run of text is drawn by the
// distance-field shader, any other by a plain sprite shader that does less for every pixel and
// gives the same colours (software rasterisers and phones' GPUs feel the difference).
class QuadBatch {
public:
    static constexpr std::uint32_t kMaxQuadsPerDraw = 16384;

    bool init();
    // Draws with premultiplied-alpha blending into the frame buffer that is bound.
    void submit(const std::vector<QuadVertex>& vertices, const std::vector<DrawRun>& runs,
                const Mat4& viewProjection, DrawStats& stats);

private:
    struct Program {
        ShaderProgram shader;
        int viewProjection = -1, texture = -1;
        // The submission whose view-projection the program holds: a uniform keeps its value.
        std::uint64_t heldFor = 0;
        bool build(const char* fragmentSource);
        void use(const Mat4& viewProjection, std::uint64_t submission);
    };
    // What is bound while one submission draws, so that a run repeats none of it: each GL call
    // is a dear one in a browser.
    struct Bound {
        const Program* program = nullptr;
        unsigned texture = 0;
        bool blending = true;
        std::uint32_t baseQuad = 0;  // the quad the vertex attributes start at
        bool attributes = false;
    };
    void setState();
    void draw(const DrawRun& run, const Mat4& viewProjection, Bound& bound, DrawStats& stats);
    void drawQuads(std::uint32_t firstQuad, std::uint32_t count, Bound& bound);
    void bindAttributes(std::uint32_t firstVertex);
    Program sprites_, text_;
    unsigned vertexBuffer_ = 0, indexBuffer_ = 0;
    std::uint64_t submissions_ = 0;
    bool ready_ = false;
};

}  // namespace nl
