// Shows where a chart's targets stand, on one single and one paired target of its level. It counts time in frames.
#pragma once

#include "dance/chart/ZimoDanceDataManager.h"
#include "engine/ui/Label.h"

namespace lark {

class TestDance : public Component {
public:
    void DanceDataDownloadFinished(ZimoDanceDataManager::Chart chart);
    void addScore(int score);

protected:
    void OnFirstFrame() override;
    void Update() override { Start(StepChart()); }

private:
    Routine StepChart();
    void ShowScores();

    ZimoDanceDataManager::Chart mDanceIndexData;
    int mCurDanceTime = 0;
    Handle<SceneObject> mDanceClick, mDanceDoubleClick, mUIRootTrans;
    float mZimoScore = 0, mDancer1Score = 0, mDancer2Score = 0;
    Handle<Label> mZimoScoreLabel, mDancer1ScoreLabel, mDancer2ScoreLabel;
};

}  // namespace lark
