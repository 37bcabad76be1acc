/*
 * Plans two kinds of job: one writes a currency list as XML from a text table, the other copies an
 * already baked file to a second path.
 */
#include "bake/publisher/PublisherJobs.h"

#include <fmt/core.h>

#include "bake/core/Files.h"
#include "bake/core/SourceLine.h"

namespace lark::bake {
namespace {

constexpr const char* kCurrencyList = "streaming/iso_4217.xml";

// Each line gives a number of minor units, then the codes that share it: "2 USD EUR" makes two
// entries with 2. Only a code's length is checked, and a line without codes adds nothing.
std::string CurrencyList(const fs::path& table) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ISO_4217>\n  <CcyTbl>\n";
    for (const SourceLine& line : ReadSourceLines(ReadBytes(table), table.filename())) {
        for (size_t i = 1; i < line.words.size(); ++i) {
            if (line.words[i].size() != 3) line.Fail("'" + line.words[i] + "' is no currency code");
            xml += fmt::format("    <CcyNtry><Ccy>{}</Ccy><CcyMnrUnts>{}</CcyMnrUnts></CcyNtry>\n", line.words[i],
                               int(line.Number(0)));
        }
    }
    return xml + "  </CcyTbl>\n</ISO_4217>\n";
}

// `needs` names the other job's output, so that the file exists before `run` reads it.
void AddTwin(Plan& plan, const std::string& baked, const std::string& twin) {
    plan.Add({.name = "publisher/" + twin, .needs = {baked}, .outputs = {twin}, .run = [=](JobOutput& out) {
                  out.Write(twin, ReadBytes(out.PathOf(baked)));
              }});
}

}  // namespace

void AddPublisherJobs(Plan& plan) {
    const fs::path table = plan.Content("publisher/currencies.txt");
    plan.Add({.name = "publisher/currencies",
              .inputs = {table},
              .code = {"tools/bake/publisher"},
              .outputs = {kCurrencyList},
              .run = [table](JobOutput& out) { out.Write(kCurrencyList, CurrencyList(table)); }});
    AddTwin(plan, "resources/app_icon.png", "streaming/qzp/rateus/game_icon.png");
}

}  // namespace lark::bake
