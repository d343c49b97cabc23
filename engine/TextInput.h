#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PointerEvents.h"

namespace engine {

class Label;

// A one-line text field. A click focuses it; a press anywhere else, Submit or Deactivate ends the
// edit. While focused, the platform's text events feed it: committed text (InsertText) and the
// input method's text still being composed (SetComposition) — a Korean syllable is composed from its
// letters and shown in place until the input method commits it. The field shows its text, plainly
// (what a player types is never read as markup), followed by the composition and a blinking caret.
class TextInput : public ClonableComponent<TextInput>, public PointerClickHandler {
 public:
  Ref<Label> textComponent;   // shows the text
  Ref<GameObject> placeholder;  // shown while the text and composition are empty
  size_t characterLimit = 0;  // in characters (code points); 0 for no limit
  bool interactable = true;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text (cut to the limit) and raises onValueChanged when it changed.
  void SetText(const std::string& text);
  const std::string& compositionText() const { return composition_; }

  // The field that takes the keyboard now, or none.
  static TextInput* Focused();
  bool isFocused() const { return Focused() == this; }
  void ActivateInputField();
  // Ends the edit: the composition is dropped and onEndEdit raised.
  void DeactivateInputField();

  // Platform text events, for the focused field.
  void InsertText(const std::string& utf8);
  void SetComposition(const std::string& utf8);
  // Removes the last character; while composing, the input method edits its composition itself.
  void Backspace();
  void Submit() { DeactivateInputField(); }

  // Every press ends the focused field's edit unless it lands on that field (called by pointer input).
  static void NotifyPress(const GameObject* pressed);

  void OnPointerClick(const PointerEventData&) override;
  bool IsInteractable() const;

  static constexpr double kCaretBlinkSeconds = 0.5;

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Show();
  std::string text_;
  std::string composition_;
  double focusedAt_ = 0;
};

}  // namespace engine
