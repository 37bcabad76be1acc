#include "photo/background/BackgroundImage.h"

namespace lark {

Routine BackgroundImage::Download() const {
    constexpr int kAttempts = 3;
    ZimoAssetRefData& data = Data();
    for (int attempt = 0; attempt < kAttempts && !data.IsDownloaded(); ++attempt) {
        do {
            co_await EndOfFrame();
        } while (data.IsDownloading());
    }
}

}  // namespace lark
