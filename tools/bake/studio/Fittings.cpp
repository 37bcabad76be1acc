#include "bake/studio/Fittings.h"

#include <optional>

namespace lark::bake {
namespace {

// In a close-up, an arm that passes nearer her head than this share of the picture seems to touch it, whatever room
// it keeps in depth; lids more than this far down read as a blink; and unless one of her limbs has turned this many
// degrees from the pose she is bound in, she seems to stand in it, arms out and legs together, and not to dance.
constexpr float kArmsApart = .04f, kLidsOpen = .15f, kDancing = 35;

float ShareShown(const Sight& sight) { return sight.shown / std::max(sight.shown + sight.hidden, 1e-6f); }

// The picture drawn from the tightest framing of the item: a little wider, to show it on her.
Framing Widened(Framing framing) {
    framing.height = framing.height * 1.1f + .05f;
    return framing;
}

class Planner {
public:
    Planner(Studio& studio, const Wardrobe& wardrobe) : mStudio(studio), mWardrobe(wardrobe) {}

    // A close-up is no place for an arm that sweeps across the item or her face, a hand raised over them or one that
    // seems to touch her head, nor for a blink or a stance like the one she is bound in: of a few moments a beat or so
    // apart, she is shown in the one that hides the least of the item and her face and shows none of those. Only where
    // none of them will do does the search go on.
    Fitting Plan(const WardrobeItem& item, Outfit outfit, float start, float planned) {
        mStudio.Dress(outfit);
        constexpr int kFirstMoments = 6, kMoments = 16;
        std::optional<Fitting> best;
        bool bestFits = false;
        float clearest = -1;
        for (int later = 0; later < kMoments && !(bestFits && later >= kFirstMoments); ++later) {
            const float seconds = start + .6f * later;
            mStudio.Pose("dance", seconds);
            const auto [framing, shown, apart] = ClearestFraming(item, planned);
            const bool fits = apart && mStudio.LidsShut() <= kLidsOpen && mStudio.LimbsFromBindPose() >= kDancing;
            const float clear = shown + ShareShown(mStudio.SightsOf(mWardrobe.Item("face"), {framing})[0]);
            if ((fits && !bestFits) || (fits == bestFits && clear > clearest + .02f)) {
                best = Fitting{&item, outfit, seconds, Widened(framing)};
                bestFits = fits, clearest = clear;
            }
        }
        return *best;
    }

private:
    struct View {
        Framing framing;
        float shown;  // the share of the item that it shows
        bool apart;   // her arms are seen clear of her head
    };

    // The planned view of the item, or, where what else she wears would hide most of it or her arms seem to touch her
    // head, the view nearby that hides the least with her arms apart.
    View ClearestFraming(const WardrobeItem& item, float planned) {
        std::vector<Framing> framings;
        for (float offset : {0, 30, -30, 60, -60, 90, -90})
            framings.push_back(mStudio.Frame({&item}, planned + offset, 0));
        std::vector<View> views;
        const std::vector<Sight> sights = mStudio.SightsOf(item, framings);
        for (size_t i = 0; i < framings.size(); ++i)
            views.push_back(
                {framings[i], ShareShown(sights[i]), mStudio.ArmsOffHead(Widened(framings[i])) >= kArmsApart});
        if (views[0].shown >= .35f && views[0].apart) return views[0];
        const auto better = [](const View& a, const View& b) {
            return std::pair{a.apart, a.shown} < std::pair{b.apart, b.shown};
        };
        return *std::ranges::max_element(views, better);
    }

    Studio& mStudio;
    const Wardrobe& mWardrobe;
};

}  // namespace

// Each item fills its picture, in a moment of the dance and with whatever a rival might wear beside it.
std::vector<Fitting> PlanFittings(Studio& studio, const Wardrobe& wardrobe, const WardrobeCategory& category,
                                  const std::vector<std::string>& wear) {
    Planner planner(studio, wardrobe);
    std::vector<Fitting> fittings;
    const int count = int(category.items.size());
    for (int i = 0; i < std::max(count, 12) && count > 0; ++i) {
        const WardrobeItem& item = category.items[i % count];
        const Outfit rival = Outfit::Random(wardrobe, i + int(category.Name().size()) * 40);
        std::vector names{item.Name()};
        names.insert(names.end(), wear.begin(), wear.end());
        for (const WardrobeItem* worn : rival.items) names.push_back(worn->Name());
        Outfit outfit = Outfit::Completed(wardrobe, names);
        outfit.skin = rival.skin;
        const float planned = i < count ? 0 : 55.f * (i - count) + 35;
        fittings.push_back(planner.Plan(item, std::move(outfit), 6 + 5.7f * i, planned));
    }
    return fittings;
}

}  // namespace lark::bake
