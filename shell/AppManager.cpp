/*
 * Serves as the one application-wide helper for popups, stored text and files. A popup is built
 * from a template, stretched over its parent, given its target and opened, then remembered so that
 * the next one can replace it. Text is encoded by one converter on its way into the preferences
 * and decoded by the other on its way out. File operations take error codes instead of throwing on
 * file system errors.
 */
#include "shell/AppManager.h"

#include <filesystem>
#include <system_error>

#include "engine/Application.h"
#include "engine/Builders.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "shell/SingleInstance.h"
#include "ui/FadePop.h"
#include "ui/NoticePop.h"
#include "ui/PublicTemplates.h"

namespace fs = std::filesystem;

AppManager& AppManager::Instance() { return SingleInstance<AppManager>::GetOrCreate("AppManager"); }

void AppManager::Awake() {
  if (!SingleInstance<AppManager>::Claim(*this)) return;
  quitListener_ = engine::Application::onQuit().AddListener([this] {
    textBuffer.clear();
    SingleInstance<AppManager>::Forget(*this);
  });
}

void AppManager::OnDestroy() {
  // The listener captures this object, so it must not stay registered after the object is
  // destroyed.
  engine::Application::onQuit().RemoveListener(quitListener_);
  SingleInstance<AppManager>::Forget(*this);
}

void AppManager::Init() {
  engine::Log::Debug("Screen " + std::to_string(engine::Screen::width()) + " x " +
                     std::to_string(engine::Screen::height()));
}

void AppManager::Reset() {
  // Pictures and text runs are cached by the renderer, which lets unused ones go each frame.
  engine::Log::Debug("AppManager Reset");
}

// Returns null after logging when the template can't be built, and the callers then stop without
// opening anything.
engine::GameObject* AppManager::BuildTemplate(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* copy = engine::Builders::Build(PublicTemplates::Path(name), world(), parent);
  if (!copy) engine::Log::Error("the template " + name + " is missing");
  return copy;
}

namespace {
// Stretched over the parent, in front of the scene (depth −1), at scale 1.
void StretchOver(engine::GameObject& o) {
  engine::Transform& t = o.transform();
  t.MakeRect();
  t.SetAnchors({0, 0}, {1, 1});
  t.SetPivot({0.5f, 0.5f});
  t.SetSizeDelta({0, 0});
  t.SetAnchoredPosition({0, 0});
  // Keeps the x and y that the anchoring has just produced and changes only the depth, so it must
  // come after those calls.
  t.SetLocalPosition({t.localPosition().x, t.localPosition().y, -1});
  t.SetLocalScale({1, 1, 1});
}
}  // namespace

void AppManager::CreateFadePop(engine::GameObject* target, const std::string& stringMethod) {
  engine::GameObject* canvas = world().FindByName("Canvas");
  if (!canvas) engine::Log::Warning("no Canvas to put the fade on; it covers the scene from the roots");
  // The old fade goes before the new one is built, so two never stay remembered at once. With no
  // canvas, the new one is built without a parent.
  if (engine::GameObject* old = goFade.get()) world().Destroy(*old);
  engine::GameObject* fade = BuildTemplate("FadePop", canvas);
  if (!fade) return;
  fade->SetName("FadePop");
  StretchOver(*fade);
  if (auto* pop = fade->GetComponent<FadePop>()) {
    // The target and method are handed over first, so they are in place when the popup opens.
    pop->Init(target, stringMethod);
    pop->OpenPopup();
  }
  goFade = fade;
}

void AppManager::CreateNoticePop(const std::string& text, engine::GameObject* parent, engine::GameObject* target,
                                 const std::string& stringMethod) {
  if (engine::GameObject* old = goPop.get()) world().Destroy(*old);
  engine::GameObject* pop = BuildTemplate("NoticePop", parent);
  if (!pop) return;
  StretchOver(*pop);
  if (auto* notice = pop->GetComponent<NoticePop>()) {
    notice->Init(text, target, stringMethod);
    notice->OpenPopup();
  }
  goPop = pop;
}

// Differs from the overload above in taking a method for each of two answers. Both remember their
// popup in goPop, so either kind replaces the other.
void AppManager::CreateNoticePop(const std::string& text, engine::GameObject* parent, engine::GameObject* target,
                                 const std::string& stringMethodLeft, const std::string& stringMethodRight) {
  if (engine::GameObject* old = goPop.get()) world().Destroy(*old);
  engine::GameObject* pop = BuildTemplate("NoticePop", parent);
  if (!pop) return;
  StretchOver(*pop);
  if (auto* notice = pop->GetComponent<NoticePop>()) {
    notice->Init(text, target, stringMethodLeft, stringMethodRight);
    notice->OpenPopup();
  }
  goPop = pop;
}

// ---- text encoding ----

