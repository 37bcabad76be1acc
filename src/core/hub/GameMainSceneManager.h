// The home scene: the cover, the start button, the sound switch and the pages for parents.
#pragma once

#include "core/scene/GameSceneManagerBase.h"
#include "core/widgets/ZimoUITransitionPlayer.h"
#include "engine/audio/AudioClip.h"

namespace lark {

class GameMainSceneManager : public GameSceneManagerBase {
public:
    enum class PlayStatus { None, Play, VerifyParentalGate };

    std::string backgroundResourceName = "cover_page_bg";
    AudioClipRef startAudio;  // played on this object's audio source as the scene is left

    bool ProcessBackEvent() override;
    void SwitchSceneSound(bool enabled) override;

protected:
    void InitSceneElementTypes() override;
    void InitUI() override;
    void CleanUI() override;
    void PlayStart() override;
    void PlayEnd() override;
    bool AllowUITouch() override;
    bool ProcessButtonClick(IGameUIButtonIdentifier& button) override;

private:
    void InitButton(GameUISpriteIDButton& button);
    Routine VerifyParentalGateAndProcessAction(std::function<void()> action);

    PlayStatus mPlayStatus = PlayStatus::None;
    Handle<GameUISwitchSpriteIDButton> mMusicButton;
    Handle<ZimoUITransitionPlayer> mStartButtonTransPlayer;
};

}  // namespace lark
