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
    if (std::exchange(_text, accepted) == accepted) return;
    ShowText();
    ValueChanged.Raise(accepted);
}

void TextInput::BeginEditing() {
    _editing = true;
    ShowText();
}

void TextInput::EndEditing() {
    if (!std::exchange(_editing, false)) return;
    ShowText();
    EditingEnded.Raise(std::string(_text));
}

void TextInput::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) BeginEditing();
}

void TextInput::Update() {
    if (!_editing) return;
    Type();
    ShowCaret();
    const bool pressedElsewhere = Input::WasPointerPressed() && !GetRectTransform().Contains(Input::PointerPosition());
    if (pressedElsewhere || Input::WasKeyPressed(Key::Enter) || Input::WasKeyPressed(Key::Escape)) EndEditing();
}

void TextInput::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

void TextInput::Type() {
    std::u32string codes = Utf8::Decode(_text);
    if (Input::WasKeyPressed(Key::Backspace) && !codes.empty()) codes.pop_back();
    SetText(Utf8::Encode(codes) + Input::TypedText());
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
    _setup.caret->GetObject().SetActive(_editing && std::fmod(Time::Real(), kBlinkPeriod) < kBlinkPeriod * 0.6);
    if (_editing) _setup.caret->GetTransform().SetLocalPosition({_setup.label->Layout().end, 0});
}
