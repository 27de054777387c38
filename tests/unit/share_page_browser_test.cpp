// The share page as a real browser reads it (headless Chromium, natively): every field's value
// is exactly the robot's own text, however many quotes, "<", "&" and "</TEXTAREA>" it holds.

#ifndef _WIN32

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "online/share_page.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

using testing::TempFolder;

constexpr char kChromium[] = "/usr/bin/chromium";

// A page beside the share page that loads it in a frame and lists each form field's value as
// hexadecimal UTF-16 units, one "FIELD: name units" line each (the script spells the marker in
// two parts, so that its own text in the page holds none).
constexpr char kReaderPage[] = R"(<html><body><iframe src="robot_share.html"></iframe>
<pre id="out"></pre><script>
window.onload = function () {
  var form = document.querySelector("iframe").contentDocument.forms[0], lines = [];
  for (var i = 0; i < form.elements.length; i++) {
    var field = form.elements[i], units = "";
    for (var j = 0; j < field.value.length; j++) {
      units += ("000" + field.value.charCodeAt(j).toString(16)).slice(-4);
    }
    if (field.name) lines.push("FIELD" + ": " + field.name + " " + units);
  }
  document.getElementById("out").textContent = lines.join("\n");
};
</script></body></html>)";

std::string FromUnits(const std::string& units) {
  std::string text;
  for (size_t at = 0; at + 4 <= units.size(); at += 4) {
    const unsigned long unit = std::stoul(units.substr(at, 4), nullptr, 16);
    text.push_back(unit < 0x100 ? static_cast<char>(unit) : '?');
  }
  return text;
}

// The fields the browser shows for the page `reader` frames; empty when it could not run.
std::map<std::string, std::string> FieldsInBrowser(const TempFolder& profile,
                                                   const std::string& reader) {
  const std::string command = std::string("timeout 30 ") + kChromium +
                              " --headless --no-sandbox --disable-gpu --no-first-run"
                              " --allow-file-access-from-files --virtual-time-budget=5000"
                              " --user-data-dir='" + profile.Path() + "' --dump-dom 'file://" +
                              reader + "' 2>/dev/null";
  std::string dom;
  {
    std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), &pclose);
    if (!output) return {};
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, output.get())) > 0) dom.append(chunk, got);
  }
  std::map<std::string, std::string> fields;
  std::istringstream lines(dom);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t start = line.find("FIELD: ");
    if (start == std::string::npos) continue;
    std::istringstream words(line.substr(start + 7));
    std::string name;
    std::string units;
    words >> name >> units;
    // The last line runs on into the page's markup.
    fields[name] = FromUnits(units.substr(0, units.find_first_not_of("0123456789abcdef")));
  }
  return fields;
}

TEST(SharePageInBrowser, EveryFieldReadsBackAsTheRobotsOwnText) {
  if (access(kChromium, X_OK) != 0) GTEST_SKIP() << kChromium << " is not installed";
  const std::string description =
      "He said \"stop\" & <go>, then '</TEXTAREA>' &amp; &lt;b&gt; \"\"";
  const std::vector<std::string> lines = {
      "[General]",
      "Name=Tricky \"one\"",
      "Description=" + description,
      "[Script]",
      "Send(\"</TEXTAREA><b>not bold</b>\")",
      "MsgBox(0, \"a & b\", '<script>alert(1)</script>')",
      "; &amp; &#65; </textarea > <!-- -->",
      "",
      "  indented \t tab",
  };
  std::string file;
  std::string script;
  for (const std::string& line : lines) {
    file += line + "\r\n";
    script += line + "\n";
  }
  TempFolder program;
  program.Write("Tricky & \"one\".txt", file);
  ComputerFacts computer;
  computer.screenWidth = 1280;
  computer.screenHeight = 1000;
  computer.osName = "\"Win\" <&>";
  ASSERT_TRUE(ComposeSharePage(program.File("Tricky & \"one\".txt"), program.Path(), computer,
                               "https://www.tavrix.example/cgi-bin/tavrix/upload.pl"));
  program.Write("share/reader.html", kReaderPage);

  TempFolder profile;
  const std::map<std::string, std::string> fields =
      FieldsInBrowser(profile, program.File("share/reader.html"));
  const std::map<std::string, std::string> expected = {
      {"script_name", "Tricky & \"one\".txt"},
      {"script_description", description},
      {"script_script", script},
      {"screen_resolution", "1280 x 1000"},
      {"os_version", "\"Win\" <&>"},
      {"ai_version", "4.0"},
  };
  EXPECT_EQ(fields, expected);
}

}  // namespace
}  // namespace tavrix

#endif  // _WIN32
