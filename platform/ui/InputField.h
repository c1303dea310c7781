#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

// One line of typed text, shown on the first Label at or below its object. A press gives it the
// keyboard.
class InputField final : public Component {
public:
    void Load(Fields& fields) override;
    void Awake() override { Show(); }

    // What was typed; the label may show a mask, a caret or the placeholder instead.
    const std::string& Value() const { return value_; }

    // Called by Input.
    void Type(std::string_view text);
    void Backspace();
    void Clear();
    void SetFocused(bool focused);

    std::string placeholder;
    bool password = false;
    int maxLength = 32;

private:
    void Show();

    std::string value_;
    bool focused_ = false;
};
