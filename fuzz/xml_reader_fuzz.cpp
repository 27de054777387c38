// The XML reader on any document: it parses or refuses it without fault, a parsed document has
// its first element, and no attribute value is longer than the document (entities and
// character references only shorten text). The first line of the input names one more
// attribute to read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "online/code_page.h"
#include "online/xml_reader.h"

namespace {

// Latin-1: each character below 256 is its own byte.
class Latin1CodePage final : public tavrix::CodePage {
 public:
  bool AppendCharacter(uint32_t code, std::string& text) const override {
    if (code > 0xFF) return false;
    text.push_back(static_cast<char>(code));
    return true;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Latin1CodePage codePage;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t lineEnd = input.find('\n');
  const std::string_view name =
      lineEnd == std::string_view::npos ? std::string_view() : input.substr(0, lineEnd);
  const std::string document(input);

  tavrix::XmlReader reader(codePage);
  const bool parsed = reader.Parse(document);
  if (parsed && !reader.error().empty()) std::abort();
  if (reader.NextElement() != parsed) std::abort();
  for (std::string_view attribute :
       {std::string_view("version"), std::string_view("downlink"), name}) {
    if (reader.AttributeValue(attribute).size() > size) std::abort();
  }
  // A second document keeps the first one's error in front of its own.
  const std::string firstError = reader.error();
  reader.Parse(document.substr(size / 2));
  if (reader.error().compare(0, firstError.size(), firstError) != 0) std::abort();
  return 0;
}
