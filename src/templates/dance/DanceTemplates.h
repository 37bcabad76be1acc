// The dance contest: its two scenes, their venues, and all that the contest makes while it runs.
#pragma once

namespace lark {

class Catalog;

void RegisterDanceTemplates(Catalog& catalog);

}  // namespace lark
