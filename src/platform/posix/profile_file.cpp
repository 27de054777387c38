/*
 * Reads and edits INI-style files. Each call loads every line, finds a section by a
 * case-insensitive [name] header and a key by a case-insensitive name=value line inside it, then
 * writes changed lines back through a file that replaces the old one. Nothing is cached between
 * calls, and a missing file reads as empty. Writes end every line with CRLF, while reads accept LF
 * or CRLF.
 */
#include "platform/profile_file.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/host_files.h"

namespace tavrix {
namespace {

// Values returned by ReadIniValue are cut to this many characters, and defaults are cut too.
constexpr size_t kMaxValueLength = 65535;

// Strips spaces and tabs from both ends, so "  a b\t" gives "a b" and a blank line gives an empty
// view.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Only ASCII letters are lowered, so other bytes must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The section a "[name]" line opens, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  const size_t close = line.find(']');
  if (line.empty() || line[0] != '[' || close == std::string_view::npos) return std::nullopt;
  // The name ends at the first ']' and anything after it is ignored, so "[Main] x" opens Main.
  // "[]" still opens a section, one with an empty name.
  return Trim(line.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  const size_t equals = line.find('=');
  // A line that is also a header, such as "[a=b]", is not a key line. Everything after the first
  // '=' is the value, so "k = a=b" gives key k and value a=b.
  if (equals == std::string_view::npos || SectionName(line)) return std::nullopt;
  return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// The file's lines without their line ends; none when the file does not exist.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as empty text and yields no lines.
  const std::string text(std::istreambuf_iterator<char>(in), {});
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // One trailing CR is dropped, so CRLF and LF files give the same lines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // A final line end adds no empty line, because start then reaches text.size() and the loop
    // stops.
    start = end + 1;
  }
  return lines;
}

// Writes the lines to a new file beside `path` that then replaces it, so a failed write leaves
// the old file as it was.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  // The temporary file sits beside the target, so the rename replaces the target in one step.
  const std::string newPath = path + ".tavrix-new";
  {
    std::ofstream out(newPath, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\r\n";
    out.flush();
    // A failed open or write leaves the stream failed. The partial new file is removed and the
    // target stays as it was.
    if (!out) {
      RemoveFile(newPath);
      return false;
    }
  }
  if (ReplaceFileWith(newPath, path)) return true;
  RemoveFile(newPath);
  return false;
}

// Where a section's lines lie: its header line and the line after its last one.
struct SectionSpan {
  size_t header;
  size_t end;
};

std::optional<SectionSpan> FindSection(const std::vector<std::string>& lines,
                                       std::string_view section) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionName(lines[i]);
    if (!name || !EqualsIgnoringCase(*name, section)) continue;
    // A section runs to the next header or the end of the file, and lines before the first header
    // belong to no section. Only the first matching header is used.
    size_t end = i + 1;
    while (end < lines.size() && !SectionName(lines[end])) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> FindKey(const std::vector<std::string>& lines, SectionSpan span,
                              std::string_view key) {
  // Lines that are not key lines, such as comments, are skipped, and the first matching key wins.
  for (size_t i = span.header + 1; i < span.end; ++i) {
    const auto parsed = ParseKeyLine(lines[i]);
    if (parsed && EqualsIgnoringCase(parsed->key, key)) return i;
  }
  return std::nullopt;
}

// A value in matching quotes is read without them.
std::string_view WithoutQuotes(std::string_view value) {
  // Quotes come off only when the same quote starts and ends the value: "'x'" gives x, but "'x"
  // stays as it is.
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

std::string ReadIniValue(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& defaultValue) {
  const std::vector<std::string> lines = ReadLines(path);
  const auto span = FindSection(lines, Trim(section));
  const auto line = span ? FindKey(lines, *span, Trim(key)) : std::nullopt;
  // A missing section or key returns the default, which is neither trimmed nor unquoted, unlike a
  // stored value.
  const std::string_view value =
      line ? WithoutQuotes(ParseKeyLine(lines[*line])->value) : std::string_view(defaultValue);
  return std::string(value.substr(0, kMaxValueLength));
}

bool WriteIniValue(const std::string& path, const std::string& section,
                        const std::string& key, const std::string& value) {
  std::vector<std::string> lines = ReadLines(path);
  // The key is trimmed, but the value is written exactly as given, with no trimming or quoting.
  std::string keyLine = std::string(Trim(key)) + "=" + value;
  const auto span = FindSection(lines, Trim(section));
  if (!span) {
    // A missing section is appended at the end of the file with its name untrimmed, followed by
    // the key.
    lines.push_back("[" + section + "]");
    lines.push_back(std::move(keyLine));
  } else if (const auto existing = FindKey(lines, *span, Trim(key))) {
    lines[*existing] = std::move(keyLine);
  } else {
    // After the section's last line that is not blank.
    size_t at = span->end;
    while (at > span->header + 1 && Trim(lines[at - 1]).empty()) --at;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(keyLine));
  }
  return WriteLines(path, lines);
}

bool DeleteIniKey(const std::string& path, const std::string& section,
                      const std::string& key) {
  std::vector<std::string> lines = ReadLines(path);
  const auto span = FindSection(lines, Trim(section));
  const auto line = span ? FindKey(lines, *span, Trim(key)) : std::nullopt;
  // Deleting a key that does not exist succeeds without rewriting the file.
  if (!line) return true;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*line));
  return WriteLines(path, lines);
}

}  // namespace tavrix
