/*
 * Copies pictures into an album folder, and lets one be picked from there or from the pictures
 * folder. PickFromGallery lists the files, opens a sheet with an empty cell for each, and leaves
 * the thumbnails to ThumbnailLoader, which fills the cells while the sheet is already in use.
 * ReadThumbnail decodes and shrinks a picture on another thread, and the routine then makes the
 * texture. A cancel calls done with an empty path.
 */
#include "device/Gallery.h"

#include <future>

#include "device/DeviceScreen.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/system/Text.h"
#include "engine/ui/Build.h"
#include "engine/ui/Localization.h"

namespace lark {
namespace fs = std::filesystem;
namespace {

constexpr size_t kMostPictures = 200;
constexpr int kColumns = 4;
const Vec2 kCellSize{200, 156};
const Vec2 kThumbnailSize{164, 120};

fs::path AlbumFolder() { return Shared<Paths>().pictures / "Larkspin"; }

bool HasImageExtension(const fs::path& file) {
    const std::string extension = LowerCase(file.extension().string());
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

// The newest first.
std::vector<fs::path> ListPictures() {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    for (const fs::path& folder : {AlbumFolder(), Shared<Paths>().pictures}) {
        std::error_code error, ignored;
        // A folder that is missing or cannot be read sets the error and is passed over. The
        // iterator does not go into subfolders, so the album needs a listing of its own.
        for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry); entry.increment(error)) {
            if (!HasImageExtension(entry->path()) || !entry->is_regular_file(ignored)) continue;
            found.emplace_back(entry->last_write_time(ignored), entry->path());
        }
    }
    // Pairs compare by time and then by path, so files of the same time also keep a fixed order.
    // The limit comes after the sorting, so that the oldest are dropped.
    std::ranges::sort(found, std::greater());
    std::vector<fs::path> pictures;
    for (size_t i = 0; i < std::min(found.size(), kMostPictures); ++i) pictures.push_back(found[i].second);
    return pictures;
}

// Each pixel is the mean of a square of `step` by `step`.
Image Shrunk(const Image& image, int step) {
    Image small(std::max(image.width / step, 1), std::max(image.height / step, 1));
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Vec4 sum{0};
            // i walks the square row by row: with a step of 3, i = 5 is column 2 of row 1. Beyond
            // the edge the last pixel is repeated, which matters when a side is shorter than the
            // step.
            for (int i = 0; i < step * step; ++i) {
                const int fromX = std::min(x * step + i % step, image.width - 1);
                sum += Color::From(image.At(fromX, std::min(y * step + i / step, image.height - 1))).ToVec4();
            }
            small.At(x, y) = Color::From(sum / float(step * step)).ToColor32();
        }
    }
    return small;
}

// Fills the grid's cells one after another, decoding off the main thread.
class ThumbnailLoader : public Component {
public:
    std::vector<std::pair<fs::path, Handle<TextureWidget>>> cells;

protected:
    void OnFirstFrame() override { Start(LoadAll()); }

private:
    Routine LoadAll() {
        // One file is decoded at a time, and a file that cannot be decoded leaves its cell empty.
        for (const auto& [file, widget] : cells) {
            auto reading = std::async(std::launch::async, ReadThumbnail, file, 320);
            // A script's frames pass in no time, and must find the same picture at every run.
            if (Shared<Application>().headless) reading.wait();
            co_await Until([&] { return reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
            if (std::optional<Image> image = reading.get())
                ShowWithin(*widget, std::make_shared<Texture>(std::move(*image)), kThumbnailSize);
        }
    }
};

}  // namespace

bool SaveToGallery(const fs::path& picture, const std::string& name) {
    const std::optional<std::string> bytes = ReadFile(picture);
    if (!bytes || bytes->empty()) {
        Log::Error("Device: {} cannot be read, so it is not saved", picture.string());
        return false;
    }
    for (int number = 1;; ++number) {
        // filename drops any folders in the name, so the copy lands in the album itself: a/b
        // becomes b-0001.png.
        const fs::path file = AlbumFolder() / fs::path(fmt::format("{}-{:04}.png", name, number)).filename();
        // symlink_status looks at a link and not at its target, so a broken link counts as taken
        // too.
        const auto taken = [&] {
            std::error_code ignored;
            return fs::exists(fs::symlink_status(file, ignored));
        };
        if (taken()) continue;
        if (WriteFile(file, *bytes, Existing::Keep)) return true;
        // If the name is taken now, another file got there first and the next number is tried;
        // otherwise the writing itself failed.
        if (!taken()) return false;
    }
}

void PickFromGallery(std::function<void(const fs::path&)> done) {
    DeviceScreen& screen = DeviceScreen::Get();
    const auto cancel = [done] { done({}); };
    SceneObject& card = screen.OpenSheet("Gallery", Localize("device_gallery_title"), {920, 660}, cancel);
    screen.CloseOnClick(AddSprite(card, "common", "close").Named("Cancel").At(425, 295).Width(96).Depth(5), cancel);

    const std::vector<fs::path> pictures = ListPictures();
    if (pictures.empty()) {
        AddSprite(card, "common", "album").At(0, 50).Width(150);
        AddLabel(card, "device_gallery_empty", 30, {700, 120}).At(0, -100).Tint(DeviceScreen::kInk);
        return;
    }

    const Vec2 view{kCellSize.x * kColumns, 500};
    SceneObject& list =
        AddScrollPanel(card, "Pictures", view, ScrollView::Movement::Vertical, screen.TopDepth() + 1).At(0, -35);
    // This puts the first cell at the top left: in a view of 800 by 500 its centre is at (-300,
    // 172).
    SceneObject& grid = AddGrid(list, kCellSize, kColumns).At((kCellSize.x - view.x) / 2, (view.y - kCellSize.y) / 2);
    auto& loader = card.Add<ThumbnailLoader>();
    for (const fs::path& file : pictures) {
        const auto cell =
            AddSliced(grid, "common", "cell", kCellSize - 6.f).Named(file.filename().string()).Depth(2).Scrolls();
        screen.CloseOnClick(cell, [done, file] { done(file); });
        loader.cells.emplace_back(file, AddTexture(cell, TextureRef()).Size(kThumbnailSize));
    }
}

std::optional<Image> ReadThumbnail(const fs::path& picture, int longestSide) {
    const std::optional<std::string> bytes = ReadFile(picture);
    const std::optional<Image> image = bytes ? DecodeImage(*bytes, picture.string()) : std::nullopt;
    if (!image) return std::nullopt;
    // Dividing upwards keeps the longest side within the limit: 4000 pixels at 320 give a step of
    // 13 and a side of 307, while 300 pixels give a step of 1 and keep their size. longestSide
    // must be above 0.
    return Shrunk(*image, (std::max(image->width, image->height) + longestSide - 1) / longestSide);
}

}  // namespace lark
