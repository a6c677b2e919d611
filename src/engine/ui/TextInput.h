#pragma once

#include <string>

#include "engine/ui/Selectable.h"

class Text;

/// One line of text that the player types. A tap starts the editing; Enter, a press elsewhere or hiding it ends it.
class TextInput : public Selectable, public IPointerClickHandler {
public:
    struct Setup {
        Ref<Text> label;
        Ref<GameObject> placeholder;  ///< Optional: shown while there is no text and no editing.
        Ref<RectTransform> caret;     ///< Optional: a child of the label's object.
        int characterLimit = 0;       ///< 0 for none.
    };

    explicit TextInput(Setup setup) : _setup(setup) {}

    const std::string& GetText() const { return _text; }
    /// Cut to the limit, and without control characters.
    void SetText(const std::string& text);
    void SetCharacterLimit(int limit) { _setup.characterLimit = limit; }

    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent& event) override;

    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditingEnded;

protected:
    void OnAttached() override { ShowText(); }
    void Update() override;
    void OnDisable() override;

private:
    void Type();
    void ShowText();
    void ShowCaret();

    Setup _setup;
    std::string _text;
    bool _editing = false;
};
