#pragma once
// A one-line text field. A press on it gives it the focus (at most one field has it): the
// platform's text entry goes on, the characters typed each frame (Input::InputString) are added
// at the end of its text, and a backspace takes off the last character (a whole UTF-8 sequence).
// A press anywhere else, or the field going inactive or away, ends the focus. Its Text shows the
// text, with a caret "|" after it while focused; the placeholder graphic shows while it is empty.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;

class InputField : public Selectable {
public:
    InputField() = default;
    ~InputField() override;

    Ref<Text> textComponent;  // shows the text
    Ref<Graphic> placeholder;  // shown while the text is empty (may be empty)
    int characterLimit = 0;    // most characters (code points) it takes; 0 for no limit

    const std::string& GetText() const { return text_; }
    // Sets the text (cut to the limit) without raising onValueChanged.
    void SetTextWithoutNotify(std::string text);
    // Raised with the new text after every change by typing.
    UIEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }

    bool IsFocused() const { return Focused() == this; }
    // The focused field of the run, or nullptr.
    static InputField* Focused();
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& data) override;

    std::string TypeName() const override { return "InputField"; }
    ENGINE_CLONEABLE(InputField)
    void RemapReferences(const CloneContext& ctx) override;

protected:
    InputField(const InputField& other);
    void Start() override { Show(); }
    void Update() override;
    void OnDisable() override;

private:
    // Applies typed text ('\b' takes a character off); true when the text changed.
    bool Type(const std::string& typed);
    void Show();

    std::string text_;
    UIEvent<const std::string&> onValueChanged_;
};

}  // namespace engine
