#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Lumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Judges an EPUB with both validators: epubcheck and Ace by DAISY.

    validate_epub.py EPUB [--report DIR]

Exit 0 when epubcheck reports no fatal error, error or warning (usage and info messages
are fine) and Ace reports no violation, and the accessibility metadata Ace read is the
metadata the package document holds. Exit 1 otherwise, each message printed. Exit 77
(the test is skipped) when a tool is missing, unless CI is "true", where that fails.
Ace's metadata list is printed either way, one "metadata:" line per value.

The tools: java with epubcheck's jar ($LUMORA_EPUBCHECK_JAR, else Debian's), node and
chromium on PATH, and Ace's modules in $LUMORA_ACE_MODULES (the build tree's epub-tools
folder, which the build fills from tests/epub/tools). --report keeps both reports
(epubcheck.json, ace/report.json and its HTML) in DIR; without it they go to a temporary
folder that is removed.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
FAILING_SEVERITIES = ("FATAL", "ERROR", "WARNING")
# The package metadata that Ace reports and that must read as the book states it.
A11Y_PREFIXES = ("schema:", "a11y:", "dcterms:conformsTo")
OPF_NS = "{http://www.idpf.org/2007/opf}"
DC_NS = "{http://purl.org/dc/elements/1.1/}"


def find_tools():
    """The command lines of both validators, or the names of what is missing."""
    missing = []
    java = shutil.which("java")
    jar = os.environ.get("LUMORA_EPUBCHECK_JAR") or "/usr/share/java/epubcheck.jar"
    node = shutil.which("node")
    chromium = shutil.which("chromium")
    modules = os.environ.get("LUMORA_ACE_MODULES", "")
    if not java:
        missing.append("java")
    if not os.path.isfile(jar):
        missing.append(f"epubcheck ({jar})")
    if not node:
        missing.append("node")
    if not chromium:
        missing.append("chromium")
    if not modules or not os.path.isdir(os.path.join(modules, "node_modules", "@daisy", "ace-cli-shared")):
        missing.append(f"Ace by DAISY (LUMORA_ACE_MODULES={modules or 'unset'})")
    return java, jar, node, modules, missing


def epubcheck(java, jar, epub, report_dir):
    """Failures from epubcheck's JSON report, one printable line each."""
    out = os.path.join(report_dir, "epubcheck.json")
    run = subprocess.run([java, "-jar", jar, epub, "--json", out], stdin=subprocess.DEVNULL,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=600)
    try:
        with open(out, encoding="utf-8") as f:
            report = json.load(f)
    except (OSError, ValueError) as e:
        return [f"epubcheck: no report ({e}); it said (status {run.returncode}):\n{run.stdout.strip()}"]
    failures = []
    for m in report.get("messages", []):
        if m.get("severity") not in FAILING_SEVERITIES:
            continue
        where = ", ".join(f"{loc.get('path')}({loc.get('line')},{loc.get('column')})"
                          for loc in m.get("locations", [])) or "-"
        line = f"epubcheck: {m['severity']}({m.get('ID')}): {where}: {m.get('message')}"
        if m.get("suggestion"):
            line += f" ({m['suggestion']})"
        failures.append(line)
    if run.returncode != 0 and not failures:
        failures.append(f"epubcheck: status {run.returncode} with no message:\n{run.stdout.strip()}")
    return failures


def ace(node, modules, epub, report_dir):
    """(failures, Ace's report or None)."""
    out = os.path.join(report_dir, "ace")
    env = dict(os.environ, LUMORA_ACE_MODULES=modules)
    # Ace keeps its configuration and log under the XDG folders: a private home keeps the
    # user's untouched and every run alike.
    home = tempfile.mkdtemp(prefix="lumora-ace-home-")
    for var in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
        env[var] = home
    try:
        run = subprocess.run([node, os.path.join(HERE, "tools", "ace.js"), "--silent", "--force",
                              "--outdir", out, epub], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True, env=env, timeout=600)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    try:
        with open(os.path.join(out, "report.json"), encoding="utf-8") as f:
            report = json.load(f)
    except (OSError, ValueError) as e:
        return [f"ace: no report ({e}); it said (status {run.returncode}):\n{run.stdout.strip()}"], None
    failures = []
    for doc in report.get("assertions", []):
        url = doc.get("earl:testSubject", {}).get("url", "?")
        for a in doc.get("assertions", []):
            if a.get("earl:result", {}).get("earl:outcome") != "fail":
                continue
            test = a.get("earl:test", {})
            result = a["earl:result"]
            pointer = result.get("earl:pointer", {}).get("css", [])
            failures.append(f"ace: {test.get('earl:impact')} {test.get('dct:title')}: {url}"
                            f"{' ' + ' '.join(pointer) if pointer else ''}: "
                            f"{result.get('dct:description', '').splitlines()[0] if result.get('dct:description') else ''}")
    outcome = report.get("earl:result", {}).get("earl:outcome")
    if outcome != "pass" and not failures:
        failures.append(f"ace: outcome {outcome!r} with no violation listed")
    if run.returncode != 0:
        failures.append(f"ace: status {run.returncode}:\n{run.stdout.strip()}")
    return failures, report


