#include "engine/Csv.h"

namespace engine {

namespace {

class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
  }

  CsvTable Read() {
    CsvTable table;
    while (pos_ < text_.size() && !failed_) {
      CsvRecord record;
      record.line = line_;
      if (ReadRecord(record) && !failed_) table.records.push_back(std::move(record));
    }
    if (failed_) table.error = error_;
    return table;
  }

 private:
  bool AtLineEnd() const { return pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r'); }

  // Consumes one line break and counts the new line.
  void EatLineBreak() {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
    lineLength_ = 0;
  }

  // Advances one character; counts UTF-8 code points against the line limit.
  char Take() {
    char c = text_[pos_++];
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++lineLength_ > kMaxCsvLineLength) {
      Fail("line is longer than 32768 characters");
    }
    return c;
  }

  void Fail(std::string message) {
    if (failed_) return;
    failed_ = true;
    error_ = {line_, std::move(message)};
  }

  // Returns false for a blank line, which is skipped.
  bool ReadRecord(CsvRecord& record) {
    bool blank = true;
    while (true) {
      std::string field;
      bool quoted = ReadField(field);
      if (failed_) return false;
      if (quoted || !field.empty()) blank = false;
      record.fields.push_back(std::move(field));
      if (pos_ >= text_.size()) break;
      if (AtLineEnd()) {
        EatLineBreak();
        break;
      }
      Take();  // the comma
      blank = false;
    }
    return !blank;
  }

  // Reads up to the next unquoted comma or line end. Returns whether the field was quoted.
  bool ReadField(std::string& out) {
    while (pos_ < text_.size() && text_[pos_] == ' ') Take();
    bool quoted = pos_ < text_.size() && text_[pos_] == '"';
    if (quoted) {
      int startLine = line_;
      Take();
      while (true) {
        if (failed_) return quoted;
        if (pos_ >= text_.size()) {
          error_ = {startLine, "a quoted value is not closed"};
          failed_ = true;
          return quoted;
        }
        if (AtLineEnd()) {
          // A line break inside quotes belongs to the value; keep it as written, as one '\n'.
          EatLineBreak();
          out.push_back('\n');
          continue;
        }
        char c = Take();
        if (c == '"') {
          if (pos_ < text_.size() && text_[pos_] == '"') {
            Take();
            out.push_back('"');
          } else {
            break;
          }
        } else {
          out.push_back(c);
        }
      }
    }
    // Unquoted text, or stray text after a closing quote, runs to the delimiter.
    size_t keep = out.size();
    while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd() && !failed_) {
      char c = Take();
      out.push_back(c);
      if (c != ' ') keep = out.size();
    }
    out.resize(keep);  // trailing spaces are not part of the value
    return quoted;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  size_t lineLength_ = 0;
  bool failed_ = false;
  CsvError error_;
};

}  // namespace

CsvTable ReadCsv(std::string_view text) { return CsvReader(text).Read(); }

}  // namespace engine
