/*
 * Walks a C++ source once from left to right and collects its string literals with their line
 * numbers. run() decides at each position what begins there, and the helper it calls moves the
 * shared index past it, so quotes inside comments, character literals and raw strings do not start
 * a literal. add() then joins a literal to the one before it when only white space or comments lay
 * between them.
 */
#include "game/assets/SourceLiterals.h"

#include <cctype>

namespace {
class Scanner {
 public:
  explicit Scanner(const std::string& source) : s_(source) {}

  std::vector<SourceLiteral> run() {
    while (i_ < s_.size()) {
      const char c = s_[i_];
      if (startsWith("//")) {
        skipTo("\n");
      } else if (startsWith("/*")) {
        // Steps past both opening characters first, so that their star cannot also serve as the
        // star of the closing marker.
        i_ += 2;
        skipTo("*/");
        i_ += 2;
      } else if (c == '\'' && !previousIsDigit()) {
        skipQuoted('\'');
      } else if (c == 'R' && peek(1) == '"' && !previousIsIdentifier()) {
        // The line is kept before rawString() runs, since that moves line_ past each newline in
        // the literal.
        const int start = line_;
        ++i_;
        add(rawString(), start);
      } else if (c == '"') {
        add(quoted(), line_);
      } else {
        if (c == '\n') ++line_;
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') joinable_ = false;
        ++i_;
      }
    }
    return std::move(literals_);
  }

 private:
  char peek(std::size_t ahead) const { return i_ + ahead < s_.size() ? s_[i_ + ahead] : '\0'; }
  bool startsWith(const char* text) const {
    return s_.compare(i_, std::char_traits<char>::length(text), text) == 0;
  }
  // Tells a digit separator, as in 1'000 or 0xAB'CD, from the start of a character literal; hex
  // digits count for the sake of the second form.
  bool previousIsDigit() const {
    return i_ > 0 && std::isxdigit(static_cast<unsigned char>(s_[i_ - 1]));
  }
  bool previousIsIdentifier() const {
    return i_ > 0 && (std::isalnum(static_cast<unsigned char>(s_[i_ - 1])) || s_[i_ - 1] == '_');
  }

  void skipTo(const char* end) {
    while (i_ < s_.size() && !startsWith(end)) {
      if (s_[i_] == '\n') ++line_;
      ++i_;
    }
  }

  void skipQuoted(char quote) {
    for (++i_; i_ < s_.size() && s_[i_] != quote && s_[i_] != '\n'; ++i_)
      if (s_[i_] == '\\') ++i_;
    ++i_;
  }

  std::string quoted() {
    std::string text;
    for (++i_; i_ < s_.size() && s_[i_] != '"' && s_[i_] != '\n'; ++i_) {
      if (s_[i_] != '\\') {
        text += s_[i_];
        continue;
      }
      const char escaped = peek(1);
      ++i_;
      text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    }
    ++i_;
    return text;
  }

  // R"delimiter( ... )delimiter"
  std::string rawString() {
    const std::size_t open = s_.find('(', i_);
    if (open == std::string::npos) return quoted();
    // For R"ab(x)ab" the closing text is )ab", so a plain )" inside does not end the literal.
    const std::string close = ")" + s_.substr(i_ + 1, open - i_ - 1) + "\"";
    const std::size_t end = s_.find(close, open);
    const std::size_t stop = end == std::string::npos ? s_.size() : end;
    std::string text = s_.substr(open + 1, stop - open - 1);
    for (char c : text)
      if (c == '\n') ++line_;
    i_ = stop == s_.size() ? stop : stop + close.size();
    return text;
  }

  void add(std::string text, int startLine) {
    if (joinable_ && !literals_.empty()) {
      literals_.back().text += text;
    } else {
      literals_.push_back({std::move(text), startLine});
    }
    joinable_ = true;
  }

  const std::string& s_;
  std::size_t i_ = 0;
  int line_ = 1;
  bool joinable_ = false;
  std::vector<SourceLiteral> literals_;
};
}  // namespace

std::vector<SourceLiteral> stringLiterals(const std::string& source) {
  return Scanner(source).run();
}
