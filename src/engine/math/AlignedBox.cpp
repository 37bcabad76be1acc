/*
 * Grows a box round points, and finds where a ray crosses it by narrowing a range of distances
 * axis by axis.
 */
#include "engine/math/AlignedBox.h"

namespace lark {

void AlignedBox::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

std::pair<float, float> AlignedBox::Crossing(const Ray& ray) const {
    float enter = -kFar, leave = kFar;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = min[axis] - ray.origin[axis], toMax = max[axis] - ray.origin[axis];
        const float pace = ray.direction[axis];
        // Parallel to these two faces, the ray misses or is not limited by them; dividing by 0
        // could give NaN.
        if (pace == 0) {
            if (toMin > 0 || toMax < 0) return {kFar, -kFar};
            continue;
        }
        enter = std::max(enter, (pace > 0 ? toMin : toMax) / pace);
        leave = std::min(leave, (pace > 0 ? toMax : toMin) / pace);
    }
    return {enter, leave};
}

}  // namespace lark
