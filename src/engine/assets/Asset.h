// The base of everything that is loaded once and shared: assets are held by shared_ptr.
#pragma once

#include <string>

namespace lark {

class Asset {
public:
    explicit Asset(std::string name = {});
    Asset(const Asset& other) : Asset(other.mName) {}
    Asset& operator=(const Asset&) = default;
    virtual ~Asset();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    // How many assets exist in the process.
    static int LiveCount();

private:
    std::string mName;
};

}  // namespace lark
