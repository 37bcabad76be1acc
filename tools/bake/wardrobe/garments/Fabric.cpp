/*
 * Draws a row's cloth as SVG and sets up the materials that show it. The drawing is built in
 * layers, each over the last: a ground of one or more tones, then weave, glitter and print where
 * the row asks for them. Glitter and print are widened where the cloth is worn narrower, so that
 * they look right once gathered. Small changes to a row are made on a copy, which is also how a
 * motif is given another ink.
 */
#include "bake/wardrobe/garments/Fabric.h"

#include <fmt/core.h>

namespace lark::bake {
namespace {

using Gather = std::function<float(float)>;

// Names in SVG are global to a picture, which may hold several cloths.
std::string Ground(const Row& cloth, Vec2 size) {
    std::vector<std::string> tones = cloth.Words("fade");
    tones.insert(tones.begin(), cloth.Text("color"));
    // The id is spelled from the tones themselves, so two grounds share one only when their
    // gradients are the same.
    std::string id = "ground", stops;
    for (size_t i = 0; i < tones.size(); ++i) {
        id += tones[i].substr(1);
        // Each stop sits in the middle of its share: one tone at .50, two at .25 and .75, with
        // plain colour beyond the outer stops.
        stops += fmt::format("<stop offset='{:.2f}' stop-color='{}'/>", (i + .5f) / tones.size(), tones[i]);
    }
    return fmt::format(
        "<linearGradient id='{0}' x2='0' y2='1'>{1}</linearGradient>"
        "<rect x='-2' y='-4' width='{2:.1f}' height='{3:.1f}' fill='url(#{0})'/>",
        id, stops, size.x + 4, size.y + 8);
}

std::string Weave(const Row& cloth, Vec2 size) {
    // Rounded to whole repeats so that the weave meets itself at the sides. A width of 110 at a
    // size of 20 gives 6 repeats, each 18.33 wide.
    const int across = std::max(1, int(std::lround(size.x / cloth.Number("weave_size", 20))));
    const float side = size.x / across;
    const std::string id = "weave" + cloth.Text("weave") + cloth.Text("ink").substr(1);
    std::string svg =
        fmt::format("<defs><g id='{}'>{}</g></defs>", id, Fragment("weaves/" + cloth.Text("weave"), cloth));
    // One tile more on every side fills in whatever reaches over a tile's edge. Going upwards,
    // each row is drawn over the one below it.
    for (int row = int(size.y / side) + 1; row >= -1; --row)
        for (int column = -1; column <= across; ++column)
            svg += fmt::format("<use href='#{}' transform='scale({:.3f}) translate({} {})'/>", id, side, column, row);
    return svg;
}

// In staggered rows from the hem up, smaller where the cloth is gathered.
std::string Print(const Row& cloth, Vec2 size, const Gather& gather) {
    const std::vector<std::string> motifs = cloth.Words("print");
    // The pitch is counted in motif sizes, so by default it is 35, and a width of 120 takes 3
    // motifs 40 apart.
    const float full = cloth.Number("print_size", 7), pitch = full * cloth.Number("print_pitch", 5);
    const int across = std::max(1, int(std::lround(size.x / pitch)));
    std::string svg;
    float y = size.y - cloth.Number("print_margin", 0) - full * 1.5f;
    for (int row = 0; y > full; ++row) {
        // Where the cloth is worn at half its width, a size of 7 shrinks to 4.6. It is then drawn
        // 8.5 wide and 5.2 high, and gathering brings the width back to about 4.2.
        const float narrowing = gather(y / size.y), radius = full * pow(narrowing, .6f);
        // Further up the cloth is too narrow for the print, and stays bare.
        if (narrowing < .36f) break;
        for (int column = 0; column <= across; ++column) {
            const Vec2 at{(column + row % 2 * .5f) * size.x / across, y};
            // The first and last columns are a whole width apart and must roll alike, or a motif
            // cut by the edge would not match its other half.
            const float roll = 44 * Scatter(row * 17 + column % across) - 22;
            svg += Motif(motifs[row % motifs.size()], cloth, at,
                         {radius / narrowing * .92f, radius * (1.25f - .25f * narrowing)}, roll);
        }
        y -= pitch * .72f * pow(narrowing, .5f);
    }
    return svg;
}

std::string Glitter(const Row& cloth, Vec2 size, const Gather& gather) {
    std::string svg;
    // One fleck for each 330 of area, and every sixth is a large twinkle instead of a dot.
    for (int i = 0; i < size.x * size.y / 330; ++i) {
        const Vec2 at = Vec2(mix(.05f, .95f, Scatter(3 * i)), Scatter(3 * i + 1)) * size;
        const float narrowing = gather(at.y / size.y), radius = i % 6 ? .8f + .6f * Scatter(3 * i + 2) : 4;
        // Drops more flecks the narrower the cloth is worn, since gathering would crowd them
        // there.
        if (Scatter(i + 999) > narrowing) continue;
        svg += Motif(i % 6 ? "dot" : "twinkle", Varied(cloth, {"ink:" + cloth.Text("glitter")}), at,
                     {radius / narrowing, radius});
    }
    return svg;
}

bool Uses(const Row& cloth, const std::string& key) { return cloth.Text(key, "none") != "none"; }

}  // namespace

Row Varied(Row row, const std::vector<std::string>& changes) {
    // A plus stands for a space, since the words are themselves split at spaces:
    // "print:star+heart" sets print to "star heart". Only the first colon divides, so a value may
    // hold others.
    for (std::string change : changes) {
        const size_t colon = change.find(':');
        if (colon == std::string::npos) row.Fail("has \"" + change + "\" where key:value belongs");
        std::ranges::replace(change, '+', ' ');
        row.Set(change.substr(0, colon), change.substr(colon + 1));
    }
    return row;
}

std::string Motif(const std::string& name, const Row& cloth, Vec2 at, Vec2 size, float roll) {
    // The roll comes first and the stretch after it, so gathering undoes the stretch without
    // skewing a rolled motif. The negative height turns art that is drawn upwards the right way up
    // in SVG, where y runs down.
    return fmt::format(
        "<g fill='{}' transform='translate({:.1f} {:.1f}) scale({:.2f} {:.2f}) rotate({:.0f})'>"
        "<?include prints/{}?></g>",
        cloth.Text("ink"), at.x, at.y, size.x, -size.y, roll, name);
}

std::string Fabric(const Row& cloth, Vec2 size, const Gather& gather) {
    // An empty function would throw when called, so cloth without a gather is given an even one.
    if (!gather) return Fabric(cloth, size, [](float) { return 1.f; });
    std::string svg = Ground(cloth, size);
    if (Uses(cloth, "weave")) svg += Weave(cloth, size);
    if (Uses(cloth, "glitter")) svg += Glitter(cloth, size, gather);
    if (Uses(cloth, "print")) svg += Print(cloth, size, gather);
    return svg;
}

Finish Unprinted(const Row& row) { return {row.Flag("shiny") ? "Doll/Gloss" : "Doll/Cloth"}; }

Finish Dyeable(const Row& row, const std::string& shader, std::optional<Picture> picture) {
    Finish finish{shader};
    if (picture) finish.textures = {{"_MainTex", *picture}};
    // The key falls back on the row's own colour. Its fourth number is 0 where everything is to be
    // dyed and 1 where only the key's hue is.
    finish.colors["_DyeKey"] = {row.Tone("dye_key", row.Tone("color")), row.Flag("dye_all") ? 0 : 1};
    if (row.Flag("satin") && (shader == "Doll/Lace" || shader == "Doll/Drape")) finish.floats["_Sheen"] = .42f;
    return finish;
}

}  // namespace lark::bake
