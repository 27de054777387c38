/*
 * Parses one XML text into a flat vector of Element records that hold positions in document_, then
 * lets callers walk siblings and read attributes. Record 0 is the root, so 0 in child, sibling or
 * currentElement_ means none, and a parsed top element always has an index above 0.
 * ParseTopElement repeatedly asks OpenElement for the next child under the innermost open element.
 * It calls CloseElement to match that element's end tag and LinkChild to chain finished children
 * and move the parent's scan past them. Each failure goes through Fail, which records the message
 * and drops the records from the failing one on.
 */
#include "online/xml_reader.h"

#include <utility>

namespace tavrix {
namespace {

constexpr size_t kNone = std::string::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Characters that end a token and are tokens of their own.
bool IsDelimiter(char c) {
  switch (c) {
    case ' ': case '\t': case '\n': case '\r': case '<': case '>': case '=': case '\\': case '/':
    case '?': case '!':
      return true;
    default:
      return false;
  }
}

struct NamedEntity {
  std::string_view text;
  char character;
};
// Tried in this order at each "&" before numeric references; an "&" that matches none of these is
// not decoded by name.
constexpr NamedEntity kNamedEntities[] = {
    {"&lt;", '<'}, {"&amp;", '&'}, {"&gt;", '>'}, {"&apos;", '\''}, {"&quot;", '"'},
};

// A character reference ends with its ";" at most this many characters after the "&".
constexpr size_t kReferenceReach = 7;

int DigitValue(char c, bool hexadecimal) {
  if (c >= '0' && c <= '9') return c - '0';
  if (!hexadecimal) return -1;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code of the reference "&#...;" or "&#x...;" at `ampersand`, and its length; 0 when there
// is none there.
uint32_t CharacterReference(std::string_view text, size_t ampersand, size_t& length) {
  if (ampersand + 1 >= text.size() || text[ampersand + 1] != '#') return 0;
  const size_t semicolon = text.find(';', ampersand + 2);
  // The reach bounds the digits: decimal can have at most five and hexadecimal four, so `code`
  // cannot overflow. "&#65;" has its ";" 4 after the "&" and gives 65, while "&#x10FFFF;" has its
  // ";" 9 away and is no reference.
  if (semicolon == kNone || semicolon - ampersand > kReferenceReach) return 0;
  size_t digit = ampersand + 2;
  // Only a lowercase "x" marks hexadecimal; in "&#X41;" the "X" fails as a decimal digit.
  const bool hexadecimal = digit < semicolon && text[digit] == 'x';
  if (hexadecimal) ++digit;
  // Empty digits, as in "&#;" or "&#x;", make no reference.
  if (digit == semicolon) return 0;
  uint32_t code = 0;
  for (; digit < semicolon; ++digit) {
    const int value = DigitValue(text[digit], hexadecimal);
    if (value < 0) return 0;
    code = code * (hexadecimal ? 16 : 10) + static_cast<uint32_t>(value);
  }
  length = semicolon + 1 - ampersand;
  return code;
}

}  // namespace

// Example: tag "item" matches the candidates "item", "item=1" and "item[2]", but not "items".
bool TagNameMatches(std::string_view tag, std::string_view candidate) {
  if (candidate.size() < tag.size() || candidate.substr(0, tag.size()) != tag) return false;
  if (candidate.size() == tag.size()) return true;
  const char next = candidate[tag.size()];
  return next == ' ' || next == '=' || next == '/' || next == '[';
}

// Example: "a\nb" gives "ab" and 2 lines, "a\n" gives "a" and 1, "\n" gives "" and 1, and "" gives
// 0. A CR before an LF is kept.
std::string JoinLines(std::string_view body, size_t& lines) {
  std::string joined;
  joined.reserve(body.size());
  lines = 0;
  for (char c : body) {
    if (c == '\n') {
      ++lines;
    } else {
      joined.push_back(c);
    }
  }
  if (!body.empty() && body.back() != '\n') ++lines;
  return joined;
}

XmlReader::XmlReader(const CodePage& codePage) : codePage_(codePage) {
  // The root is in place before any Parse, so NextElement on a new reader finds nothing.
  elements_.emplace_back();
}

bool XmlReader::LoadUrl(const std::string& url, InternetService& internet, std::string* failure) {
  std::string body;
  std::string reason;
  if (!internet.FetchText(url, body, reason)) {
    if (failure) *failure = reason;
    return false;
  }
  size_t lines = 0;
  std::string text = JoinLines(body, lines);
  if (lines == 0) {
    if (failure) *failure = "the server sent an empty answer";
    return false;
  }
  // LoadUrl succeeds once text has arrived, whatever Parse returns; a parse failure shows only in
  // error().
  Parse(std::move(text));
  return true;
}

bool XmlReader::Parse(std::string text) {
  // Held aside so that a clean parse keeps the earlier error and a failed one puts it in front of
  // the new text.
  std::string previous = std::move(error_);
  error_.clear();
  document_ = std::move(text);
  elements_.clear();
  // A guess of one element per 64 characters, to cut the vector's regrowth while records are
  // added.
  elements_.reserve(document_.size() / 64 + 8);
  elements_.emplace_back();  // the root, scanning from the start
  currentParent_ = 0;
  currentElement_ = 0;

  // Empty text is not parsed, so it yields no element without recording "Element tag not found".
  const long top = document_.empty() ? 0 : ParseTopElement();
  if (top > 0) {
    elements_[0].child = static_cast<size_t>(top);
  } else {
    // On 0 or -1, the records left by a partial parse are dropped, leaving the root alone with no
    // child.
    elements_.resize(1);
    elements_[0].child = 0;
  }
  if (error_.empty()) {
    error_ = std::move(previous);
  } else if (!previous.empty()) {
    error_ = previous + ", " + error_;
  }
  return top > 0;
}

bool XmlReader::NextElement(std::string_view name) {
  // With no current element, the search starts at the parent's first child; otherwise it starts
  // after the current one. A failed search keeps both positions.
  size_t candidate = currentElement_ == 0 ? elements_[currentParent_].child
                                          : elements_[currentElement_].sibling;
  for (; candidate != 0; candidate = elements_[candidate].sibling) {
    const Element& element = elements_[candidate];
    const std::string_view tag(document_.data() + element.nameStart, element.nameLength);
    if (name.empty() || TagNameMatches(tag, name)) {
      currentElement_ = candidate;
      currentParent_ = element.parent;
      return true;
    }
  }
  return false;
}

std::string XmlReader::AttributeValue(std::string_view name) const {
  if (currentElement_ == 0) return {};
  // Re-reads the start tag from just after its "<", because parsing stores nothing about
  // attributes.
  size_t position = elements_[currentElement_].start + 1;
  Token token;
  if (!ReadToken(position, token)) return {};  // the tag name
  while (ReadToken(position, token)) {
    // Quoted tokens here are the values of other attributes, so they are passed over.
    if (token.quoted) continue;
    const std::string_view text = TokenText(token);
    if (text == "/" || text == ">" || text == "?") return {};
    if (text == "=" || !TagNameMatches(text, name)) continue;
    Token equals;
    Token value;
    // The token after the name is taken as its "="; a value that is not quoted, as in a=1, gives
    // empty.
    if (!ReadToken(position, equals) || !ReadToken(position, value) || !value.quoted) return {};
    return Decoded(TokenText(value));
  }
  return {};
}

bool XmlReader::ReadToken(size_t& position, Token& token) const {
  const size_t size = document_.size();
  while (position < size && IsBlank(document_[position])) ++position;
  if (position >= size) return false;
  const char first = document_[position];
  // A quote without its partner runs to the end of the document and leaves `position` there.
  if (first == '"' || first == '\'') {
    const size_t close = document_.find(first, position + 1);
    token.start = position + 1;
    token.quoted = true;
    token.length = (close == kNone ? size : close) - token.start;
    position = close == kNone ? size : close + 1;
    return true;
  }
  token.start = position;
  token.quoted = false;
  // A delimiter is a token of one character, so "/>" reads as "/" then ">".
  if (IsDelimiter(first)) {
    ++position;
  } else {
    while (position < size && !IsDelimiter(document_[position])) ++position;
  }
  token.length = position - token.start;
  return true;
}

std::string_view XmlReader::TokenText(const Token& token) const {
  return std::string_view(document_).substr(token.start, token.length);
}

bool XmlReader::SkipNode(size_t& position) const {
  if (document_.size() - position < 3) return false;
  const char second = document_[position + 1];
  const char third = document_[position + 2];
  std::string_view terminator;
  size_t from = position + 3;
  if (second == '?') {
    terminator = "?>";
    from = position + 2;
  } else if (second == '!' && third == '[') {
    terminator = "]]>";
  } else if (second == '!' && third == '-') {
    terminator = "-->";
  } else if (second == '!') {
    // A document type: its internal subset in brackets may hold ">" of its own.
    size_t at = position + 2;
    long depth = 0;
    Token token;
    while (ReadToken(at, token)) {
      if (token.quoted) continue;
      const std::string_view text = TokenText(token);
      if (text == ">" && depth == 0) {
        position = at;
        return true;
      }
      for (char c : text) {
        if (c == '[') ++depth;
        if (c == ']') --depth;
      }
    }
    return false;
  } else {
    return false;
  }
  const size_t found = document_.find(terminator, from);
  if (found == kNone) return false;
  position = found + terminator.size();
  return true;
}

XmlReader::Opened XmlReader::OpenElement(size_t parent, size_t& element) {
  // The new record's index is reserved first, so Fail can cut the vector back to it; an end tag
  // removes the record again.
  element = elements_.size();
  elements_.emplace_back();
  elements_[element].parent = parent;
  // Starts where the parent's content scan stands: past its start tag, or past its last finished
  // child.
  size_t position = elements_[parent].scan;
  for (;;) {
    const size_t open = document_.find('<', position);
    if (open == kNone) {
      Fail("Element tag not found", element);
      return Opened::kError;
    }
    // Storing this "<" lets CloseElement start at the same end tag when one is found here.
    elements_[parent].scan = open;
    size_t after = open + 1;
    Token token;
    if (!ReadToken(after, token)) {
      Fail("Abrupt end within tag", element);
      return Opened::kError;
    }
    if (token.quoted) {
      Fail("Tag starts with quote", element);
      return Opened::kError;
    }
    const char first = document_[token.start];
    // Declarations, comments, CDATA and document types are skipped and the search goes on after
    // them; text between tags is passed over by the search for "<".
    if (first == '!' || first == '?') {
      position = open;
      if (!SkipNode(position)) {
        Fail("Invalid node", element);
        return Opened::kError;
      }
      continue;
    }
    if (first == '/') {
      // An end tag here belongs to the parent, so the reserved record is dropped and the caller
      // closes the parent.
      elements_.pop_back();
      return Opened::kEndTag;
    }
    const size_t close = document_.find('>', after);
    if (close == kNone) {
      Fail("End of tag not found", element);
      return Opened::kError;
    }
    Element& opened = elements_[element];
    opened.start = open;
    opened.startTagEnd = close;
    opened.nameStart = token.start;
    opened.nameLength = token.length;
    // A "/" just before the ">" makes an empty element, whose end is its own start tag's ">".
    if (document_[close - 1] == '/') {
      opened.end = close;
      return Opened::kEmpty;
    }
    opened.scan = close + 1;
    return Opened::kWithContent;
  }
}

bool XmlReader::CloseElement(size_t element) {
  const std::string name = TagName(element);
  // Searches from the element's scan, which OpenElement left at the "<" of the end tag it found.
  const size_t open = document_.find('<', elements_[element].scan);
  if (open == kNone) {
    Fail("End tag of " + name + " element not found", element);
    return false;
  }
  size_t position = open + 1;
  Token token;
  if (!ReadToken(position, token)) {
    Fail("End tag not completed for element " + name, element);
    return false;
  }
  if (TokenText(token).substr(0, 1) != "/") {
    Fail("Expecting end tag of element " + name, element);
    return false;
  }
  if (!ReadToken(position, token)) {
    Fail("End tag not completed for element " + name, element);
    return false;
  }
  if (!TagNameMatches(TokenText(token), name)) {
    Fail("End tag does not correspond to " + name, element);
    return false;
  }
  // Any tokens before the ">" are passed over; `end` is the ">" itself.
  while (ReadToken(position, token)) {
    if (!token.quoted && TokenText(token) == ">") {
      elements_[element].end = token.start;
      return true;
    }
  }
  Fail("End tag not completed for element " + name, element);
  return false;
}

long XmlReader::ParseTopElement() {
  size_t top = 0;
  const Opened opened = OpenElement(0, top);
  // -1 on an error, 0 when the first tag found is an end tag, and the top element's index when
  // that element is empty.
  if (opened == Opened::kError) return -1;
  if (opened == Opened::kEndTag) return 0;
  if (opened == Opened::kEmpty) return static_cast<long>(top);

  // Elements whose content is being read, innermost last, each with its last child so far.
  std::vector<std::pair<size_t, size_t>> open{{top, 0}};
  while (!open.empty()) {
    const size_t parent = open.back().first;
    size_t child = 0;
    switch (OpenElement(parent, child)) {
      case Opened::kError:
        return -1;
      case Opened::kWithContent:
        open.emplace_back(child, 0);
        break;
      case Opened::kEmpty:
        LinkChild(parent, open.back().second, child);
        break;
      case Opened::kEndTag:
        if (!CloseElement(parent)) return -1;
        open.pop_back();
        // Closing the top element ends parsing; anything after it in the document is not read.
        if (open.empty()) return static_cast<long>(parent);
        LinkChild(open.back().first, open.back().second, parent);
        break;
    }
  }
  return static_cast<long>(top);
}

void XmlReader::LinkChild(size_t parent, size_t& lastChild, size_t child) {
  if (lastChild == 0) {
    elements_[parent].child = child;
  } else {
    elements_[lastChild].sibling = child;
  }
  lastChild = child;
  // Moves the parent's scan past the child's end ">", so the next OpenElement under the parent
  // starts after the child.
  elements_[parent].scan = elements_[child].end + 1;
}

void XmlReader::Fail(std::string message, size_t element) {
  error_ = std::move(message);
  // Records before `element` stay; a failed Parse then keeps only the root.
  elements_.resize(element);
}

std::string XmlReader::TagName(size_t element) const {
  return document_.substr(elements_[element].nameStart, elements_[element].nameLength);
}

std::string XmlReader::Decoded(std::string_view value) const {
  std::string text;
  text.reserve(value.size());
  size_t at = 0;
  while (at < value.size()) {
    if (value[at] != '&') {
      text.push_back(value[at++]);
      continue;
    }
    bool named = false;
    for (const NamedEntity& entity : kNamedEntities) {
      // Decoding moves past each replacement and never rereads its output, so "&amp;lt;" becomes
      // "&lt;".
      if (value.substr(at, entity.text.size()) == entity.text) {
        text.push_back(entity.character);
        at += entity.text.size();
        named = true;
        break;
      }
    }
    if (named) continue;
    size_t length = 0;
    const uint32_t code = CharacterReference(value, at, length);
    // A code of 0, as from "&#0;", counts as no reference. When there is no reference, or
    // AppendCharacter refuses the code, the "&" is copied and decoding goes on at the next
    // character.
    if (code != 0 && codePage_.AppendCharacter(code, text)) {
      at += length;
    } else {
      text.push_back(value[at++]);
    }
  }
  return text;
}

}  // namespace tavrix
