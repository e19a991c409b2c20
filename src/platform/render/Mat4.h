/*
 * Builds the projection and view matrices for drawing, multiplies them and projects points. Each
 * builder starts from the identity and writes just the elements that differ. Vectors are columns,
 * so in a product the right-hand matrix acts first: projection * view takes a world point to clip
 * space.
 */
#pragma once
#include <array>
#include <cmath>

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace nl {

// A 4 × 4 matrix in column-major order, as GL takes it. Cameras look along +z.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Columns are stored one after another, so at(0, 3), the x translation, is m[12].
    float& at(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }

    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                for (int k = 0; k < 4; ++k)
                    s += at(row, k) * o.at(k, c);
                r.at(row, c) = s;
            }
        return r;
    }

    // The point after the perspective divide.
    Vec3 project(Vec3 p) const {
        float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
        float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
        float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
        float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
        // With w at 0 there is nothing to divide by, and the undivided coordinates are returned
        // instead of infinities.
        return w != 0 ? Vec3{x / w, y / w, z / w} : Vec3{x, y, z};
    }

    static Mat4 orthographic(float halfWidth, float halfHeight, float nearZ, float farZ) {
        Mat4 r;
        r.at(0, 0) = 1 / halfWidth;
        r.at(1, 1) = 1 / halfHeight;
        // Depth runs from -1 at nearZ to 1 at farZ: for 0 and 10 the scale is 0.2 and the offset
        // -1, so z = 5 lands on 0.
        r.at(2, 2) = 2 / (farZ - nearZ);
        r.at(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
        return r;
    }
    static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
        // This is the cotangent of half the angle; at 90 degrees it is 1, and a point as high as
        // it is far away lands on the top edge.
        float f = 1.0f / std::tan(fovYDegrees * Quat::kDegToRad * 0.5f);
        Mat4 r;
        r.at(0, 0) = f / aspect;
        r.at(1, 1) = f;
        // These two terms give -1 at nearZ and 1 at farZ after the divide. With 1 and 3 they are 2
        // and -3: z = 1 gives -1 / 1, z = 3 gives 3 / 3.
        r.at(2, 2) = (farZ + nearZ) / (farZ - nearZ);
        r.at(2, 3) = -2 * farZ * nearZ / (farZ - nearZ);
        // Copies z into w, so the divide shrinks things with distance; the identity's 1 in the
        // corner must be cleared for that.
        r.at(3, 2) = 1;
        r.at(3, 3) = 0;
        return r;
    }
    // Pixels of a target, origin at the bottom left, to clip space.
    static Mat4 pixels(float width, float height) {
        // For a width of 200 the scale is 1/100, so x = 0 maps to -1 and x = 200 to 1. The depth
        // range of -1 to 1 passes z through unchanged.
        Mat4 r = orthographic(width / 2, height / 2, -1, 1);
        r.at(0, 3) = -1;
        r.at(1, 3) = -1;
        return r;
    }
    // World to the view of something at `position` turned by `rotation`.
    static Mat4 view(Vec3 position, Quat rotation) {
        Quat inv = rotation.inverse();
        Vec3 cx = inv.rotate({1, 0, 0}), cy = inv.rotate({0, 1, 0}), cz = inv.rotate({0, 0, 1});
        // The position is subtracted before the turn, so as a translation it has to be turned by
        // the inverse as well.
        Vec3 t = inv.rotate(-position);
        Mat4 r;
        r.at(0, 0) = cx.x, r.at(1, 0) = cx.y, r.at(2, 0) = cx.z;
        r.at(0, 1) = cy.x, r.at(1, 1) = cy.y, r.at(2, 1) = cy.z;
        r.at(0, 2) = cz.x, r.at(1, 2) = cz.y, r.at(2, 2) = cz.z;
        r.at(0, 3) = t.x, r.at(1, 3) = t.y, r.at(2, 3) = t.z;
        return r;
    }
};

}  // namespace nl
