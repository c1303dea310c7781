#pragma once

#include <string>

#include "services/RoleButton.h"

class InputField;
struct VolumeSetting;

// The buttons of the settings panel of "Home": the account's name and the two sound settings, the
// daily sign-in, redeem codes, and an upload of the hero, the account and the diamonds.
class SetUp final : public RoleButton {
public:
    enum Role { kSignIn = 1, kOpen = 2, kSwitch = 3, kQuieter = 4, kLouder = 5, kRedeem = 6, kRefresh = 7 };
    enum Setting { kSounds = 1, kMusic = 2 };

    // The percentage that the setting's level stands for.
    static int GetArrvolume(const VolumeSetting& setting);

    void Load(Fields& fields) override;
    void OnClick() override;

    int num = kSounds;
    // The panel, or for the redeem button the code input.
    Ref<GameObject> setUpTra;

private:
    void Open() const;
    // Switches or steps this button's setting and shows it.
    template <class Edit>
    void ChangeSetting(Edit&& edit) const;

    // The server's part runs on the scene's Tool, so that closing the panel loses no reply that the
    // server has acted on.
    static Routine SignIn();
    // A code that the server has taken is cleared from the input, which may be gone by then.
    static Routine Redeem(std::string code, Ref<InputField> input);
    static Routine Refresh();
};
