// The folders and file extensions of the dress bundles, below the embedded root or a server's base URL.
#pragma once

namespace lark {

// Directories end in a slash and extensions begin with a dot, so the parts join without
// separators: the info directory, name and extension give "assetbundles/infos/global_info.infab".
// They are plain character pointers, so a join with + needs a std::string on one side.
struct ZimoDressAssetHelper {
    // The directories below spell this root out again, so a change to it must be made in each of
    // them.
    static constexpr const char* DressBundleRootDirectory = "assetbundles/";
    static constexpr const char* DressBundleInfoDirectory = "assetbundles/infos/";
    static constexpr const char* DressBundleStylePackDirectory = "assetbundles/styles/";
    static constexpr const char* DressBundleModelPackDirectory = "assetbundles/models/";
    static constexpr const char* DressBundleSkinPackDirectory = "assetbundles/skins/";
    static constexpr const char* DressBundleSlotPackDirectory = "assetbundles/slots/";
    static constexpr const char* DressBundleBackgroundDirectory = "assetbundles/bgs/";

    static constexpr const char* DressBundleInfoName = "global_info";
    static constexpr const char* DressBundleInfoExtension = ".infab";
    static constexpr const char* DressBundleUiAtlasExtension = ".atlab";
    static constexpr const char* DressBundleTextureExtension = ".texab";
    static constexpr const char* DressBundleModelExtension = ".modab";
    static constexpr const char* DressBundleMaterialExtension = ".matab";
};

}  // namespace lark
