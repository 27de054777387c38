/*
 * Tests for XmlReader, which parses a document and then moves among its top-level elements by name
 * and reads attributes of the current one. Each reader is built over a Latin-1 code page, and that
 * code page decides which numeric character references can be decoded. The calls run in a fixed
 * order: Parse replaces the document and clears the current element, NextElement picks an element,
 * and AttributeValue reads from it. Errors build up across Parse calls instead of being replaced.
 * LoadUrl fetches a document through a canned internet and joins its lines with JoinLines before
 * parsing.
 */
#include "online/xml_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "online/canned_internet.h"
#include "online/latin1_code_page.h"

namespace tavrix {
namespace {

using testing::CannedInternet;
using testing::Latin1CodePage;

// One shared code page for every reader here: "&#233;" decodes to byte 0xE9 through it, while
// "&#x263A;" has no entry and stays as written.
const Latin1CodePage kLatin1;

// The first top-level element's `version` after parsing `document` alone.
struct Reading {
  bool parsed = false;
  std::string error;
  bool found = false;
  std::string version;
};

// Runs the four calls in order even when Parse fails, so failure cases can check that NextElement
// finds nothing and that "version" reads as "".
Reading Read(const std::string& document) {
  XmlReader reader(kLatin1);
  Reading reading;
  reading.parsed = reader.Parse(document);
  reading.error = reader.error();
  reading.found = reader.NextElement();
  reading.version = reader.AttributeValue("version");
  return reading;
}

// Every case must parse with no error, and "" is the expected version when the attribute is
// unreadable: an unquoted value ("version=042") gives "", and neither a longer name ("versions")
// nor a value that spells "version" is taken for the attribute.
TEST(XmlReader, ReadsTheFirstElementPastEverythingElseADocumentMayHold) {
  struct Case {
    const char* document;
    const char* version;
  };
  const Case cases[] = {
      {"<tavrix version=\"041\" downlink=\"http://a/b\"/>", "041"},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<t version=\"041\"></t>", "041"},
      {"<!-- <t version=\"999\"/> -->\r\n<t version=\"041\"/>", "041"},
      {"<![CDATA[<t version=\"999\"/>]]><t version=\"041\"/>", "041"},
      {"<!DOCTYPE t [ <!ENTITY e \"x>\"> <!ELEMENT t ANY> ]>\n<t version=\"041\"/>", "041"},
      {"<!DOCTYPE t [<!ENTITY e 'y'>]><t version=\"041\"/>", "041"},
      {"text first <t version='042'>text <c a=\"1\"/><c><d/></c><!-- c --><![CDATA[<]]></t>",
       "042"},
      {"<t\tversion\n=\r'043' >  </ t >trailing <unparsed", "043"},
      {"<t version=042/>", ""},
      {"<t versions=\"1\" version=\"044\"/>", "044"},
      {"<t v=\"version\" version=\"045\"/>", "045"},
      // The start tag ends at the first ">", even inside a value; the value reads whole.
      {"<t a=\">\" version=\"046\"></t>", "046"},
      // "/", ">" and "?" end the start tag's attributes.
      {"<t / version=\"1\"></t>", ""},
      {"<t><c version=\"1\"/></t>", ""},
  };
  for (const Case& c : cases) {
    const Reading reading = Read(c.document);
    EXPECT_TRUE(reading.parsed) << c.document << ": " << reading.error;
    EXPECT_EQ(reading.error, "") << c.document;
    EXPECT_TRUE(reading.found) << c.document;
    EXPECT_EQ(reading.version, c.version) << c.document;
  }
}

// Some faults fail with an empty error text: the empty document and a lone end tag ("</t>") both
// give "", unlike "no tags at all".
TEST(XmlReader, EachFaultOfADocumentHasItsErrorAndLeavesNoElement) {
  struct Case {
    const char* document;
    const char* error;
  };
  const Case cases[] = {
      {"", ""},
      {"</t>", ""},
      {"no tags at all", "Element tag not found"},
      {"<t version=\"041\">", "Element tag not found"},
      {"<t>text", "Element tag not found"},
      {"<", "Abrupt end within tag"},
      {"<t><  ", "Abrupt end within tag"},
      {"<\"t\" version=\"041\"/>", "Tag starts with quote"},
      {"<'t'/>", "Tag starts with quote"},
      {"<?xml version=\"1.0\"", "Invalid node"},
      {"<!-- never closed <t/>", "Invalid node"},
      {"<![CDATA[ never closed <t/>", "Invalid node"},
      {"<!DOCTYPE t [ <t/>", "Invalid node"},
      {"<!", "Invalid node"},
      {"< ?x?><t/>", "Invalid node"},
      {"<t version=\"041\"", "End of tag not found"},
      {"<t></u>", "End tag does not correspond to t"},
      {"<t></tt>", "End tag does not correspond to t"},
      {"<t><c></t></c>", "End tag does not correspond to c"},
      {"<t><c/></t", "End tag not completed for element t"},
      {"<t></t \"x\"", "End tag not completed for element t"},
  };
  for (const Case& c : cases) {
    const Reading reading = Read(c.document);
    EXPECT_FALSE(reading.parsed) << c.document;
    EXPECT_EQ(reading.error, c.error) << c.document;
    EXPECT_FALSE(reading.found) << c.document;
    EXPECT_EQ(reading.version, "") << c.document;
  }
}

// A failed Parse appends its message with ", " as the separator. A successful Parse, and even the
// empty document that fails without a message, leave the earlier text unchanged, so error() alone
// cannot tell whether the latest Parse failed.
TEST(XmlReader, AnErrorIsKeptBehindTheErrorsOfEarlierDocuments) {
  XmlReader reader(kLatin1);
  EXPECT_FALSE(reader.Parse("<t"));
  EXPECT_EQ(reader.error(), "End of tag not found");
  EXPECT_FALSE(reader.Parse("<t></u>"));
  EXPECT_EQ(reader.error(), "End of tag not found, End tag does not correspond to t");
  EXPECT_TRUE(reader.Parse("<t version=\"041\"/>"));
  EXPECT_EQ(reader.error(), "End of tag not found, End tag does not correspond to t");
  EXPECT_FALSE(reader.Parse(""));
  EXPECT_EQ(reader.error(), "End of tag not found, End tag does not correspond to t");
  // The new document is the one read.
  EXPECT_FALSE(reader.NextElement());
  EXPECT_EQ(reader.AttributeValue("version"), "");
}

// The match is case-sensitive and needs the whole tag as a prefix, followed by the end or by one
// of " ", "=", "/" or "[". A tab does not count, so "a" against "a\tb" is false, and the empty tag
// matches the empty candidate.
TEST(XmlReader, TagNamesMatchOverTheTagsLengthFollowedByNothingOrASeparator) {
  struct Case {
    const char* tag;
    const char* candidate;
    bool matches;
  };
  const Case cases[] = {
      {"a", "a", true},   {"a", "a b", true}, {"a", "a=1", true}, {"a", "a/", true},
      {"a", "a[0]", true}, {"a", "ab", false}, {"ab", "a", false}, {"A", "a", false},
      {"a", "a\tb", false}, {"", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TagNameMatches(c.tag, c.candidate), c.matches) << c.tag << " / " << c.candidate;
  }
}

// The name is checked with the same prefix rule as TagNameMatches, so "update version" finds the
// element named "update" while "upd" and "Update" do not. The empty name matches any element.
TEST(XmlReader, NextElementMovesAmongTheTopLevelElementsByName) {
  XmlReader reader(kLatin1);
  ASSERT_TRUE(reader.Parse("<update version=\"041\"><update version=\"999\"/></update>"));
  // Nothing is current before the first move.
  EXPECT_EQ(reader.AttributeValue("version"), "");
  EXPECT_FALSE(reader.NextElement("Update"));
  EXPECT_FALSE(reader.NextElement("upd"));
  EXPECT_EQ(reader.AttributeValue("version"), "");
  EXPECT_TRUE(reader.NextElement("update version"));
  EXPECT_EQ(reader.AttributeValue("version"), "041");
  // Only the first top-level element is read; a failed move keeps the current one.
  EXPECT_FALSE(reader.NextElement());
  EXPECT_EQ(reader.AttributeValue("version"), "041");

  // A new Parse drops the current element, so the attribute reads "" until the next move.
  ASSERT_TRUE(reader.Parse("<other version=\"1\"/>"));
  EXPECT_EQ(reader.AttributeValue("version"), "");
  EXPECT_TRUE(reader.NextElement(""));
  EXPECT_EQ(reader.AttributeValue("version"), "1");
}

// Decoding is a single pass: "&amp;lt;" becomes "&lt;" and not "<". Only a lowercase "x" starts a
// hex reference ("&#X43;" stays as written), and references to zero, references with bad digits,
// unknown names and references with no ";" are all copied through unchanged.
TEST(XmlReader, AttributeValuesDecodeEntitiesAndCharacterReferences) {
  struct Case {
    const char* value;
    const char* decoded;
  };
  const Case cases[] = {
      {"&lt;&amp;&gt;&apos;&quot;", "<&>'\""},
      {"a=1&amp;b=2", "a=1&b=2"},
      {"&amp;lt;", "&lt;"},
      {"&#65;&#x42;&#x6a;&#X43;", "ABj&#X43;"},
      {"&#233;t&#xE9;", "\xE9t\xE9"},
      {"&#00065;", "A"},
      {"&#000065;", "&#000065;"},  // its ";" lies past the seventh character after the "&"
      {"&#0;&#x0;", "&#0;&#x0;"},
      {"&#x263A;", "&#x263A;"},  // not in the code page
      {"&#;&#x;&#6a;&#x6g;&#65", "&#;&#x;&#6a;&#x6g;&#65"},
      {"&nbsp;&unknown;&", "&nbsp;&unknown;&"},
      {"&&amp;", "&&"},
  };
  for (const Case& c : cases) {
    XmlReader reader(kLatin1);
    ASSERT_TRUE(reader.Parse(std::string("<t value='") + c.value + "'/>")) << c.value;
    ASSERT_TRUE(reader.NextElement());
    EXPECT_EQ(reader.AttributeValue("value"), c.decoded) << c.value;
  }
}

// Success at 200000 levels shows that the depth of nesting does not use up the stack. The same
// opening tags with no end tags fail with the message that "<t>text" gives.
TEST(XmlReader, DeepNestingNeedsNoDeepStack) {
  const size_t depth = 200000;
  std::string document;
  for (size_t i = 0; i < depth; ++i) document += "<e>";
  std::string closed = document;
  for (size_t i = 0; i < depth; ++i) closed += "</e>";
  XmlReader reader(kLatin1);
  EXPECT_TRUE(reader.Parse("<root version=\"050\">" + closed + "</root>"));
  ASSERT_TRUE(reader.NextElement());
  EXPECT_EQ(reader.AttributeValue("version"), "050");
  EXPECT_FALSE(reader.Parse(document));
  EXPECT_EQ(reader.error(), "Element tag not found");
}

// The fetched lines are joined with no separator, so the line feed after the first value's closing
// quote leaves the next attribute directly after it. That still reads as two attributes, and the
// line feed inside a value simply disappears from it ("b\n?c" becomes "b?c").
TEST(XmlReader, LoadUrlJoinsTheAnswersLinesWithoutSeparators) {
  CannedInternet internet;
  // A start tag split by a line feed: the value's closing quote ends the token before the next.
  internet.body = "<tavrix version=\"041\"\ndownlink=\"http://a/b\n?c\"/>\n";
  XmlReader reader(kLatin1);
  ASSERT_TRUE(reader.LoadUrl("http://127.0.0.1/up.xml", internet));
  EXPECT_EQ(internet.fetched, std::vector<std::string>{"http://127.0.0.1/up.xml"});
  EXPECT_EQ(reader.document(), "<tavrix version=\"041\"downlink=\"http://a/b?c\"/>");
  ASSERT_TRUE(reader.NextElement());
  EXPECT_EQ(reader.AttributeValue("version"), "041");
  EXPECT_EQ(reader.AttributeValue("downlink"), "http://a/b?c");
}

// Both failures report their reason through the optional out parameter and change neither
// document() nor the current element. Only a fetch that yields at least one line replaces the
// document.
TEST(XmlReader, LoadUrlWithoutAnyLineLeavesTheReaderAsItWasAndSaysWhy) {
  XmlReader reader(kLatin1);
  ASSERT_TRUE(reader.Parse("<kept version=\"1\"/>"));
  ASSERT_TRUE(reader.NextElement());
  CannedInternet internet;
  internet.answers = false;
  std::string failure;
  EXPECT_FALSE(reader.LoadUrl("http://127.0.0.1/up.xml", internet, &failure));
  EXPECT_EQ(failure, "the server did not answer");
  internet.answers = true;
  internet.body = "";
  EXPECT_FALSE(reader.LoadUrl("http://127.0.0.1/up.xml", internet, &failure));
  EXPECT_EQ(failure, "the server sent an empty answer");
  EXPECT_EQ(reader.document(), "<kept version=\"1\"/>");
  EXPECT_EQ(reader.AttributeValue("version"), "1");

  // One line, even an empty one, is an answer: it is parsed, and fails as a document.
  internet.body = "\n";
  EXPECT_TRUE(reader.LoadUrl("http://127.0.0.1/up.xml", internet));
  EXPECT_FALSE(reader.NextElement());
}

// Only line feeds are removed; a "\r" before one stays in the text. A final line without a line
// feed is still counted. The count starts at 99 to show that JoinLines sets it in every case,
// including 0 for the empty body.
TEST(XmlReader, JoinLinesCountsALastLineWithoutItsLineFeed) {
  struct Case {
    const char* body;
    const char* joined;
    size_t lines;
  };
  const Case cases[] = {
      {"", "", 0},          {"\n", "", 1},        {"a", "a", 1},
      {"a\n", "a", 1},      {"a\nb", "ab", 2},    {"a\r\nb\r\n", "a\rb\r", 2},
      {"\n\n\n", "", 3},
  };
  for (const Case& c : cases) {
    size_t lines = 99;
    EXPECT_EQ(JoinLines(c.body, lines), c.joined) << c.body;
    EXPECT_EQ(lines, c.lines) << c.body;
  }
}

}  // namespace
}  // namespace tavrix
