#!/bin/bash
# Loads every page of the manual in headless Chromium and checks the document it built: each page
# has a title and the navigation bar, ids are unique, every link and resource is relative and
# names a page of the manual (and an id on it) that exists, and every page can be reached from
# the start page. Chromium runs with --no-sandbox because the test may run as root.
# Usage: check_pages.sh HELP_FOLDER
set -euo pipefail

help_folder=$(cd "$1" && pwd)
chromium=${CHROMIUM:-/usr/bin/chromium}
if [[ ! -x "$chromium" ]]; then
  echo "check_pages.sh: $chromium is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for page in "$help_folder"/*.html; do
  name=$(basename "$page")
  # No network: a page that reaches out would fail to load rather than hang.
  timeout 60 "$chromium" --headless --no-sandbox --disable-gpu --no-first-run \
    --user-data-dir="$work/profile" --host-resolver-rules="MAP * ~NOTFOUND" \
    --dump-dom "file://$page" >"$work/$name.dom" 2>"$work/$name.log" || true
  if ! grep -q "</html>" "$work/$name.dom"; then
    echo "$name: Chromium did not load the page" >&2
    cat "$work/$name.log" >&2
    exit 1
  fi
done

python3 - "$help_folder" "$work" <<'PYTHON'
import html.parser, os, sys, urllib.parse

help_folder, work = sys.argv[1], sys.argv[2]
pages = sorted(f for f in os.listdir(help_folder) if f.endswith(".html"))

class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.ids, self.duplicates, self.links, self.tags = set(), [], [], set()
    def handle_starttag(self, tag, attributes):
        self.tags.add(tag)
        attributes = dict(attributes)
        if "id" in attributes:
            if attributes["id"] in self.ids:
                self.duplicates.append(attributes["id"])
            self.ids.add(attributes["id"])
        for key in ("href", "src"):
            if attributes.get(key) is not None:
                self.links.append((tag, attributes[key]))

parsed = {}
for name in pages:
    page = Page()
    with open(os.path.join(work, name + ".dom"), encoding="utf-8") as dom:
        page.feed(dom.read())
    parsed[name] = page

failures = []
for name, page in parsed.items():
    for tag in ("title", "nav", "main", "h1"):
        if tag not in page.tags:
            failures.append(f"{name}: no <{tag}>")
    for duplicate in page.duplicates:
        failures.append(f"{name}: the id {duplicate} is used twice")
    for tag, link in page.links:
        parts = urllib.parse.urlsplit(link)
        if parts.scheme or parts.netloc or link.startswith("/"):
            failures.append(f"{name}: <{tag}> leaves the manual: {link}")
            continue
        target = parts.path or name
        if not os.path.isfile(os.path.join(help_folder, target)):
            failures.append(f"{name}: {link} names a missing file")
        elif parts.fragment:
            if target not in parsed:
                failures.append(f"{name}: {link} has an anchor in a file that is no page")
            elif parts.fragment not in parsed[target].ids:
                failures.append(f"{name}: {link} names no id of {target}")

# Every page is reachable from the start page that the program's Help command opens.
reached, waiting = set(), ["introduction.html"]
while waiting:
    name = waiting.pop()
    if name in reached or name not in parsed:
        continue
    reached.add(name)
    for _, link in parsed[name].links:
        path = urllib.parse.urlsplit(link).path
        if path.endswith(".html"):
            waiting.append(path)
for name in pages:
    if name not in reached:
        failures.append(f"{name}: no link leads to it from introduction.html")

for failure in failures:
    print(failure, file=sys.stderr)
print(f"{len(pages)} pages checked, {sum(len(p.links) for p in parsed.values())} links,"
      f" {len(failures)} problems")
sys.exit(1 if failures else 0)
PYTHON
