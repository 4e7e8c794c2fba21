#!/usr/bin/env python3
"""The layer check's circle rule on made-up trees: two units of src/pressure_loss/ or of
src/property_tables/ that include each other, directly or round three, are one offence each; a chain
that points one way is none."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_layers  # noqa: E402


def tree(files, folder="pressure_loss"):
    root = tempfile.mkdtemp()
    for path, includes in files.items():
        full = os.path.join(root, "src", folder, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write("".join(f'#include "{folder}/{i}"\n' for i in includes))
    return root


def main():
    cases = [
        ("a header and a source include each other's units",
         {"walk.h": [], "walk.cpp": ["walk.h", "props.h"], "props.h": [], "props.cpp": ["props.h", "walk.h"]}, 1),
        ("three units round a circle",
         {"a.h": ["b.h"], "a.cpp": ["a.h"], "b.h": [], "b.cpp": ["c.h"], "c.h": [], "c.cpp": ["a.h"]}, 1),
        ("a chain that points one way",
         {"a.h": [], "a.cpp": ["a.h", "b.h"], "b.h": [], "b.cpp": ["b.h", "c.h"], "c.h": [], "c.cpp": ["c.h"]}, 0),
        ("a medium's table and the saturation states include each other", "property_tables",
         {"argon.h": [], "argon.cpp": ["argon.h", "saturation_states.h"], "saturation_states.h": [],
          "saturation_states.cpp": ["saturation_states.h", "argon.h"]}, 1),
        ("the tables under the saturation states, pointing one way", "property_tables",
         {"argon.h": [], "argon.cpp": ["argon.h"], "saturation_states.h": [],
          "saturation_states.cpp": ["saturation_states.h", "argon.h"], "liquid_regions.cpp": ["saturation_states.h"]},
         0),
    ]
    failed = 0
    for case in cases:
        name, folder, files, expected = case if len(case) == 4 else (case[0], "pressure_loss") + case[1:]
        found = check_layers.circle_offences(tree(files, folder))
        if len(found) != expected:
            print(f"{name}: {len(found)} offence(s), expected {expected}: {found}")
            failed += 1
    print("check_layers circles: " + ("failed" if failed else "ok"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
