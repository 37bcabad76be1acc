/*
 * Tries out the dance buttons against a chart read from a project file. The first frame finds the
 * scene's objects, hides both buttons and starts the load. Each `StepChart` then shows the buttons
 * due at the current count and raises it by one. Scores sent by the buttons come back through
 * `addScore`, which also makes up scores for two rival dancers.
 */
#include "devtools/TestDance.h"

#include <fmt/core.h>

#include "dance/targets/DanceSceneButtonClick.h"
#include "dance/targets/DanceSceneButtonDoubleClick.h"
#include "engine/system/Files.h"
#include "engine/system/Random.h"
#include "platform/Utils.h"

namespace lark {

void TestDance::OnFirstFrame() {
    mUIRootTrans = FindWithTag("UI_Root");
    // The lookups are used without a test, so the scene must contain these objects. The labels
    // must be set before `ShowScores` and before scores can arrive.
    mZimoScoreLabel = FindObject("Label - Zimo - Score")->Get<Label>();
    mDancer1ScoreLabel = FindObject("Label - Dancer1 - Score")->Get<Label>();
    mDancer2ScoreLabel = FindObject("Label - Dancer2 - Score")->Get<Label>();
    ShowScores();
    DanceSceneButton::sendScore().Subscribe(this, &TestDance::addScore);

    mDanceClick = FindWithTag("DanceClick")->SetActive(false);
    mDanceDoubleClick = FindWithTag("DanceDoubleClick")->SetActive(false);

    const std::string url = FileUrl(Utils::ProjectFile("Assets/ZimoCommon/EmbeddedAdvertising/Test/dance.json"));
    Start(ZimoDanceDataManager::DownloadDanceData(url,
                                                  [this](auto chart) { DanceDataDownloadFinished(std::move(chart)); }));
}

void TestDance::DanceDataDownloadFinished(ZimoDanceDataManager::Chart chart) {
    // A chart that is not playable is dropped, and `StepChart` keeps finding none.
    if (ZimoDanceDataManager::IsPlayable(chart, "TestDance")) mDanceIndexData = std::move(chart);
}

Routine TestDance::StepChart() {
    co_await EndOfFrame();
    // Leaving here skips the increment, so the count does not run on while the chart is still
    // loading.
    if (!mDanceIndexData) co_return;
    for (const auto& entry : mDanceIndexData->AppDatas) {
        // The match is exact: at count 3 an entry for 3 is shown and one for 3.5 is not.
        if (!entry || entry->ShowTime != float(mCurDanceTime)) continue;
        for (const auto& single : entry->oneButtonClickDatas) {
            mDanceClick->SetActive(true).Get<DanceSceneButtonClick>()->setButtonPosition(single, false);
        }
        for (const auto& pair : entry->twoButtonClickDatas) {
            mDanceDoubleClick->SetActive(true).Get<DanceSceneButtonDoubleClick>()->setButtonPosition(pair, false);
        }
    }
    ++mCurDanceTime;
}

void TestDance::addScore(int score) {
    mZimoScore += float(score);
    // The floor of 0 keeps a rival's total from falling: a score of 1 with a draw of -2 adds
    // nothing.
    mDancer1Score += std::max(float(score) + Random::Float(-2, 2), 0.f);
    mDancer2Score += std::max(float(score) + Random::Float(-2, 1), 0.f);
    ShowScores();
}

void TestDance::ShowScores() {
    // Up to seven significant digits, without trailing zeros: 12 shows as "12", not "12.00000".
    mZimoScoreLabel->text = fmt::format("{:.7g}", mZimoScore);
    mDancer1ScoreLabel->text = fmt::format("{:.7g}", mDancer1Score);
    mDancer2ScoreLabel->text = fmt::format("{:.7g}", mDancer2Score);
}

}  // namespace lark
