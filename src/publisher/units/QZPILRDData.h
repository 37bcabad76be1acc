// What one showing of an ad earned.
#pragma once

#include "publisher/support/QZPJson.h"

namespace lark {

struct QZPILRDData {
    double revenue = 0;
    std::string currency, precision, responseId, network;

    // None unless the message is an object.
    static std::optional<QZPILRDData> From(const JsonMessage& json) {
        if (!json) return std::nullopt;
        return QZPILRDData{json.Number("revenue"), json.Text("currency"), json.Text("precision"),
                           json.Text("responseId"), json.Text("network")};
    }
};

using MaybeILRD = std::optional<QZPILRDData>;

}  // namespace lark
