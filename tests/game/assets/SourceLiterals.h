#pragma once

#include <string>
#include <vector>

// A string literal of a C++ source, with adjacent literals joined as the compiler joins them.
struct SourceLiteral {
  std::string text;  // escapes resolved
  int line = 0;      // where the literal starts
};

// Every string literal of a C++ source text, outside comments and character literals,
// raw strings included.
std::vector<SourceLiteral> stringLiterals(const std::string& source);
