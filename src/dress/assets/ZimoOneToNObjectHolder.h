// One value with the set of values that hang on it, in the order of their adding. A plain value.
#pragma once

#include <algorithm>
#include <vector>

namespace lark {

template <class T>
class ZimoOneToNObjectHolder {
public:
    explicit ZimoOneToNObjectHolder(T pOneContent) : mOneContent(std::move(pOneContent)) {}

    const T& OneContent() const { return mOneContent; }
    void SetOneContent(T content) { mOneContent = std::move(content); }
    const std::vector<T>& NContents() const { return mNContents; }
    void SetNContents(const std::vector<T>& contents) {
        const std::vector<T> wanted = contents;
        mNContents.clear();
        for (const T& content : wanted) AddNContent(content);
    }

    bool ContainNContent(const T& content) const { return std::ranges::find(mNContents, content) != mNContents.end(); }
    void AddNContent(const T& content) {
        if (!ContainNContent(content)) mNContents.push_back(content);
    }
    void RemoveNContent(const T& content) { std::erase(mNContents, content); }

private:
    T mOneContent;
    std::vector<T> mNContents;
};

}  // namespace lark
