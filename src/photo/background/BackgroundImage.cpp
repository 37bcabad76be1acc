/*
 * Polls the image's data once per frame until it is downloaded.
 */
#include "photo/background/BackgroundImage.h"

namespace lark {

Routine BackgroundImage::Download() const {
    ZimoAssetRefData& data = Data();
    while (!data.IsDownloaded()) co_await EndOfFrame();
}

}  // namespace lark
