#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

// The application-wide helper that covers scene changes with the fade and shows notices, plus a few
// text, file and preference utilities offered to the screens.
class AppManager : public engine::Component {
 public:
  // The registered instance; an object named "AppManager" is made when there is none.
  static AppManager& Instance();

  std::string textBuffer;  // a reusable text buffer
  engine::Ref<engine::GameObject> goFade;  // the fade cover made last, or none
  engine::Ref<engine::GameObject> goPop;   // the notice made last, or none

  // Covers the canvas with the fade; when it has faded in, it calls `stringMethod` on `target`.
  void CreateFadePop(engine::GameObject* target, const std::string& stringMethod);
  void CreateNoticePop(const std::string& text, engine::GameObject* parent, engine::GameObject* target,
                       const std::string& stringMethod);
  void CreateNoticePop(const std::string& text, engine::GameObject* parent, engine::GameObject* target,
                       const std::string& stringMethodLeft, const std::string& stringMethodRight);

  void Init();
  // Lets go of loaded pictures and text runs nothing draws any more.
  void Reset();

  // A text's UTF-16 little-endian bytes, each as its decimal value followed by "^" ("A" → "65^0^").
  static std::string ConvertStringToUniByte(const std::string& text);
  static std::string ConvertUniByteToString(const std::string& text);

  // File helpers: they swallow input/output errors (logged when debugging).
  static void DeleteFile(const std::string& path, const std::string& file);  // path + file, as they are
  static void DeleteFile(const std::string& filepath);
  static bool CheckExistFile(const std::string& path, const std::string& file);  // path + "/" + file
  static bool CheckExistFile(const std::string& filepath);
  static void RenameFile(const std::string& oldPath, const std::string& newPath);
  static void CopyFile(const std::string& originPath, const std::string& copyPath);

  // Texts kept in the preference store in their encoded form.
  static void SetPreferenceText(const std::string& key, const std::string& text);
  static std::string GetPreferenceText(const std::string& key);
  static void DeletePreferenceKey(const std::string& key);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The template's copy under `parent`, or none (logged) when the template is missing.
  engine::GameObject* BuildTemplate(const std::string& name, engine::GameObject* parent);
  engine::Event<>::Id quitListener_ = 0;
};
