// The dress-up scene: a boutique with the wardrobe on the right and the colour slider on the left.
#pragma once

namespace lark {

class Catalog;

void RegisterDressTemplates(Catalog& catalog);

}  // namespace lark