std::string AppManager::ConvertStringToUniByte(const std::string& text) {
  // Each UTF-16 unit becomes its low byte and then its high byte in decimal, each followed by '^'.
  // "A" (0x41) gives "65^0^", and U+AC00 gives "0^172^".
  std::string out;
  auto emit = [&](uint16_t unit) {
    out += std::to_string(unit & 0xFF) + "^" + std::to_string(unit >> 8) + "^";
  };
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    uint32_t cp = c;
    size_t n = 1;
    // Tested from the longest form down, because a four-byte lead also passes the lower limits.
    // The mask removes the length bits.
    if (c >= 0xF0) {
      n = 4;
      cp = c & 0x07;
    } else if (c >= 0xE0) {
      n = 3;
      cp = c & 0x0F;
    } else if (c >= 0xC0) {
      n = 2;
      cp = c & 0x1F;
    }
    // Each following byte adds six bits: EA B0 80 goes 0xA, 0x2B0, 0xAC00. The size check stops at
    // the end of a text that is cut short.
    for (size_t k = 1; k < n && i + k < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += n;
    if (cp >= 0x10000) {
      // Code points past 16 bits need a surrogate pair: U+1F600 leaves 0xF600, which splits into
      // 0xD83D and 0xDE00.
      cp -= 0x10000;
      emit(static_cast<uint16_t>(0xD800 + (cp >> 10)));
      emit(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      emit(static_cast<uint16_t>(cp));
    }
  }
  return out;
}

std::string AppManager::ConvertUniByteToString(const std::string& text) {
  std::vector<uint8_t> bytes;
  size_t start = 0;
  // Expects text in the form written by ConvertStringToUniByte, as std::stoi throws on a piece
  // without a number. Whatever follows the last '^' is ignored.
  for (size_t pos; (pos = text.find('^', start)) != std::string::npos; start = pos + 1)
    bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(start, pos - start))));
  std::string out;
  // Appends one code point as UTF-8, in one to four bytes by size; 0xAC00 becomes EA B0 80.
  auto put = [&](uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  };
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    uint32_t unit = bytes[i] | (bytes[i + 1] << 8);
    // Joins a surrogate pair again: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The
    // extra step below skips the second unit.
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
      uint32_t low = bytes[i + 2] | (bytes[i + 3] << 8);
      put(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
      i += 2;
    } else {
      put(unit);
    }
  }
  return out;
}

// ---- files ----

namespace {
void Report(const std::error_code& ec, const std::string& what) {
  if (ec) engine::Log::Debug(what + ": " + ec.message());
}
}  // namespace

// Joins the two strings as they are, so path must end in its own separator, while CheckExistFile
// adds one.
void AppManager::DeleteFile(const std::string& path, const std::string& file) { DeleteFile(path + file); }

void AppManager::DeleteFile(const std::string& filepath) {
  std::error_code ec;
  // A file that isn't there is no error, so nothing is removed or logged.
  if (fs::exists(filepath, ec)) fs::remove(filepath, ec);
  Report(ec, "DeleteFile " + filepath);
}

bool AppManager::CheckExistFile(const std::string& path, const std::string& file) {
  return CheckExistFile(path + "/" + file);
}

bool AppManager::CheckExistFile(const std::string& filepath) {
  std::error_code ec;
  return fs::exists(filepath, ec);
}

void AppManager::RenameFile(const std::string& oldPath, const std::string& newPath) {
  std::error_code ec;
  if (fs::exists(oldPath, ec)) fs::rename(oldPath, newPath, ec);
  Report(ec, "RenameFile " + oldPath);
}

void AppManager::CopyFile(const std::string& originPath, const std::string& copyPath) {
  std::error_code ec;
  // Without overwrite_existing, a file already at copyPath would make the copy fail.
  if (fs::exists(originPath, ec)) fs::copy_file(originPath, copyPath, fs::copy_options::overwrite_existing, ec);
  Report(ec, "CopyFile " + originPath);
}

// ---- preferences ----

void AppManager::SetPreferenceText(const std::string& key, const std::string& text) {
  engine::Preferences& prefs = engine::Preferences::Shared();
  // The encoded form holds only digits and '^', whatever script the text is in.
  prefs.SetString(key, ConvertStringToUniByte(text));
  prefs.Save();
}

std::string AppManager::GetPreferenceText(const std::string& key) {
  std::string stored = engine::Preferences::Shared().GetString(key, "");
  // A missing key and a stored empty text both come back as an empty string.
  return stored.empty() ? "" : ConvertUniByteToString(stored);
}

void AppManager::DeletePreferenceKey(const std::string& key) {
  engine::Preferences& prefs = engine::Preferences::Shared();
  // Leaving early spares a save when there is nothing to delete.
  if (!prefs.HasKey(key)) return;
  prefs.DeleteKey(key);
  prefs.Save();
}
