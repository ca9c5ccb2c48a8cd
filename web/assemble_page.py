#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page as one file: page.html with its style, the module's script (its WebAssembly
inside), the page's and the worker's scripts and the arrow pictures of resources/ put in where
the template names them.

    assemble_page.py SOURCE_DIR MODULE_JS OUTPUT_HTML
"""
import os
import re
import sys


def main():
    source, module, output = sys.argv[1:4]

    def read(path):
        with open(path, encoding="utf-8") as f:
            return f.read()

    page = read(os.path.join(source, "page.html"))
    # A script's text may not hold the tag that ends it.
    parts = {
        "@STYLE@": read(os.path.join(source, "page.css")),
        "@MODULE@": read(module).replace("</script", "<\\/script"),
        "@WORKER@": read(os.path.join(source, "worker.js")),
        "@SCRIPT@": read(os.path.join(source, "page.js")),
    }
    for side in ("left", "right"):
        picture = read(os.path.join(source, "..", "resources", f"arrow_{side}.svg"))
        # The svg element alone: no XML declaration or comment inside the page.
        parts[f"@ARROW_{side.upper()}@"] = re.search(r"<svg.*</svg>", picture, re.S).group(0)
    for name, text in parts.items():
        if page.count(name) != 1:
            sys.exit(f"assemble_page.py: {name} must appear once in page.html")
        page = page.replace(name, text)
    os.makedirs(os.path.dirname(output), exist_ok=True)
    temporary = output + ".tmp"
    with open(temporary, "w", encoding="utf-8") as f:
        f.write(page)
    os.replace(temporary, output)


if __name__ == "__main__":
    main()
