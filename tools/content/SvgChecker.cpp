/*
 * Reads SVG text with a hand-written forward scanner and reports whatever falls outside a fixed
 * set of elements, attributes and paints. Step looks at the next characters and picks a handler;
 * an opening tag is first read whole, then judged against the tables at the top. The handlers
 * share one scanner, a stack of open element names, and the gradient ids and url references met so
 * far. References are compared with ids only at the end, because a shape may come before its
 * gradient. Broken syntax stops the file at once, while unsupported content is reported and
 * reading goes on.
 */
#include "tools/content/SvgChecker.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace {

constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";

// Merged as a whole into the set of each shape, which is why transform sits here too. The g
// element has its own shorter list, so stroke-linecap passes on a path but is reported on a g.
const std::set<std::string, std::less<>> kPaint{"fill",         "stroke",         "stroke-width",   "stroke-linecap",
                                                "stroke-linejoin", "stroke-miterlimit", "opacity", "fill-opacity",
                                                "stroke-opacity", "fill-rule",      "transform"};

// Element → its own attributes; shapes also take every paint attribute.
const std::map<std::string, std::set<std::string, std::less<>>, std::less<>>& Allowed() {
  static const auto allowed = [] {
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> table{
        {"path", {"d"}},
        {"rect", {"x", "y", "width", "height", "rx", "ry"}},
        {"circle", {"cx", "cy", "r"}},
        {"ellipse", {"cx", "cy", "rx", "ry"}},
        {"line", {"x1", "y1", "x2", "y2"}},
        {"polyline", {"points"}},
        {"polygon", {"points"}},
    };
    // Must run before the entries below are added: it touches every entry present, and svg, defs,
    // gradients and stops must not gain paint attributes.
    for (auto& [name, attributes] : table) attributes.insert(kPaint.begin(), kPaint.end());
    table["svg"] = {"width", "height", "viewBox", "version", "xmlns"};
    table["g"] = {"transform", "opacity", "fill", "stroke", "stroke-width", "fill-opacity", "stroke-opacity"};
    // The empty set keeps defs a known element, yet an id on it is reported as unsupported.
    table["defs"] = {};
    table["linearGradient"] = {"id", "x1", "y1", "x2", "y2", "gradientUnits", "gradientTransform", "spreadMethod"};
    table["radialGradient"] = {"id", "cx", "cy", "r", "fx", "fy", "gradientUnits", "gradientTransform", "spreadMethod"};
    table["stop"] = {"offset", "stop-color", "stop-opacity"};
    return table;
  }();
  return allowed;
}

