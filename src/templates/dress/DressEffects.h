// The dress controller as the main level holds it, and the effects that it shows on a character.
#pragma once

namespace lark {

class ParticleSystem;
class SceneObject;
class ZimoDressController;

// With its sparkle and shadow templates.
ZimoDressController& AddDressController(SceneObject& object);

// A fountain of stars round a figure who stands at the parent's origin. It waits to be played.
ParticleSystem& AddSuitEffect(SceneObject& parent);

}  // namespace lark
