// Reads the elements and attributes of the spa's configuration. An attribute that is absent has its default, and so has
// a malformed one, which is logged.
#pragma once

#include "beauty/spa/props/SpaCategoryPropModel.h"

namespace pugi {
class xml_node;
}

namespace lark {

class SpaPropModelKit {
public:
    using Node = const pugi::xml_node&;

    // Each appends the node's children.
    static void LoadSpaCategoryPropInfoDataFromXmlFile(std::list<SpaCategoryPropModel>& categories, Node node);
    static void LoadSpaItemPropInfoDataFromXmlFile(SpaCategoryPropModel& category, Node node);

    static std::string StringNodeValue(Node node, const char* name);
    static int IntNodeValue(Node node, const char* name);
    static float FloatNodeValue(Node node, const char* name);
    static bool BoolNodeValue(Node node, const char* name) { return StringNodeValue(node, name) == "true"; }
    static OperateMode OperateModeNodeValue(Node node, const char* name);
    static AtlasType AtlasTypeNodeValue(Node node, const char* name);
    static Vec3 Vector3NodeValue(Node node, const char* name);
    static ZimoMakeupPattern::FillMode FillModeNodeValue(Node node, const char* name);
};

}  // namespace lark
