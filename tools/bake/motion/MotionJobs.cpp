/*
 * Adds the bake job that reads every clip's source, bakes the clips for the doll's skeleton and
 * writes both into one glTF file.
 */
#include "bake/motion/MotionJobs.h"

#include "bake/doll/mesh/DollModel.h"
#include "bake/motion/ClipBaker.h"

namespace lark::bake {

void AddMotionJobs(Plan& plan) {
    const fs::path folder = plan.Content("motion");
    // The job's lambda keeps its own copies of this and `folder`, as both end with this function.
    const std::string output = "resources/heroine.glb";
    plan.Add({.name = "motion/heroine",
              .inputs = {folder},
              .code = {"tools/bake/motion", "tools/bake/core/SourceLine.cpp", "tools/bake/doll", "src/engine/assets"},
              .outputs = {output},
              .run = [=](JobOutput& out) {
                  Model model = SkeletonModel();
                  model.clips = BakeClips(Choreography::FromFolder(folder).Clips());
                  out.Write(output, WriteGltf(model));
              }});
}

}  // namespace lark::bake