def as_list(value):
    return value if isinstance(value, list) else [value]


def package_metadata(epub):
    """The package document's metadata as {property: [values]}, as Ace lists it: dc:
    elements, and meta elements that refine nothing or refine other metadata (a
    certifier refining the conformance statement), not those that refine a manifest
    item (an overlay's duration)."""
    with zipfile.ZipFile(epub) as z:
        container = ET.fromstring(z.read("META-INF/container.xml"))
        rootfile = container.find(".//{urn:oasis:names:tc:opendocument:xmlns:container}rootfile")
        opf = ET.fromstring(z.read(rootfile.get("full-path")))
    metadata = opf.find(OPF_NS + "metadata")
    own_ids = {"#" + e.get("id") for e in metadata if e.get("id")}
    held = {}
    for e in metadata:
        if e.tag.startswith(DC_NS):
            held.setdefault("dc:" + e.tag[len(DC_NS):], []).append((e.text or "").strip())
        elif e.tag == OPF_NS + "meta" and e.get("property") and e.get("refines", "#") in own_ids | {"#"}:
            held.setdefault(e.get("property"), []).append((e.text or "").strip())
    return held


def metadata_mismatches(report, held):
    """Accessibility metadata that Ace read differently from the package document."""
    seen = report.get("earl:testSubject", {}).get("metadata", {})
    keys = sorted(k for k in set(seen) | set(held) if k.startswith(A11Y_PREFIXES))
    out = []
    for k in keys:
        a = sorted(as_list(seen.get(k, [])))
        b = sorted(held.get(k, []))
        if a != b:
            out.append(f"ace: metadata {k}: Ace read {a}, the package holds {b}")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("epub")
    parser.add_argument("--report", metavar="DIR", help="keep both reports in DIR")
    args = parser.parse_args()

    java, jar, node, modules, missing = find_tools()
    if missing:
        print("validate_epub: not found: " + ", ".join(missing) + "; scripts/install-deps.sh and the build's "
              "epub tools target provide them", file=sys.stderr)
        if os.environ.get("CI") == "true":
            print("validate_epub: under CI=true the validators must run", file=sys.stderr)
            return 1
        return SKIP
    if not os.path.isfile(args.epub):
        print(f"validate_epub: {args.epub}: no such file", file=sys.stderr)
        return 1
    epub = os.path.abspath(args.epub)

    if args.report:
        os.makedirs(args.report, exist_ok=True)
        report_dir = args.report
    else:
        report_dir = tempfile.mkdtemp(prefix="lumora-validate-")
    try:
        failures = epubcheck(java, jar, epub, report_dir)
        ace_failures, report = ace(node, modules, epub, report_dir)
        failures += ace_failures
        if report is not None:
            for k, v in report.get("earl:testSubject", {}).get("metadata", {}).items():
                for value in as_list(v):
                    print(f"metadata: {k}: {value}")
            a11y = report.get("a11y-metadata", {})
            print("metadata: accessibility present: " + " ".join(a11y.get("present", [])))
            print("metadata: accessibility missing: " + " ".join(a11y.get("missing", [])))
            try:
                failures += metadata_mismatches(report, package_metadata(epub))
            except (KeyError, AttributeError, ET.ParseError, zipfile.BadZipFile) as e:
                failures.append(f"validate_epub: the package document cannot be read: {e}")
    finally:
        if not args.report:
            shutil.rmtree(report_dir, ignore_errors=True)

    for line in failures:
        print(line)
    if failures:
        print(f"validate_epub: {os.path.basename(epub)}: {len(failures)} finding(s)")
        return 1
    print(f"validate_epub: {os.path.basename(epub)}: epubcheck and Ace found nothing")
    return 0


if __name__ == "__main__":
    sys.exit(main())
