// The rules of an outfit: what goes together, who wins a conflict, and what fills an empty place.
#include "dress/controller/ZimoDressController.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "engine/system/Random.h"

namespace lark {
namespace {

// From an item's name to the names of those that it conflicts with.
using ConflictGraph = OrderedMap<std::string, DressNames>;

// Each pair is tested once, with the earlier item asking, and a conflict is entered on both sides.
// If A clashes with B and C, the graph holds A: B, C and B: A and C: A. A name without conflicts
// has no entry, so each list in the graph has at least one name.
ConflictGraph ConflictsAmong(const DressStyleItems& items) {
    ConflictGraph graph;
    for (auto a = items.begin(); a != items.end(); ++a) {
        for (auto b = std::next(a); b != items.end(); ++b) {
            if (ZimoDressController::StyleItemIsCompatible(a->second, b->second)) continue;
            graph[a->first].push_back(b->first);
            graph[b->first].push_back(a->first);
        }
    }
    return graph;
}

// Among the first item and its rivals, each as likely as it has conflicts.
std::string DrawWinner(const ConflictGraph& graph) {
    DressNames candidates = graph.front().second;
    candidates.insert(candidates.begin(), graph.front().first);

    int total = 0;
    for (const auto& name : candidates) total += int(graph.at(name).size());
    // With A against B and C, the weights are 2, 1 and 1 and the total is 4. Tickets 0 and 1 pick
    // A, 2 picks B and 3 picks C.
    int ticket = Random::Int(0, total);
    for (const auto& name : candidates) {
        ticket -= int(graph.at(name).size());
        if (ticket < 0) return name;
    }
    return candidates.back();
}

// Whoever is left without a conflict leaves the graph too.
void RemoveFrom(ConflictGraph& graph, const std::string& name) {
    if (!graph.contains(name)) return;
    // The loop runs over a copy because it erases entries from the graph as it goes.
    for (const auto& partner : DressNames(graph.at(name))) {
        std::erase(graph.at(partner), name);
        if (graph.at(partner).empty()) graph.erase(partner);
    }
    graph.erase(name);
}

std::vector<const ZimoUIDressCategoryData*> StyleUICategories(const ZimoDressAssetManager& manager) {
    std::vector<const ZimoUIDressCategoryData*> categories;
    for (const auto& [name, category] : manager.DressUICategoryDatas()) {
        // Other kinds of UI category are passed over. The pointers still belong to the manager.
        if (dynamic_cast<const ZimoUIDressStyleCategoryData*>(category.get())) categories.push_back(category.get());
    }
    return categories;
}

// None when the category is left empty.
ZimoDressStyleCategoryItemData* DrawItem(const ZimoDressCategoryItemPackData& category) {
    const float chanceOfNone = category.Info()->optionalProbability;
    // With a probability of 0.3, a draw of 0.2 leaves the category empty and a draw of 0.7 goes on
    // to pick an item. A probability of zero never leaves it empty by chance.
    if (chanceOfNone > 0 && chanceOfNone >= Random::Float()) return nullptr;
    const auto& items = category.ItemDatas();
    return items.empty() ? nullptr : AsStyleItem(items.nth(Random::Int(0, int(items.size())))->second.get());
}

}  // namespace

// A main item and an additional one never conflict, nor does an asking item without slot
// information. Otherwise the first item's slots decide, so the order of the arguments can matter.
bool ZimoDressController::StyleItemIsCompatible(const StyleItem* pItemData, const StyleItem* pOtherItemData) {
    return !pItemData->linkedSlotItemInfo || pItemData->IsAdditional() != pOtherItemData->IsAdditional() ||
           pItemData->linkedSlotItemInfo->IsCompatible(pOtherItemData->linkedSlotItemInfo);
}

void ZimoDressController::CheckCompatibilityForWillAddedStyleItems(bool pAddBasicIfNeeded) {
    // The additions are settled first, so that one which loses its place does not push a worn item
    // off. The basics come last because they fill what the other two steps leave free.
    SettleConflictsAmongAdditions();
    for (const auto& [addedName, added] : mCurr->willAddedStyleItemDatas) {
        for (const auto& [wornName, worn] : CurrStyleItemDatas()) {
            if (!StyleItemIsCompatible(added, worn)) PrepareRemoveStyleItem(wornName, worn);
        }
    }
    if (pAddBasicIfNeeded) RefillBasicItems();
}

void ZimoDressController::SettleConflictsAmongAdditions() {
    ConflictGraph graph = ConflictsAmong(mCurr->willAddedStyleItemDatas);
    // Each round drops at least one loser, so the loop ends. If B wins against A in the example of
    // A against B and C, A goes and C is left without a rival, so it stays too.
    while (!graph.empty()) {
        // The winner leaves the graph with the last of its rivals.
        for (const auto& loser : DressNames(graph.at(DrawWinner(graph)))) {
            RemoveFrom(graph, loser);
            removePrepareAddStyleItem(loser);
        }
    }
}

void ZimoDressController::RefillBasicItems() {
    DressStyleItems& additions = mCurr->willAddedStyleItemDatas;
    DressStyleItems& removals = mCurr->willRemovedStyleItemDatas;
    const auto stays = [&](const std::string& name) { return StyleItemIsDressed(name) && !removals.contains(name); };
    const auto fits = [&](const StyleItem* item) {
        const auto clashes = [&](const auto& other) { return !StyleItemIsCompatible(item, other.second); };
        const auto staysAndClashes = [&](const auto& worn) { return stays(worn.first) && clashes(worn); };
        // Both queues are read afresh on each call, so a basic item that was let in earlier in the
        // loop below counts against the next ones.
        return std::ranges::none_of(additions, clashes) && std::ranges::none_of(CurrStyleItemDatas(), staysAndClashes);
    };

    for (const auto& [name, basic] : mInitStyleItemDatas) {
        if (additions.contains(name) || stays(name) || !fits(basic)) continue;
        // A basic item that is about to come off is still worn, so cancelling its removal is
        // enough and it need not be put on again.
        if (removals.erase(name)) {
            basic->MarkSelected(true);
        } else {
            PrepareAddStyleItem(name, basic);
        }
    }
}

ZimoDressSlotItemInfo ZimoDressController::CollectDressedUICategorySlotInfo(
    const ZimoUIDressCategoryData* pUICategoryData) const {
    ZimoDressSlotItemInfo slots;
    if (!pUICategoryData) return slots;
    for (const auto& [name, item] : CurrStyleItemDatas()) {
        // Items of the basic outfit are left out, so only slots taken by other clothes of the
        // category are collected.
        if (!mInitStyleItemDatas.contains(name) && pUICategoryData->Groups(item->Category()))
            slots.AddSlotItemInfo(item->linkedSlotItemInfo);
    }
    return slots;
}

void ZimoDressController::PrepareRandomStyleItems(bool pRandAll) {
    for (const auto* uiCategory : StyleUICategories(*mAssetManager)) {
        if (!uiCategory->ShouldShowInPanel()) continue;
        for (const auto& categoryName : uiCategory->Categories()) {
            const auto* category = mAssetManager->StyleCategoryData(categoryName);
            if (StyleItem* item = category ? DrawItem(*category) : nullptr) PrepareAddStyleItem(item->Name(), item);
        }
    }
    for (const auto& [name, worn] : CurrStyleItemDatas()) {
        // With A and B worn and B and C drawn, B leaves the additions and simply stays on, A is
        // queued for removal and only C is put on.
        if (!mCurr->willAddedStyleItemDatas.erase(name)) PrepareRemoveStyleItem(name, worn);
    }
}

void ZimoDressController::PrepareDesignStyleItems(std::map<std::string, std::string> pStyleNames) {
    for (const auto* uiCategory : StyleUICategories(*mAssetManager)) {
        for (const auto& categoryName : uiCategory->Categories()) {
            // Extracting takes the entry out of the map, so a category that is listed again
            // further on finds nothing and is not handled twice.
            const auto wanted = pStyleNames.extract(categoryName);
            const auto* category = mAssetManager->StyleCategoryData(categoryName);
            if (!wanted || !category) continue;
            for (const auto& [name, item] : category->ItemDatas()) {
                // The first item with the wanted icon is taken. Without a match nothing is queued
                // for the category.
                if (item->itemInfo->icon != wanted.mapped()) continue;
                PrepareAddStyleItem(name, AsStyleItem(item.get()));
                break;
            }
        }
    }
}

}  // namespace lark
