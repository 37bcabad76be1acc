/*
 * Keeps an atomic count of live assets; copies count too, since their constructor delegates here.
 */
#include "engine/assets/Asset.h"

#include <atomic>

namespace lark {
namespace {

std::atomic<int> gLiveCount = 0;

}  // namespace

Asset::Asset(std::string name) : mName(std::move(name)) { ++gLiveCount; }
Asset::~Asset() { --gLiveCount; }
int Asset::LiveCount() { return gLiveCount; }

}  // namespace lark
