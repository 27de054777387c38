// The manual's reference pages against the code's own tables, so that the manual cannot drift
// from the program: every built-in with its argument bounds and the arguments its syntax line
// shows, every macro with the kind of its value, every option with its default and the values
// it accepts, and every numbered message with its exact text. Each page marks its entries as
// <section class="entry" id="KIND-NAME" data-...> ... </section>.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "builtins/builtin_table.h"
#include "engine/macro_table.h"
#include "engine/messages.h"
#include "engine/options.h"
#include "platform/sim/sim_environment.h"
#include "platform/sim/sim_system_info.h"

namespace tavrix {
namespace {

// One entry parsed from a page by Entries: the id with its "KIND-" prefix cut off, the data-*
// attributes of the opening tag, and the markup up to the first closing section tag.
struct Entry {
  std::string name;
  std::map<std::string, std::string> data;  // the data-* attributes, without "data-"
  std::string body;                         // the markup between the section's tags

  std::string Data(const std::string& key) const {
    auto found = data.find(key);
    return found == data.end() ? std::string() : found->second;
  }
};

// Binary mode keeps the text exactly as the file holds it. A page that cannot be opened gives an
// empty string, which Entries reports.
std::string ReadPage(const std::string& page) {
  std::ifstream file(std::string(TAVRIX_HELP_FOLDER) + "/" + page, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The cast through unsigned char keeps std::toupper defined for bytes above 127. Page names are
// upper-cased before they meet the tables, so the manual may spell them in any case.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The text of markup without tags, with the entities the pages use decoded.
std::string PlainText(const std::string& markup) {
  std::string text;
  for (size_t i = 0; i < markup.size(); ++i) {
    // A tag is dropped through its closing '>', and a '<' with no '>' after it ends the text
    // there.
    if (markup[i] == '<') {
      const size_t close = markup.find('>', i);
      if (close == std::string::npos) break;
      i = close;
    } else if (markup[i] == '&') {
      const size_t semicolon = markup.find(';', i);
      const std::string entity = markup.substr(i + 1, semicolon - i - 1);
      // Both apostrophe forms are listed by name because "#x27" is hexadecimal and would not parse
      // as the decimal code tried below.
      static const std::map<std::string, char> kNamed = {
          {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"#x27", '\''}, {"#39", '\''}};
      if (auto named = kNamed.find(entity); named != kNamed.end()) {
        text += named->second;
      } else if (entity.size() > 1 && entity[0] == '#') {
        text += static_cast<char>(std::stoi(entity.substr(1)));
      } else {
        // An unknown entity adds nothing to the text, so the comparison that follows fails as
        // well.
        ADD_FAILURE() << "unknown entity &" << entity << ";";
      }
      i = semicolon;
    } else {
      text += markup[i];
    }
  }
  return text;
}

// The entries of `page` whose id starts with `kind` and "-", in page order.
std::vector<Entry> Entries(const std::string& page, const std::string& kind) {
  const std::string text = ReadPage(page);
  EXPECT_FALSE(text.empty()) << page << " cannot be read from " << TAVRIX_HELP_FOLDER;
  // Only this exact spelling is found: class before id, double quotes and single spaces. An entry
  // written with its attributes in another order is silently skipped.
  const std::string opening = "<section class=\"entry\" id=\"" + kind + "-";
  std::vector<Entry> entries;
  for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
    Entry entry;
    const size_t nameStart = at + opening.size();
    // nameEnd is the quote that closes the id, and tagEnd is the first '>' after it, so an
    // attribute value that holds '>' would cut the tag short.
    const size_t nameEnd = text.find('"', nameStart);
    const size_t tagEnd = text.find('>', nameEnd);
    const size_t sectionEnd = text.find("</section>", tagEnd);
    if (nameEnd == std::string::npos || tagEnd == std::string::npos ||
        sectionEnd == std::string::npos) {
      ADD_FAILURE() << page << ": an unfinished entry at offset " << at;
      break;
    }
    entry.name = text.substr(nameStart, nameEnd - nameStart);
    const std::string attributes = text.substr(nameEnd + 1, tagEnd - nameEnd - 1);
    // Each "data-" starts a key that runs up to '="' and a value that runs up to the next quote,
    // so data-min="2" stores data["min"] = "2". A repeated key keeps its last value.
    for (size_t data = attributes.find("data-"); data != std::string::npos;
         data = attributes.find("data-", data + 1)) {
      const size_t equals = attributes.find("=\"", data);
      const size_t valueEnd = attributes.find('"', equals + 2);
      entry.data[attributes.substr(data + 5, equals - data - 5)] =
          attributes.substr(equals + 2, valueEnd - equals - 2);
    }
    entry.body = text.substr(tagEnd + 1, sectionEnd - tagEnd - 1);
    entries.push_back(std::move(entry));
    at = sectionEnd;
  }
  return entries;
}

// The plain text of the first element of `body` that opens with `opening`; empty when none.
std::string ElementText(const std::string& body, const std::string& opening,
                        const std::string& closing) {
  // Only the first element that opens exactly this way is read, so any whitespace inside the
  // opening, such as a newline between "</dt>" and "<dd>", keeps it from matching.
  const size_t start = body.find(opening);
  if (start == std::string::npos) return {};
  const size_t contentStart = start + opening.size();
  const size_t end = body.find(closing, contentStart);
  if (end == std::string::npos) return {};
  return PlainText(body.substr(contentStart, end - contentStart));
}

// Checks both directions: each documented entry must name a built-in, and each row of BuiltinTable
// must be documented with data-min and data-max equal to its bounds.
TEST(ManualReference, FunctionsPageListsEveryBuiltinWithItsBounds) {
  std::map<std::string, const Entry*> documented;
  const std::vector<Entry> entries = Entries("functions.html", "builtin");
  for (const Entry& entry : entries) {
    // emplace gives false when the upper-cased name is already there, so "Abs" and "ABS" count as
    // one entry documented twice.
    EXPECT_TRUE(documented.emplace(Upper(entry.name), &entry).second)
        << entry.name << " is documented twice";
    EXPECT_NE(StandardBuiltins().Find(Upper(entry.name)), -1)
        << entry.name << " is documented but is no built-in function";
  }
  // The map is keyed by upper-cased names, so a row is found only when its table name is upper
  // case.
  for (const BuiltinEntry& builtin : BuiltinTable) {
    const std::string name(builtin.name);
    auto found = documented.find(name);
    if (found == documented.end()) {
      ADD_FAILURE() << name << " is missing from the manual";
      continue;
    }
    const Entry& entry = *found->second;
    // The bounds are compared as text, so data-min="02" fails even though it holds the same
    // number.
    EXPECT_EQ(entry.Data("min"), std::to_string(builtin.minParams)) << name;
    EXPECT_EQ(entry.Data("max"), std::to_string(builtin.maxParams)) << name;
  }
}

// "MouseMove(x, y [, speed])": the arguments outside brackets are required, those inside are
// optional, and "..." stands for more of the last one.
struct Syntax {
  std::string name;
  int required = 0;
  int optional = 0;
  bool repeated = false;
};

// Traced on "MouseMove(x, y [, speed])": the name is "MouseMove", x and y sit at depth 0 and count
// as required, and speed sits inside one bracket and counts as optional. That gives 2 required, 1
// optional and no repeat.
Syntax ReadSyntax(const std::string& line) {
  Syntax syntax;
  const size_t open = line.find('(');
  const size_t close = line.rfind(')');
  // A line without parentheses, such as the empty string ElementText gives for a missing syntax
  // line, returns an empty name, which the name check then reports.
  if (open == std::string::npos || close == std::string::npos || close < open) return syntax;
  syntax.name = line.substr(0, open);
  int depth = 0;
  for (size_t i = open + 1; i < close;) {
    const char c = line[i];
    if (c == '[') {
      ++depth;
      ++i;
    } else if (c == ']') {
      --depth;
      ++i;
    } else if (line.compare(i, 3, "...") == 0) {
      syntax.repeated = true;
      i += 3;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      while (i < close && (std::isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_')) ++i;
      ++(depth == 0 ? syntax.required : syntax.optional);
    } else {
      ++i;
    }
  }
  return syntax;
}

TEST(ManualReference, EveryBuiltinShowsItsArgumentsValueErrorAndExample) {
  for (const Entry& entry : Entries("functions.html", "builtin")) {
    const int index = StandardBuiltins().Find(Upper(entry.name));
    if (index < 0) continue;  // reported by the test above
    const BuiltinEntry& builtin = BuiltinTable[static_cast<size_t>(index)];
    const Syntax syntax =
        ReadSyntax(ElementText(entry.body, "<p class=\"syntax\"><code>", "</code>"));
    EXPECT_EQ(syntax.name, entry.name) << "the syntax line names another function";
    EXPECT_EQ(syntax.required, static_cast<int>(builtin.minParams)) << entry.name << ": required arguments";
    // With "..." the function must accept more arguments than the line shows: "F(a, b [, c ...])"
    // shows 3, so maxParams must be at least 4.
    if (syntax.repeated) {
      EXPECT_GT(static_cast<int>(builtin.maxParams), syntax.required + syntax.optional) << entry.name;
    } else {
      EXPECT_EQ(syntax.required + syntax.optional, static_cast<int>(builtin.maxParams))
          << entry.name << ": arguments in all";
    }
    // Each entry needs a non-empty Value description, an @error description and an example, each
    // matched with no whitespace between the dt and dd tags.
    EXPECT_NE(ElementText(entry.body, "<dt>Value</dt><dd>", "</dd>"), "") << entry.name;
    EXPECT_NE(ElementText(entry.body, "<dt>@error</dt><dd>", "</dd>"), "") << entry.name;
    EXPECT_NE(ElementText(entry.body, "<pre class=\"example\">", "</pre>"), "") << entry.name;
  }
}

TEST(ManualReference, MacrosPageListsEveryMacroWithTheKindOfItsValue) {
  SimSystemInfo system;
  system.hostAddresses = {"192.0.2.1"};
  SimEnvironment environment;
  const VersionRecord version = MakeVersionRecord(system.Version());
  const std::string path = "C:\\Tavrix\\script\\Robot.txt";
  const std::string folder = "C:\\Tavrix\\script";
  const std::string fileName = "Robot.txt";
  const MacroSources sources{0, path, folder, fileName, version, system, environment};

  std::map<std::string, std::string> documentedKinds;
  for (const Entry& entry : Entries("macros.html", "macro")) {
    EXPECT_TRUE(documentedKinds.emplace(Upper(entry.name), entry.Data("kind")).second)
        << entry.name << " is documented twice";
    EXPECT_NE(LookupMacro(entry.name), -1) << "@" << entry.name << " is no macro";
    EXPECT_NE(ElementText(entry.body, "<pre class=\"example\">", "</pre>"), "") << entry.name;
  }
  for (const MacroEntry& macro : MacroTable) {
    const std::string name(macro.name);
    auto found = documentedKinds.find(name);
    if (found == documentedKinds.end()) {
      ADD_FAILURE() << "@" << name << " is missing from the manual";
      continue;
    }
    // The kind is judged from the value the macro returns from these sources: a number must be
    // documented as "Number", and anything else as "String".
    const Variant value = macro.value(sources);
    EXPECT_EQ(found->second, value.IsNumber() ? "Number" : "String") << "@" << name;
  }
}

// The value an option holds after OPT stored `value` in fresh options.
int32_t StoredAfter(std::string_view name, int32_t value) {
  // The first call stores value and ignores what was there before. The second stores 0 but reports
  // in stored what the first left behind, so the result is what OPT actually kept.
  EngineOptions options;
  int32_t previous = 0;
  SetOption(options, name, value, previous);
  int32_t stored = 0;
  SetOption(options, name, 0, stored);
  return stored;
}

TEST(ManualReference, OptionsPageListsEveryOptionWithItsDefaultAndValues) {
  std::vector<std::string> documented;
  for (const Entry& entry : Entries("options.html", "option")) {
    documented.push_back(entry.name);
    SCOPED_TRACE(entry.name);
    EngineOptions fresh;
    int32_t previous = 0;
    // On fresh options, previous receives the default. ASSERT ends the whole test at the first
    // unknown name.
    ASSERT_TRUE(SetOption(fresh, entry.name, 0, previous)) << "no such option";
    EXPECT_EQ(std::to_string(previous), entry.Data("default"));

    const std::string values = entry.Data("values");
    // Any non-zero value, positive or negative, must be stored as 1.
    if (values == "boolean") {
      EXPECT_EQ(StoredAfter(entry.name, 7), 1);
      EXPECT_EQ(StoredAfter(entry.name, -1), 1);
    } else if (values.rfind("at-least:", 0) == 0) {
      const int32_t low = std::stoi(values.substr(9));
      EXPECT_EQ(StoredAfter(entry.name, low), low);
      EXPECT_EQ(StoredAfter(entry.name, 1000), 1000);
      EXPECT_EQ(std::to_string(StoredAfter(entry.name, low - 1)), entry.Data("default"))
          << "a value below the bound is ignored";
    } else if (values.rfind("range:", 0) == 0) {
      const size_t dash = values.find('-', 6);
      const int32_t low = std::stoi(values.substr(6, dash - 6));
      const int32_t high = std::stoi(values.substr(dash + 1));
      EXPECT_EQ(StoredAfter(entry.name, high), high);
      EXPECT_EQ(StoredAfter(entry.name, high + 1), 1);
      EXPECT_EQ(StoredAfter(entry.name, low - 1), 1);
    } else if (values == "ignored") {
      EngineOptions options;
      SetOption(options, entry.name, 5, previous);
      EXPECT_EQ(previous, 1);
      EXPECT_EQ(options, EngineOptions{}) << "an ignored option changed something";
    } else {
      ADD_FAILURE() << "unknown data-values \"" << values << "\"";
    }
  }
  std::vector<std::string> known;
  for (std::string_view name : OptionNames()) known.emplace_back(name);
  // Set equality catches options missing from either side but hides duplicates, which the size
  // check after it catches.
  EXPECT_EQ(std::set<std::string>(documented.begin(), documented.end()),
            std::set<std::string>(known.begin(), known.end()));
  EXPECT_EQ(documented.size(), known.size()) << "an option is documented twice";
}

TEST(ManualReference, ErrorsPageQuotesEveryMessageExactly) {
  std::set<int> documented;
  for (const Entry& entry : Entries("errors.html", "message")) {
    // std::stoi reads the leading number, so "07" would also give 7, and the to_string round trip
    // below refuses such ids. An id with no leading digits throws and ends the test.
    const int number = std::stoi(entry.name);
    EXPECT_TRUE(documented.insert(number).second) << "message " << number << " twice";
    EXPECT_EQ(entry.name, std::to_string(number));
    const std::string opening = "<pre class=\"message-text\" data-message=\"" + entry.name + "\">";
    EXPECT_EQ(ElementText(entry.body, opening, "</pre>"), MessageText(number))
        << "message " << number;
    // The cause is the first paragraph that follows a closing pre and exactly one newline.
    EXPECT_NE(ElementText(entry.body, "</pre>\n<p>", "</p>"), "")
        << "message " << number << " says nothing about its cause";
  }
  std::set<int> all;
  // The documented numbers must run exactly from 1 to kMessageCount, with no gap and nothing
  // beyond.
  for (int number = 1; number <= kMessageCount; ++number) all.insert(number);
  EXPECT_EQ(documented, all);
}

}  // namespace
}  // namespace tavrix
