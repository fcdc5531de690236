"""Every relative link and image in README.md and docs/*.md points at a file
of the repository, and every "#anchor" at a heading of its page, with the
anchors a Git forge makes of headings.

    docs_links_test.py --root SOURCE_DIR
"""

import argparse
import os
import re
import sys
import tempfile
import unittest

# [text](target) and ![alt](target); the text may run over a line end, the
# target is one word, optionally followed by a "title".
LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
FENCE = re.compile(r"^\s*(```|~~~)")
CODE_SPAN = re.compile(r"(`+)(?:(?!\1).)+?\1", re.DOTALL)


def prose(text):
    """The text without fenced or indented code blocks and code spans, which
    a forge shows as they are, links included."""
    kept, fenced, in_block, after_blank = [], False, False, True
    for line in text.splitlines():
        if FENCE.match(line):
            fenced = not fenced
            line = ""
        elif fenced:
            line = ""
        elif not line.strip():
            after_blank = True
        else:
            # an indented line after a blank one opens a code block
            in_block = line.startswith("    ") and (after_blank or in_block)
            after_blank = False
            if in_block:
                line = ""
        kept.append(line)
    return CODE_SPAN.sub("", "\n".join(kept))


def slug(heading):
    """The anchor that a forge gives a heading: its text in lower case,
    punctuation dropped, spaces as "-"."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)
    text = re.sub(r"[^\w\- ]", "", text.strip().lower())
    return text.replace(" ", "-")


def anchors(path):
    with open(path, encoding="utf-8") as f:
        text = prose(f.read())
    seen = {}
    for m in re.finditer(r"^#{1,6}\s+(.*?)\s*#*\s*$", text, re.MULTILINE):
        s = slug(m.group(1))
        n = seen.get(s, 0)
        seen[s] = n + 1
        yield s if n == 0 else "%s-%d" % (s, n)


def broken_links(root, page):
    """(target, why) for each link of the page that leads nowhere."""
    root = os.path.realpath(root)
    with open(page, encoding="utf-8") as f:
        text = prose(f.read())
    for m in LINK.finditer(text):
        target = m.group(1)
        if re.match(r"^[a-z][a-z0-9+.-]*:", target, re.IGNORECASE):
            continue  # https:, mailto: ...
        path, _, anchor = target.partition("#")
        if path.startswith("/"):
            yield target, "absolute path: breaks on a forge"
            continue
        resolved = os.path.realpath(
            os.path.join(os.path.dirname(page), path) if path else page)
        if os.path.commonpath([root, resolved]) != root:
            yield target, "outside the repository"
        elif not os.path.exists(resolved):
            yield target, "no such file"
        elif anchor:
            if not resolved.endswith(".md"):
                yield target, "an anchor into a file that is not Markdown"
            elif anchor not in set(anchors(resolved)):
                yield target, "no such heading"


def pages(root):
    docs = os.path.join(root, "docs")
    return [os.path.join(root, "README.md")] + sorted(
        os.path.join(docs, n) for n in os.listdir(docs) if n.endswith(".md"))


class Links(unittest.TestCase):
    def test_every_link_of_the_documentation_leads_somewhere(self):
        for page in pages(ARGS.root):
            with self.subTest(page=os.path.relpath(page, ARGS.root)):
                self.assertEqual(list(broken_links(ARGS.root, page)), [])

    def test_the_pages_link_each_other(self):
        # a checker that finds no links at all would pass the test above
        for page in pages(ARGS.root):
            with open(page, encoding="utf-8") as f:
                self.assertRegex(prose(f.read()), LINK, page)

    def test_what_the_check_catches(self):
        with tempfile.TemporaryDirectory() as root:
            os.mkdir(os.path.join(root, "docs"))
            os.mkdir(os.path.join(root, "out"))
            with open(os.path.join(root, "docs", "a.md"), "w") as f:
                f.write("# A page\n\n## Sizes: on paper\n\n## Sizes: on paper\n")
            page = os.path.join(root, "README.md")
            with open(page, "w") as f:
                f.write(
                    "[fine](docs/a.md#sizes-on-paper-1) [fine](#the-top)\n"
                    "![fine](docs/a.md) [web](https://example.org/x)\n"
                    "# The top\n\n"
                    "[over a\nline end](docs/b.md) ![picture](docs/b.png)\n"
                    "[heading](docs/a.md#sizes-on-paper-2) [here](#nowhere)\n"
                    "[up](../x.md) [root](/docs/a.md)\n"
                    "`[in code](docs/c.md)`\n\n"
                    "    [in a code block](docs/c.md)\n")
            self.assertEqual(
                list(broken_links(root, page)),
                [("docs/b.md", "no such file"),
                 ("docs/b.png", "no such file"),
                 ("docs/a.md#sizes-on-paper-2", "no such heading"),
                 ("#nowhere", "no such heading"),
                 ("../x.md", "outside the repository"),
                 ("/docs/a.md", "absolute path: breaks on a forge")])


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
