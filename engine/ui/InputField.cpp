/*
 * Edits one line of UTF-8 text for whichever field holds the file-wide focus reference. A press
 * takes the focus, and Update either gives it up or feeds the frame's input to Type. Text set by
 * code goes through Type too, so both paths obey the same limit and control character rules. Show
 * derives the caret and placeholder from the focus and the text, so it has to run after either one
 * changes.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

Ref<InputField> g_focused;

// UTF-8 continuation bytes have 10 as their top two bits. In the pair 0xC3 0xA9 only the second
// byte matches, so the pair counts as one character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

}  // namespace

// The change event is not copied, so a clone starts without the original's listeners.
InputField::InputField(const InputField& other)
    : Selectable(other), textComponent(other.textComponent), placeholder(other.placeholder), characterLimit(other.characterLimit),
      text_(other.text_) {}

// Ends the focus without calling Show, so the text and placeholder objects are not touched during
// destruction.
InputField::~InputField() {
    if (g_focused.Get() == this) {
        g_focused.Reset();
        Input::SetTextEntry(false);
    }
}

InputField* InputField::Focused() { return g_focused.Get(); }

void InputField::RemapReferences(const CloneContext& ctx) {
    Selectable::RemapReferences(ctx);
    textComponent = ctx.Map(textComponent);
    placeholder = ctx.Map(placeholder);
}

void InputField::SetTextWithoutNotify(std::string text) {
    // Type appends to what is there, so the old text has to go first.
    text_.clear();
    Type(text);
    Show();
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable() || IsFocused()) return;
    InputField* before = Focused();
    g_focused = this;
    Input::SetTextEntry(true);
    // The old field's Show must come after g_focused has moved, or it would still see itself as
    // focused and keep its caret.
    if (before) before->Show();
    Show();
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    g_focused.Reset();
    Input::SetTextEntry(false);
    Show();
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!IsFocused()) return;
    // A press that went to something else this frame takes the focus away.
    if (const EventSystem* events = EventSystem::Current())
        for (const Touch& t : Input::Touches()) {
            if (t.phase != TouchPhase::Began) continue;
            const PointerEventData* data = events->GetPointerData(t.fingerId);
            // A touch without pointer data also counts as a press elsewhere.
            if (!data || data->pointerPress.Get() != GetGameObject()) {
                DeactivateInputField();
                return;
            }
        }
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // The display is refreshed before listeners run, so a listener that sets the text again has
    // the last word.
    if (!Input::InputString().empty() && Type(Input::InputString())) {
        Show();
        onValueChanged_.Invoke(text_);
    }
}

bool InputField::Type(const std::string& typed) {
    // The whole text is compared at the end because edits can cancel out: a letter followed by a
    // backspace reports no change.
    const std::string before = text_;
    size_t count = CodePoints(text_);
    for (size_t i = 0; i < typed.size();) {
        const unsigned char c = static_cast<unsigned char>(typed[i]);
        if (c == '\b') {
            while (!text_.empty() && IsContinuation(static_cast<unsigned char>(text_.back()))) text_.pop_back();
            // The continuation bytes are already gone, so one pop removes the lead byte. The check
            // also keeps count from wrapping below zero on empty text.
            if (!text_.empty()) {
                text_.pop_back();
                --count;
            }
            ++i;
            continue;
        }
        size_t len = 1;
        while (i + len < typed.size() && IsContinuation(static_cast<unsigned char>(typed[i + len]))) ++len;
        // One line: line breaks, tabs and other control characters are not taken.
        const bool control = c < 0x20 || c == 0x7F;
        // With a limit of 3 and "ab" present, typing "cd" takes only the c. A refused character is
        // still skipped by its full length, so no partial sequence is stored.
        if (!control && (characterLimit <= 0 || count < static_cast<size_t>(characterLimit))) {
            text_.append(typed, i, len);
            ++count;
        }
        i += len;
    }
    return text_ != before;
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) t->SetText(IsFocused() ? text_ + "|" : text_);
    if (Graphic* p = placeholder.Get())
        if (GameObject* o = p->GetGameObject()) o->SetActive(text_.empty() && !IsFocused());
}

}  // namespace engine
