/*
 * Groups hits by object, growing one box for each, then raises the events; an empty batch raises
 * none.
 */
#include "beauty/paint/ZimoMakeupShowerhead.h"

#include "engine/system/OrderedMap.h"

namespace lark {

void ZimoMakeupShowerhead::Report(const std::vector<ParticleHit>& hits) {
    OrderedMap<const SceneObject*, AlignedBox> boxes;
    for (const ParticleHit& hit : hits) boxes[hit.object.Get()].Include(hit.point);
    for (const auto& [object, box] : boxes) OnShowerCollision(box);
}

}  // namespace lark
