// What hairstyles are made of, all in face units.
#pragma once

#include "bake/doll/mesh/Shape.h"

namespace lark::bake {

// A fat, tapered strand with a lens for its section; one that hangs free is as full beneath as above.
struct Lock {
    std::vector<Vec3> path;
    float width, thickness;  // from the middle to the edge
    std::vector<float> taper{.55, .92, 1, .92, .62, 0};
    int rows = 16;
    std::vector<Vec3> core;     // it faces away from this line, or else from the head
    bool hangsFree = false;     // one that lies on the scalp needs no underside
    bool coiled = false;        // a ringlet's: round on top, and each row turns it alike, so its outline stays round
    std::vector<float> depths;  // how much of its thickness it has along its way, if not all of it everywhere
    bool rounded = false;       // a lock on the scalp whose edge draws her outline: its section is a half round
    float roundTip = 0;         // how much of its length rounds off at its tip, as a fingertip does, if any
};

Shape Sweep(const Lock& lock);

// A plain cap, for under locks that hide nearly all of it.
Shape UnderCap();

// The whole scalp, combed in ridges from the hairline to one tie, placed as for Scalp. More rows round its outline.
Shape CombedToTie(float around, float up, int rows = 10);

// The scalp parted down the middle and combed to a tie on either side.
Shape CombedToTwoTies(float around, float up);

// Ridges that twist round `core` at the given radii: a bunch or a ponytail.
Shape TwistedTail(const std::vector<Vec3>& core, const std::vector<float>& radii, int ridges, int rowCount);

// These two sit at the origin and face +z.
Shape CoiledBun(float radius);
Shape CurlyPuff(float radius);

Shape Braid(const std::vector<Vec3>& path, float radius, int links);
Shape Ringlet(const std::vector<Vec3>& core, float radius, float turns);

}  // namespace lark::bake
