// One tool of a treatment: its pictures, its sound and what it paints with. Its category owns it.
#pragma once

#include "beauty/paint/ZimoMakeupPaintKit.h"

namespace lark {

struct SpaCategoryPropModel;

enum class OperateMode { none, add, update, delete_ };
enum class AtlasType { None, Ui, Prop };

class SpaItemPropModel {
public:
    std::string name, propPath;
    OperateMode operateMode = OperateMode::none;
    float brushSize = 0;  // as a fraction of the brush texture's width
    std::string brushMask, paintMask;
    bool eraseMode = false;
    int eraseLayer = 0;
    AtlasType atlasUI = AtlasType::None, atlasProp = AtlasType::None;
    std::string textureUI, textureProp;  // in the tray, and in the hand
    Vec3 texturePos{0};                  // in the tray
    Vec3 resPointPos{0};                 // where it acts, from its middle
    std::string voice;
    int layer = 0, texLayer = 0;
    ZimoMakeupPattern::FillMode mFillMode = ZimoMakeupPattern::FillMode::CanvasArea;

    SpaCategoryPropModel* categoryModel = nullptr;
    Handle<SceneObject> Instance;  // its button
    ZimoMakeupPaintKit* PaintKit = nullptr;

    void InitPaintKitDates();
    void InitPaintKit(ZimoMakeupPaintKit* kit);
    // Nothing for a tool that was never put on a kit.
    void DestoryPaintKit();

    // None until they are prepared.
    const std::shared_ptr<ZimoMakeupBrush>& Brush() const { return mBrush; }
    const std::shared_ptr<ZimoMakeupMask>& Mask() const { return mMask; }
    const std::shared_ptr<ZimoMakeupPattern>& Pattern() const { return mPattern; }

private:
    std::shared_ptr<ZimoMakeupBrush> mBrush;
    std::shared_ptr<ZimoMakeupMask> mMask;
    std::shared_ptr<ZimoMakeupPattern> mPattern;
};

}  // namespace lark
