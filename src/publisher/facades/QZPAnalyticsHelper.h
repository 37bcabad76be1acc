// Builds the payloads of transaction events. An empty name or type counts as missing.
#pragma once

#include "publisher/support/QZPJson.h"

namespace lark {

struct QZPAnalyticsHelper {
    static QZPValue GenerateProductsReceived(const QZPValue& items, const QZPValue& realCurrency,
                                             const QZPValue& virtualCurrencies);
    static QZPValue GenerateProductsSpent(const QZPValue& items, const QZPValue& realCurrency,
                                          const QZPValue& virtualCurrencies);
    static QZPValue GenerateItem(int itemAmount, const std::string& itemName, const std::string& itemType);
    static QZPValue GenerateVirtualCurrency(int amount, const std::string& name, const std::string& type);
    static QZPValue GenerateRealCurrency(const std::string& realCurrencyAmount, const std::string& realCurrencyType);

    // A decimal amount such as "1.99" in the currency's minor units, cut short. 0 when either makes no sense.
    static int ConvertCurrency(const std::string& code, const std::string& amount);
};

}  // namespace lark
