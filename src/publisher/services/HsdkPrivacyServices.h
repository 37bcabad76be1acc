// The audience and consent services, both views of the privacy facade. The manager owns them.
#pragma once

#include "engine/system/DateTime.h"
#include "publisher/facades/QZPPrivacySettings.h"
#include "publisher/services/IHsdkServices.h"

namespace lark {

// Keeps no age of its own: the facade is asked at each call, so the answers follow its age gate.
class HsdkAudience : public IHsdkAudience {
public:
    void SetBirthYear(int year) override {
        // Only years are compared: in 2024 a birth year of 2010 gives 14, even before the
        // birthday.
        mPrivacy.SetAge(std::stoi(FormatDateTime(std::time(nullptr), "%Y")) - year);
    }
    // Rests on the same question as GetAudienceMode, so -1 goes with MIXED_UNKNOWN and 0 with
    // CHILDREN.
    int GetAge() override { return mPrivacy.ShouldShowAgeGate() ? -1 : 0; }
    HSDKAudienceMode GetAudienceMode() override {
        return mPrivacy.ShouldShowAgeGate() ? HSDKAudienceMode::MIXED_UNKNOWN : HSDKAudienceMode::CHILDREN;
    }

private:
    QZPPrivacySettings& mPrivacy = Shared<QZPPrivacySettings>();
};

class HsdkConsent : public IHsdkConsent {
public:
    ConsentType GetConsent() override { return QZPPrivacySettings::ToManager(mPrivacy.CustomConsentGetConsent()); }
    void SetConsent(ConsentType type) override {
        mPrivacy.CustomConsentSetConsent(QZPPrivacySettings::FromManager(type));
    }
    void ForgetUser() override { mPrivacy.ForgetUser(); }
    void ShowPrivacySettings() override { mPrivacy.ShowPrivacySettings(); }
    bool ShouldShowPrivacyPolicyOption() override {
        // Only NPA and PA offer the option; any other consent type gives false.
        const ConsentType consent = GetConsent();
        return consent == ConsentType::NPA || consent == ConsentType::PA;
    }

private:
    QZPPrivacySettings& mPrivacy = Shared<QZPPrivacySettings>();
};

}  // namespace lark
