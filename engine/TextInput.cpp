/*
 * Holds the editing state of text fields, with one focus shared by all of them. Edits from typing
 * and Backspace go through SetText, which cleans, limits, stores, redraws and then raises the
 * change event. Show rebuilds the label from text, composition and caret, and runs every update
 * while focused so the caret can blink.
 */
#include "engine/TextInput.h"

#include "engine/GameObject.h"
#include "engine/HitTest.h"
#include "engine/Visuals.h"
#include "engine/World.h"

namespace engine {

namespace {

Ref<TextInput> focused;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first `count` characters of a text.
std::string FirstCharacters(const std::string& s, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // The count is checked where the next character begins, so a multi-byte character is kept
    // whole: "éa" cut to 1 keeps both bytes of "é".
    if (!IsContinuationByte(s[i]) && seen++ == count) return s.substr(0, i);
  }
  return s;
}

// A one-line field keeps no control characters (line breaks, tabs, escapes) from pasted text.
std::string WithoutControls(const std::string& s) {
  std::string out;
  // Without the unsigned cast, bytes of multi-byte characters could be negative and be dropped as
  // controls.
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  return out;
}

}  // namespace

TextInput* TextInput::Focused() { return focused.get(); }

bool TextInput::IsInteractable() const { return interactable && GroupsAllowInteraction(gameObject()); }

void TextInput::SetText(const std::string& value) {
  // Controls go before the limit is applied, so they use up none of it.
  std::string cleaned = WithoutControls(value);
  if (characterLimit > 0) cleaned = FirstCharacters(cleaned, characterLimit);
  if (cleaned == text_) return;
  text_ = std::move(cleaned);
  Show();
  onValueChanged.Invoke(text_);
}

void TextInput::ActivateInputField() {
  if (isFocused() || !IsInteractable() || !isActiveAndEnabled()) return;
  // The previous field raises its onEndEdit before this one takes the focus.
  if (TextInput* other = Focused()) other->DeactivateInputField();
  focused = this;
  focusedAt_ = world().time();
  Show();
}

void TextInput::DeactivateInputField() {
  if (!isFocused()) return;
  // Focus is cleared before the event, so Show draws no caret and a handler that deactivates this
  // field again returns at once.
  focused = nullptr;
  composition_.clear();
  Show();
  onEndEdit.Invoke(text_);
}

void TextInput::InsertText(const std::string& utf8) {
  if (!isFocused()) return;
  composition_.clear();  // the input method commits what it composed as this text
  SetText(text_ + utf8);
  // SetText skips its redraw when the text stays the same, as at the limit, yet the cleared
  // composition must still vanish from the label.
  Show();
}

void TextInput::SetComposition(const std::string& utf8) {
  if (!isFocused()) return;
  composition_ = WithoutControls(utf8);
  Show();
}

void TextInput::Backspace() {
  if (!isFocused() || !composition_.empty() || text_.empty()) return;
  // Steps back over continuation bytes to the character's first byte, so "aé" becomes "a".
  size_t cut = text_.size() - 1;
  while (cut > 0 && IsContinuationByte(text_[cut])) --cut;
  SetText(text_.substr(0, cut));
}

void TextInput::NotifyPress(const GameObject* pressed) {
  TextInput* field = Focused();
  if (!field) return;
  // Climbing the parents makes a press on a child of the field count as its own; a null press
  // matches nothing and ends the edit.
  for (const GameObject* o = pressed; o; o = o->parent())
    if (o == &field->gameObject()) return;
  field->DeactivateInputField();
}

void TextInput::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void TextInput::Update() {
  if (isFocused()) Show();  // the caret blinks
}

void TextInput::Show() {
  const bool empty = text_.empty() && composition_.empty();
  if (GameObject* p = placeholder.get()) p->SetActive(empty && !isFocused());
  Label* label = textComponent.get();
  if (!label) return;
  label->richText = false;
  std::string shown = text_ + composition_;
  if (isFocused()) {
    // Counting from the moment of focus starts the caret visible: 0.3 s gives 0, shown, and 0.7 s
    // gives 1, hidden.
    const auto blinks = static_cast<int64_t>((world().time() - focusedAt_) / kCaretBlinkSeconds);
    shown += blinks % 2 == 0 ? "|" : " ";
  }
  label->text = shown;
}

void TextInput::OnDisable() { DeactivateInputField(); }

void TextInput::OnDestroy() {
  // Drops the focus without raising onEndEdit, unlike OnDisable.
  if (isFocused()) focused = nullptr;
}

}  // namespace engine
