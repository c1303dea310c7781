/*
 * Edits a line of text by whole characters and mirrors it on a label. Each change of the value or
 * the focus ends in Show, which rebuilds the label from the stored state, so the label itself is
 * never read back.
 */
#include "platform/ui/InputField.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/io/Text.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(InputField);

void InputField::Load(Fields& fields) {
    fields.Read("placeholder", placeholder);
    fields.Read("password", password);
    fields.Read("maxLength", maxLength);
}

void InputField::Type(std::string_view text) {
    auto length = std::ssize(text::Characters(value_));
    for (const std::string& character : text::Characters(text)) {
        const bool isControl = static_cast<unsigned char>(character.front()) < ' ';
        // With 30 characters held and a maxLength of 32, typing five adds two and drops the rest.
        if (isControl || length >= maxLength) continue;
        value_ += character;
        ++length;
    }
    Show();
}

void InputField::Backspace() {
    if (value_.empty()) return;
    // Removes all bytes of the last character, so no broken UTF-8 sequence stays behind.
    value_.resize(value_.size() - text::Characters(value_).back().size());
    Show();
}

void InputField::Clear() {
    value_.clear();
    Show();
}

void InputField::SetFocused(bool focused) {
    focused_ = focused;
    Show();
}

void InputField::Show() {
    Label* label = Object().GetInChildren<Label>();
    if (!label) return;
    label->text = password ? std::string(text::Characters(value_).size(), '*') : value_;
    // A focused empty field shows the caret alone, without the placeholder.
    if (focused_) {
        label->text += "|";
    } else if (value_.empty()) {
        label->text = "<color=#8A8F9C>" + placeholder + "</color>";
    }
}
