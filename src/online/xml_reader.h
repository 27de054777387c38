#pragma once
// A small XML reader for the version document: it finds the first top-level element with its
// children, passes over declarations, comments, CDATA sections, document types and text, and
// reads an element's attributes. Elements are kept as positions in the document, one record
// each; nesting is followed with a stack on the heap, so a deep document cannot overflow the
// thread's stack.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "online/code_page.h"
#include "online/internet_service.h"

namespace tavrix {

class XmlReader {
 public:
  // Character references are converted with `codePage`, which must outlive the reader.
  explicit XmlReader(const CodePage& codePage);

  // Fetches `url` and parses its lines joined without separators. True when at least one line
  // arrived; otherwise the reader is left as it was and `failure`, when given, says why.
  bool LoadUrl(const std::string& url, InternetService& internet, std::string* failure = nullptr);
  // Replaces the document and parses its first top-level element; true when that element was
  // parsed without error. The text of an earlier error is kept in front of a new one.
  bool Parse(std::string text);
  // Moves to the next element at the current level whose tag name is `name` (any element for
  // an empty name): the first child of the current parent when there is no current element,
  // else a later sibling. False, with nothing changed, when there is none.
  bool NextElement(std::string_view name = {});
  // The decoded value of the current element's attribute `name`; empty without a current
  // element, without that attribute or when its value is not quoted.
  std::string AttributeValue(std::string_view name) const;

  const std::string& document() const { return document_; }
  const std::string& error() const { return error_; }

 private:
  struct Element {
    size_t start = 0;        // its "<"
    size_t startTagEnd = 0;  // the ">" of its start tag
    size_t scan = 0;         // where looking for its content goes on
    size_t end = 0;          // the ">" of its end tag; of its start tag when empty
    size_t parent = 0;
    size_t child = 0;  // first child; 0 for none
    size_t sibling = 0;  // next sibling; 0 for none
    size_t nameStart = 0;
    size_t nameLength = 0;
  };
  struct Token {
    size_t start = 0;  // of its value: without the quotes of a quoted token
    size_t length = 0;
    bool quoted = false;
  };
  // What opening an element under a parent found.
  enum class Opened { kError, kEndTag, kEmpty, kWithContent };

  // Reads the token at or after `position` and moves `position` past it; false at the end.
  bool ReadToken(size_t& position, Token& token) const;
  std::string_view TokenText(const Token& token) const;
  // Skips the declaration, comment, CDATA section or document type starting at the "<" at
  // `position`; false when it has no end.
  bool SkipNode(size_t& position) const;
  Opened OpenElement(size_t parent, size_t& element);
  bool CloseElement(size_t element);
  // Parses the first element under the root; 0 when there is none, -1 on an error.
  long ParseTopElement();
  void LinkChild(size_t parent, size_t& lastChild, size_t child);
  void Fail(std::string message, size_t element);
  std::string TagName(size_t element) const;
  std::string Decoded(std::string_view value) const;

  const CodePage& codePage_;
  std::string document_;
  std::string error_;
  std::vector<Element> elements_;
  size_t currentParent_ = 0;
  size_t currentElement_ = 0;  // 0: none
};

// The tag name rule: `candidate` equals `tag` over the tag's length and goes on, if at all,
// with a blank, "=", "/" or "[".
bool TagNameMatches(std::string_view tag, std::string_view candidate);

// Lines of `body` (each ended by LF, the last one possibly not) joined without separators;
// `lines` receives how many there were.
std::string JoinLines(std::string_view body, size_t& lines);

}  // namespace tavrix
