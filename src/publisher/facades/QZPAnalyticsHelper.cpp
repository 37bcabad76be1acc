/*
 * Shapes goods and money into the nested maps that transaction events carry. Amounts of real money
 * are converted from decimal text to whole minor units, with the number of decimals looked up in
 * the ISO 4217 list among the streaming assets. Incomplete input is logged, and a payload is still
 * returned.
 */
#include "publisher/facades/QZPAnalyticsHelper.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/system/Log.h"
#include "engine/system/Text.h"
#include "publisher/support/QZPUtils.h"

namespace lark {
namespace {

constexpr int kMostMinorUnits = 9;

std::optional<int> MinorUnitsOf(const std::string& code) {
    // Read and parsed anew on every call. Without the file the text is empty, no entry matches,
    // and the currency counts as unknown.
    const std::string xml = QZPUtils::ReadStreamingAssetsFile("iso_4217.xml").value_or("");
    Log::Info("QZPAnalyticsHelper::GetISOValue: iso4217_file_to_string length={}", xml.size());
    pugi::xml_document list;
    list.load_string(xml.c_str());
    for (const pugi::xpath_node& entry : list.select_nodes("//CcyNtry")) {
        const auto units = ParseInt(entry.node().child_value("CcyMnrUnts"));
        // Units that are not a number leave the optional empty, which compares as less than 0 and
        // fails the range test. The search then goes on to the next entry with the same code.
        if (code == entry.node().child_value("Ccy") && units >= 0 && units <= kMostMinorUnits) return units;
    }
    return std::nullopt;
}

// {kind: {kindAmount, kindName, kindType}}
QZPValue Goods(const std::string& kind, int amount, const std::string& name, const std::string& type) {
    QZPValue goods = {{kind + "Amount", amount}};
    // One missing part drops both, so a name never appears without its type; the amount stays.
    if (name.empty() || type.empty()) {
        Log::Error("no {0}Name or {0}Type", kind);
    } else {
        goods[kind + "Name"] = name;
        goods[kind + "Type"] = type;
    }
    return {{kind, goods}};
}

}  // namespace

QZPValue QZPAnalyticsHelper::GenerateProductsReceived(const QZPValue& items, const QZPValue& realCurrency,
                                                      const QZPValue& virtualCurrencies) {
    return {{"items", items}, {"realCurrency", realCurrency}, {"virtualCurrencies", virtualCurrencies}};
}

QZPValue QZPAnalyticsHelper::GenerateProductsSpent(const QZPValue& items, const QZPValue& realCurrency,
                                                   const QZPValue& virtualCurrencies) {
    // Goods spent have the same shape as goods received.
    return GenerateProductsReceived(items, realCurrency, virtualCurrencies);
}

QZPValue QZPAnalyticsHelper::GenerateItem(int itemAmount, const std::string& itemName, const std::string& itemType) {
    return Goods("item", itemAmount, itemName, itemType);
}

QZPValue QZPAnalyticsHelper::GenerateVirtualCurrency(int amount, const std::string& name, const std::string& type) {
    return Goods("virtualCurrency", amount, name, type);
}

QZPValue QZPAnalyticsHelper::GenerateRealCurrency(const std::string& realCurrencyAmount,
                                                  const std::string& realCurrencyType) {
    // The amount is a whole number of minor units: "1.99" in USD is stored as 199.
    QZPValue money = {{"realCurrencyAmount", ConvertCurrency(realCurrencyType, realCurrencyAmount)}};
    if (realCurrencyType.empty()) {
        Log::Error("no realCurrencyType");
    } else {
        money["realCurrencyType"] = realCurrencyType;
    }
    return money;
}

// The point moves within the text: as a binary fraction, 0.29 would come to 28.
int QZPAnalyticsHelper::ConvertCurrency(const std::string& code, const std::string& amount) {
    const std::optional<int> units = MinorUnitsOf(code);
    if (!units) {
        Log::Warning("Failed to find currency for: {}", code);
        return 0;
    }
    const std::vector<std::string> halves = SplitAt(Trimmed(amount), '.');
    std::string fraction = halves.size() > 1 ? halves[1] : "";
    // Checked before the resize, which could cut off the very character that makes the text
    // invalid: "1.99x" would pass as "1.99". A second point gives three parts and is refused.
    const bool wellFormed = halves.size() <= 2 && fraction.find_first_not_of("0123456789") == fraction.npos;
    // Pads or cuts to the currency's decimals. With two of them "1.5" becomes "1" and "50", so
    // 150, and "1.999" becomes 199. With none the fraction vanishes.
    fraction.resize(*units, '0');
    const std::optional<int> minor = wellFormed ? ParseInt(halves[0] + fraction) : std::nullopt;
    if (!minor) Log::Warning("'{}' is no amount of {} that can be reported", amount, code);
    return minor.value_or(0);
}

}  // namespace lark
