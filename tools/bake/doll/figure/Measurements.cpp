/*
 * Turns tables of ovals into points on or above the skin in the bind pose. A lookup blends the two
 * rows around a height, or a distance along the arm, and places a point at an angle on the result.
 * The limb tables are centred on the limb's own axis, so those lookups then shift the point out to
 * the joint.
 */
#include "bake/doll/figure/Measurements.h"

namespace lark::bake {

// Needs two rows or more, in strictly rising y. Beyond either end it extends the line through the
// last two rows there.
Oval OvalAt(const std::vector<Oval>& rising, float y) {
    size_t i = 1;
    while (i + 1 < rising.size() && rising[i].y < y) ++i;
    const Oval &a = rising[i - 1], &b = rising[i];
    // On the torso at .37, between .358 and .382, t is .5 and the half width .03675.
    const float t = (y - a.y) / (b.y - a.y);
    return {y, mix(a.halfWidth, b.halfWidth, t), mix(a.halfDepth, b.halfDepth, t), mix(a.z, b.z, t)};
}

const std::vector<Oval>& TorsoRows() {
    static const std::vector<Oval> rows{
        {.338, .0405, .027},         {.358, .0395, .028},          {.382, .034, .026},
        {.405, .0275, .0225},        {.422, .0262, .0218},         {.441, .0292, .0232},
        {.458, .0322, .0242},        {.472, .034, .024, -.001},    {.486, .035, .0215, -.002},
        {.499, .033, .0175, -.003},  {.503, .0225, .0152, -.004},  {.5062, .0168, .013, -.004},
        {.5095, .0136, .012, -.004}, {.5135, .0118, .0114, -.004}, {.520, .0108, .011, -.003},
        {.545, .011, .012, -.002}};
    return rows;
}

const std::vector<Oval>& LegRows() {
    static const std::vector<Oval> rows{
        {.004, 0, 0, .01},           {.007, .0105, .023, .012}, {.016, .0112, .022, .011},   {.025, .0104, .0155, .005},
        {.035, .0102, .0114, .001},  {.052, .0104, .0106},      {.085, .0135, .0137, -.001}, {.118, .0168, .017, -.002},
        {.144, .0175, .0178, -.002}, {.168, .0162, .0165},      {.185, .0158, .0162, .001},  {.202, .0166, .017, .001},
        {.235, .019, .0195},         {.280, .0202, .0215},      {.316, .0203, .0235}};
    return rows;
}

const std::vector<Oval>& ArmRows() {
    static const std::vector<Oval> rows{
        {.042, .0132, .0138},  {.066, .0122, .0122},  {.084, .0112, .0112}, {.094, .0107, .0107}, {.103, .0105, .0105},
        {.112, .0106, .0106},  {.13, .0101, .0101},   {.147, .0084, .0087}, {.158, .0068, .0073}, {.166, .0057, .0068},
        {.1725, .0055, .0084}, {.1822, .0043, .0087}, {.1874, 0, 0}};
    return rows;
}

Vec3 OnTorso(float angle, float y, float grow) { return OvalAt(TorsoRows(), y).At(angle, grow); }

// Hip, knee and ankle share one x, so a single shift serves the whole leg.
Vec3 OnLeg(float angle, float y, float grow) { return OvalAt(LegRows(), y).At(angle, grow) + kRight * kHip.x; }

Vec3 OnArm(float angle, float x, float grow) {
    // The oval's x becomes height here, and its y, which merely repeats x, is dropped.
    const Vec3 section = OvalAt(ArmRows(), x).At(angle, grow);
    return {x, kShoulder.y + section.x, kShoulder.z + section.z};
}

}  // namespace lark::bake
