// Tells where the drops of the particle system on its object land.
#pragma once

#include "engine/math/AlignedBox.h"
#include "engine/particles/ParticleSystem.h"

namespace lark {

class ZimoMakeupShowerhead : public Component {
public:
    Handle<SceneObject> rootTrans;  // for its owner to aim it with
    // Once a frame for each object that is hit: the box round the hits, in the world.
    Event<const AlignedBox&> OnShowerCollision;

    bool ShowerIsRunning() const { return Shower().IsAlive(); }
    void ShowerStart() { Shower().Play(); }
    void ShowerEnd() { Shower().Stop(); }

protected:
    void OnCreate() override { Shower().onCollision.Subscribe(this, &ZimoMakeupShowerhead::Report); }

private:
    ParticleSystem& Shower() const { return *Object().Get<ParticleSystem>(); }
    void Report(const std::vector<ParticleHit>& hits);
};

}  // namespace lark
