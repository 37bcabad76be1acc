/*
 * Turns rows into the figure's own parts: body, face, eyes and lashes. Each maker reads its row at
 * once and returns finishes paired with functions that build the meshes when called, so those
 * functions never need the row. Face, eyes and lashes are shaped in face units and moved by
 * kFaceToDoll, while the body is used as it comes.
 */
#include "bake/doll/figure/Body.h"
#include "bake/doll/figure/Eyes.h"
#include "bake/doll/figure/Face.h"
#include "bake/doll/figure/HeadForm.h"
#include "bake/wardrobe/garments/Cutting.h"
#include "bake/wardrobe/makers/FacePicture.h"
#include "bake/wardrobe/makers/Makers.h"

namespace lark::bake {

Design MakeBody(const Row& row) {
    Picture leotard = Drawn(512, 512, "-125 -520 250 250", Fragment("cloth/leotard", row));
    leotard.mipmaps = true;
    // Hosiery and gloves lie closest over her skin.
    return {{{{.shader = "Doll/Skin", .textures = {{"_MainTex", leotard}}, .takesSkinColor = true},
              BodyShape,
              kHosieryEase}}};
}

Design MakeFace(const Row& row) {
    // The blank picture fills two texture slots, so the drawn features reach the shader through
    // _FaceTex alone.
    Picture unpainted = FacePicture(""), features = FacePicture(Fragment("face/features", row));
    unpainted.name = "face_unpainted";
    features.name = "face_features";
    features.mipmaps = true;
    const Finish finish{.shader = "Doll/Face",
                        .textures = {{"_MainTex", unpainted}, {"_DetailTex1", unpainted}, {"_FaceTex", features}},
                        .takesSkinColor = true};
    return {{{finish, [] { return FaceShape().Moved(kFaceToDoll); }}}, Design::Morphs::Face};
}

Design MakeEyes(const Row& row) {
    const std::string iris = Fragment("eyes/iris", row);
    // White fills the whole view box behind the iris. The icon leaves it out and crops closer, to
    // 68 units either side of the middle.
    Picture texture =
        Drawn(256, 256, "-90 -90 180 180", R"(<rect x="-90" y="-90" width="180" height="180" fill="#fff"/>)" + iris);
    texture.mipmaps = true;
    return {.pieces = {{{"Doll/Eye", {{"_MainTex", texture}}}, [] { return EyeShapes().Moved(kFaceToDoll); }}},
            .morphs = Design::Morphs::Eyes,
            .icon = Drawn(96, 96, "-68 -68 136 136", iris)};
}

Design MakeLashes(const Row& row) {
    // Lends its defaults to the keys a row may leave out; count and length get none, and lower
    // lashes default to 0.
    const LashStyle plain;
    const LashStyle style{.count = int(row.Number("count")),
                          .from = row.Number("from", plain.from),
                          .length = row.Number("length"),
                          .width = row.Number("width", plain.width),
                          .line = row.Number("line", plain.line),
                          .lowerCount = int(row.Number("lower", 0)),
                          .lowerLength = row.Number("lower_length", plain.lowerLength),
                          .tipColor = row.Tone("tips", plain.tipColor),
                          .curl = row.Number("curl", plain.curl),
                          .flick = row.Number("flick", plain.flick)};
    return {{{{"Doll/Lash"}, [style] { return LashShapes(style).Moved(kFaceToDoll); }}}, Design::Morphs::Eyes};
}

}  // namespace lark::bake