// The whole value has to match, so "#fff" and "url(#sky)" pass, while "red", "#12345" or a colour
// with a space around it do not.
bool IsPaint(std::string_view value) {
  static const std::regex paint(R"(none|#[0-9A-Fa-f]{3}|#[0-9A-Fa-f]{6}|url\(#[A-Za-z0-9_\-]+\))");
  return std::regex_match(value.begin(), value.end(), paint);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// A colon counts as a name character, so a prefix stays part of the name and CheckElement can spot
// it.
bool IsNameChar(char c) { return !IsSpace(c) && c != '=' && c != '>' && c != '/' && c != '<' && c != '"' && c != '\''; }

// A forward-only scanner over the XML text that keeps the line number.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek(size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
  // Advance never moves pos_ beyond the end, so substr cannot throw; a remainder shorter than `s`
  // just compares unequal.
  bool LooksAt(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }
  int line() const { return line_; }
  // The one place that moves pos_, which keeps line_ in step with it. Anything that skips text has
  // to go through here.
  void Advance(size_t n = 1) {
    for (size_t i = 0; i < n && pos_ < text_.size(); ++i, ++pos_)
      if (text_[pos_] == '\n') ++line_;
  }
  void SkipSpace() {
    while (!AtEnd() && IsSpace(Peek())) Advance();
  }
  // Skips past `end`; false when the text ends first.
  bool SkipPast(std::string_view end) {
    while (!AtEnd() && !LooksAt(end)) Advance();
    if (AtEnd()) return false;
    Advance(end.size());
    return true;
  }
  std::string Name() {
    std::string name;
    while (!AtEnd() && IsNameChar(Peek())) {
      name.push_back(Peek());
      Advance();
    }
    return name;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

struct Element {
  std::string name;
  int line = 0;
  std::vector<std::pair<std::string, std::string>> attributes;
  bool selfClosing = false;
};

// Serves a single Check call. The scanner holds a view of the text rather than a copy, so the text
// must outlive this object.
class SvgFile {
 public:
  SvgFile(ContentReport& report, std::string file, std::string_view text)
      : report_(report), file_(std::move(file)), scan_(text) {}

  // Each Step consumes at least one character or fails, so the loop ends. After a failure the
  // closing checks are skipped, since the stack and the gradient ids are incomplete and would give
  // misleading problems.
  void Check() {
    while (!scan_.AtEnd() && !failed_) Step();
    if (failed_) return;
    if (!sawRoot_) Problem(1, "no svg element");
    else if (!open_.empty()) Problem(scan_.line(), "<" + open_.back() + "> is never closed");
    for (const auto& [id, line] : references_)
      if (!gradients_.contains(id)) Problem(line, "url(#" + id + ") names no gradient of this file");
  }

 private:
  void Problem(int line, const std::string& message) { report_.Problem(file_, line, message); }
  // Reports the line the scanner has reached, not where the construct began: an unclosed comment
  // is reported at the end of the text.
  void Fail(const std::string& message) {
    Problem(scan_.line(), message);
    failed_ = true;
  }

  void Step() {
    if (scan_.Peek() != '<') {
      Text();
      return;
    }
    // The comment and CDATA openings are tested before "<!", which both of them start with; in
    // another order they would be reported as declarations.
    if (scan_.LooksAt("<?")) {
      if (!scan_.SkipPast("?>")) Fail("an unclosed <? ... ?>");
    } else if (scan_.LooksAt("<!--")) {
      if (!scan_.SkipPast("-->")) Fail("an unclosed comment");
    } else if (scan_.LooksAt("<![CDATA[")) {
      Problem(scan_.line(), "CDATA text is not drawn");
      if (!scan_.SkipPast("]]>")) Fail("an unclosed CDATA section");
    } else if (scan_.LooksAt("<!")) {
      // A DOCTYPE can declare entities and external files; the renderer reads neither.
      Problem(scan_.line(), "a DOCTYPE or other declaration is not allowed");
      if (!scan_.SkipPast(">")) Fail("an unclosed declaration");
    } else if (scan_.LooksAt("</")) {
      CloseTag();
    } else {
      OpenTag();
    }
  }

  // Whitespace between tags, such as indentation, is ignored. The line is taken first because
  // scanning moves it on.
  void Text() {
    const int line = scan_.line();
    bool visible = false;
    while (!scan_.AtEnd() && scan_.Peek() != '<') {
      if (!IsSpace(scan_.Peek())) visible = true;
      scan_.Advance();
    }
    if (visible) Problem(line, open_.empty() ? "text outside the svg element" : "<" + open_.back() + "> holds text, which is not drawn");
  }

  void CloseTag() {
    scan_.Advance(2);
    const std::string name = scan_.Name();
    scan_.SkipSpace();
    if (scan_.Peek() != '>') return Fail("a malformed closing tag </" + name);
    scan_.Advance();
    // Only the innermost element may close: in "<g><path></g>" the top of the stack is path, so
    // reading stops there.
    if (open_.empty() || open_.back() != name) return Fail("</" + name + "> does not close the open element");
    open_.pop_back();
  }

  void OpenTag() {
    Element element;
    element.line = scan_.line();
    scan_.Advance();
    element.name = scan_.Name();
    if (element.name.empty()) return Fail("a '<' that starts no element");
    while (true) {
      scan_.SkipSpace();
      if (scan_.AtEnd()) return Fail("<" + element.name + "> is cut short");
      // A lone '/' without '>' falls through to Name, which returns an empty string and ends in
      // the malformed attribute failure.
      if (scan_.LooksAt("/>")) {
        scan_.Advance(2);
        element.selfClosing = true;
        break;
      }
      if (scan_.Peek() == '>') {
        scan_.Advance();
        break;
      }
      std::string attribute = scan_.Name();
      scan_.SkipSpace();
      if (attribute.empty() || scan_.Peek() != '=') return Fail("<" + element.name + "> has a malformed attribute");
      scan_.Advance();
      scan_.SkipSpace();
      const char quote = scan_.Peek();
      if (quote != '"' && quote != '\'') return Fail("attribute " + attribute + " needs a quoted value");
      scan_.Advance();
      std::string value;
      // The value runs to the same kind of quote that opened it, so the other kind may appear
      // inside. Entities are kept as written.
      while (!scan_.AtEnd() && scan_.Peek() != quote) {
        value.push_back(scan_.Peek());
        scan_.Advance();
      }
      if (scan_.AtEnd()) return Fail("attribute " + attribute + " is never closed");
      scan_.Advance();
      element.attributes.emplace_back(std::move(attribute), std::move(value));
    }
    // Checked before the push, so open_ still holds only the ancestors; the test for a second root
    // depends on that.
    CheckElement(element);
    if (!element.selfClosing) open_.push_back(element.name);
  }

  void CheckElement(const Element& element) {
    const std::string& tag = element.name;
    if (!sawRoot_) {
      sawRoot_ = true;
      if (tag != "svg") return Problem(element.line, "the root element is <" + tag + ">, not <svg>");
      auto has = [&](std::string_view name) {
        return std::any_of(element.attributes.begin(), element.attributes.end(), [&](const auto& a) { return a.first == name; });
      };
      for (std::string_view required : {"width", "height", "viewBox"})
        if (!has(required)) Problem(element.line, "the svg element lacks " + std::string(required));
      const auto ns = std::find_if(element.attributes.begin(), element.attributes.end(),
                                   [](const auto& a) { return a.first == "xmlns"; });
      if (ns == element.attributes.end() || ns->second != kSvgNamespace)
        Problem(element.line, "the svg element is not in the SVG namespace");
    } else if (open_.empty()) {
      // An empty stack after the root was seen means the root has already closed, as in
      // "<svg/><g/>".
      return Problem(element.line, "a second root element <" + tag + ">");
    }
    if (tag.find(':') != std::string::npos) return Problem(element.line, "element <" + tag + "> is outside the SVG namespace");
    const auto allowed = Allowed().find(tag);
    if (allowed == Allowed().end()) return Problem(element.line, "element <" + tag + "> is not drawn by the game");
    for (const auto& [name, value] : element.attributes) {
      if (name.starts_with("xmlns:")) continue;  // a declaration only; prefixed attributes are caught below
      if (name.find(':') != std::string::npos) {
        Problem(element.line, "<" + tag + "> carries the namespaced attribute " + name);
        continue;
      }
      if (name == "xmlns" && tag != "svg") Problem(element.line, "<" + tag + "> declares its own namespace");
      else if (!allowed->second.contains(name)) Problem(element.line, "<" + tag + "> has the unsupported attribute " + name);
      if (name == "fill" || name == "stroke") {
        // The reference is cut out of the value: "url(#sky)" has 9 characters, so substr(5, 3)
        // leaves "sky". IsPaint has already confirmed the prefix and the closing bracket.
        if (!IsPaint(value))
          Problem(element.line, "<" + tag + "> " + name + "=\"" + value + "\" is not a solid colour or gradient");
        else if (value.starts_with("url("))
          references_.emplace_back(value.substr(5, value.size() - 6), element.line);
      }
      if (name == "id" && (tag == "linearGradient" || tag == "radialGradient")) gradients_.insert(value);
    }
    if ((tag == "linearGradient" || tag == "radialGradient") &&
        std::none_of(element.attributes.begin(), element.attributes.end(), [](const auto& a) { return a.first == "id"; }))
      Problem(element.line, "<" + tag + "> has no id");
  }

  ContentReport& report_;
  std::string file_;
  Scanner scan_;
  std::vector<std::string> open_;
  std::set<std::string> gradients_;
  std::vector<std::pair<std::string, int>> references_;
  bool sawRoot_ = false;
  bool failed_ = false;
};

}  // namespace

void SvgChecker::CheckFile(const std::string& file, std::string_view text) { SvgFile(report_, file, text).Check(); }

// A folder that cannot be opened gives an empty list, and a failed step ends the walk with the
// files found so far, because errors go to `error`.
std::vector<std::filesystem::path> SvgChecker::SvgFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
  // Directory order differs between machines; problem lines come out in path order.
  std::sort(files.begin(), files.end());
  return files;
}

// A file that cannot be opened reads as empty text, which Check then reports as having no svg
// element.
std::string SvgChecker::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
