/*
 * Edits one line of text and mirrors it into a label, a placeholder and a caret. Each frame while
 * editing, the typed characters are applied to a decoded copy of the text, and the result goes
 * through the same filter and limit as text set from code. The events are raised last, when text
 * and display already agree.
 */
#include "engine/ui/TextInput.h"

#include <cmath>

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

void TextInput::SetText(const std::string& text) {
    std::u32string codes = Utf8::Decode(text);
    std::erase_if(codes, [](char32_t code) { return code < ' ' || code == 0x7F; });
    if (_setup.characterLimit > 0) codes = codes.substr(0, _setup.characterLimit);

    const std::string accepted = Utf8::Encode(codes);
    // The new text is stored either way; equal text ends here, so a frame without typing raises no
    // event.
    if (std::exchange(_text, accepted) == accepted) return;
    ShowText();
    ValueChanged.Raise(accepted);
}

void TextInput::BeginEditing() {
    _editing = true;
    ShowText();
}

void TextInput::EndEditing() {
    // Clearing the flag first makes a second call, such as hiding the field after Enter, do
    // nothing.
    if (!std::exchange(_editing, false)) return;
    ShowText();
    EditingEnded.Raise(std::string(_text));
}

void TextInput::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) BeginEditing();
}

void TextInput::Update() {
    if (!_editing) return;
    // Typing comes before the check for the end, so characters that arrive in the same frame as
    // Enter still count.
    Type();
    ShowCaret();
    const bool pressedElsewhere = Input::WasPointerPressed() && !GetRectTransform().Contains(Input::PointerPosition());
    if (pressedElsewhere || Input::WasKeyPressed(Key::Enter) || Input::WasKeyPressed(Key::Escape)) EndEditing();
}

void TextInput::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

// Keystrokes count in the order they came: a backspace takes the character typed just before it, and a character
// that finds the field full is turned away there and then.
void TextInput::Type() {
    const auto is = [](char32_t code, Key key) { return code == static_cast<char32_t>(key); };
    std::u32string codes = Utf8::Decode(_text);
    for (const char32_t code : Utf8::Decode(Input::TypedText())) {
        if (is(code, Key::Enter) || is(code, Key::Escape)) break;  // What follows is not for this field.
        if (is(code, Key::Backspace)) {
            if (!codes.empty()) codes.pop_back();
        } else if (_setup.characterLimit <= 0 || std::ssize(codes) < _setup.characterLimit) {
            codes.push_back(code);
        }
    }
    SetText(Utf8::Encode(codes));
}

void TextInput::ShowText() {
    _setup.label->SetRichText(false);
    _setup.label->SetText(_text);
    if (_setup.placeholder) _setup.placeholder->SetActive(_text.empty() && !_editing);
    ShowCaret();
}

void TextInput::ShowCaret() {
    if (!_setup.caret) return;
    constexpr double kBlinkPeriod = 1;
    // Lit for the first 0.6 of each second: at 12.3 s it shows, at 12.7 s it is hidden.
    _setup.caret->GetObject().SetActive(_editing && std::fmod(Time::Real(), kBlinkPeriod) < kBlinkPeriod * 0.6);
    if (_editing) _setup.caret->GetTransform().SetLocalPosition({_setup.label->Layout().end, 0});
}
