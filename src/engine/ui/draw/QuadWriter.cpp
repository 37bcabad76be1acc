/*
 * Turns rectangles, nine-slice pictures and sectors into quads for the draw list. The larger
 * shapes end in the corner form of Add, which uses the transform, style and colour held at that
 * moment, so a texture or colour has to be set before the shapes it is for. Positions and texture
 * coordinates are cut by the same shares, so a partly shown picture is cropped, not squeezed.
 */
#include "engine/ui/draw/QuadWriter.h"

namespace lark {
namespace {

Rect Piece(const Rect& outer, const Rect& inner, int column, int row) {
    const Vec2 cuts[] = {outer.Min(), inner.Min(), inner.Max(), outer.Max()};
    return RectBetween({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

// Where a clock's hand meets the edge of the unit square.
Vec2 OnRim(float turns) {
    const Vec2 hand{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    // Dividing by the longer component pushes the hand out to the square: an eighth of a turn
    // gives (.71, .71), then (1, 1), a corner.
    return .5f + .5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

void QuadWriter::Add(const Corners& corners, const Corners& uvs) {
    std::array<QuadVertex, 4> quad;
    for (size_t i = 0; i < quad.size(); ++i) quad[i] = {mTransform * Vec4(corners[i], 0, 1), uvs[i], mColor};
    mList.AddQuads(mStyle, quad);
}

void QuadWriter::AddSliced(const Rect& outer, const Rect& inner, const Rect& outerUv, const Rect& innerUv,
                           const Rect& shown) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece = Piece(outer, inner, column, row);
            const Rect part = Intersection(piece, shown);
            if (IsEmpty(part)) continue;
            const Rect share =
                RectBetween((part.Min() - piece.Min()) / piece.Size(), (part.Max() - piece.Min()) / piece.Size());
            Add(part, PartOf(Piece(outerUv, innerUv, column, row), share));
        }
    }
}

// One quad for each quarter: the centre, the quarter's start, its corner and its end, as far as the sector reaches.
void QuadWriter::AddSector(const Rect& rect, const Rect& uv, float turns) {
    // Points past the sector's end fall back onto it. With turns = .3 the second quad starts at
    // .25, and its corner and end both land on .3, which leaves a triangle.
    const auto rim = [&](float at) { return OnRim(std::copysign(std::min(at, std::abs(turns)), turns)); };
    for (int quarter = 0; quarter < 4 && float(quarter) < std::abs(turns) * 4; ++quarter) {
        const float start = float(quarter) / 4;
        const Corners shares{Vec2(.5f), rim(start), rim(start + .125f), rim(start + .25f)};
        Corners corners, uvs;
        for (size_t i = 0; i < shares.size(); ++i) {
            corners[i] = PointIn(rect, shares[i]);
            uvs[i] = PointIn(uv, shares[i]);
        }
        Add(corners, uvs);
    }
}

}  // namespace lark
