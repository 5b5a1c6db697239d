"""The desktop entry and the metainfo speak every shipped language: the entry's
Name, GenericName, Comment and Keywords, the metainfo's summary and each
paragraph and item of its description, in German, French and Spanish.

    desktop_translations.py DESKTOP_ENTRY METAINFO LANGUAGE...
"""

import sys
import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def entry_keys(path):
    keys = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                keys[key] = value
    return keys


def main(entry, metainfo, languages):
    failures = []
    keys = entry_keys(entry)
    for language in languages:
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            if not keys.get(f"{key}[{language}]"):
                failures.append(f"{entry}: no {key}[{language}]")
    component = ET.parse(metainfo).getroot()
    summaries = {s.get(XML_LANG) for s in component.findall("summary")}
    description = component.find("description")
    english = [node for node in description.iter() if node.tag in ("p", "li")
               and node.get(XML_LANG) is None]
    for language in languages:
        if language not in summaries:
            failures.append(f"{metainfo}: no summary in {language}")
        said = [node for node in description.iter() if node.tag in ("p", "li")
                and node.get(XML_LANG) == language]
        if len(said) != len(english):
            failures.append(f"{metainfo}: {len(said)} of {len(english)} description parts "
                            f"in {language}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
