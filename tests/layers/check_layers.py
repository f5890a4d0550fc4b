#!/usr/bin/env python3
"""Checks that the program's layers depend only downwards.

    check_layers.py SRC [--map README] [--qt-include DIR] [--no-widgets PROGRAM...] [--expect FILE]

Each folder of SRC may include headers of the folders that the map of the
layers allows and no others: the table in README (SRC/README.md unless
given), whose rows name a folder in their first column and the folders it may
include in their last. The drill's rules, the sources of the library
numbrook_drill_rules in SRC/drill/CMakeLists.txt, include only each other and
the platform's headers, and no header of Qt Widgets or Qt Gui; nothing
outside src/platform tests for a system, in code or in CMake, but the
CMakeLists.txt of a folder that ports the program to one system (web/, the
browser's), for that system alone; and outside src/platform, only such a
folder includes a header of a system's side of the platform, its own
system's. Each PROGRAM after --no-widgets (ELF) must not need Qt Widgets or
Qt Gui. Prints one line per breach and fails if there is any; with --expect,
the breaches must be exactly the lines of FILE instead.
"""
import argparse
import pathlib
import re
import subprocess
import sys

PLATFORM_SYSTEMS = {"windows", "linux", "web"}
# The folders that port the program to one system, each with that system's
# subfolder of the platform and the name its CMake tests for.
PORTS = {"web": ("web", "EMSCRIPTEN")}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
CODE_TEST = re.compile(r"\b(_WIN32|_WIN64|Q_OS_[A-Z0-9_]+|__linux__|__EMSCRIPTEN__|__APPLE__|__unix__)\b")
CMAKE_TEST = re.compile(r"\b(?:else)?if\s*\(([^)]*)\)", re.I)
CMAKE_SYSTEM = re.compile(r"\b(WIN32|UNIX|APPLE|EMSCRIPTEN|LINUX|ANDROID|MINGW|MSVC|CMAKE_SYSTEM_NAME)\b")
# A row of the map: | `folder/` | ... | `folder`, `folder`, ... |
MAP_ROW = re.compile(r"^\|\s*`([a-z]+)/`\s*\|.*\|([^|]*)\|\s*$", re.M)
MAP_FOLDER = re.compile(r"`([a-z]+)`")
RULES_LIBRARY = re.compile(r"add_library\(\s*numbrook_drill_rules\s+STATIC\s+([^)]*)\)")


def layers_of(readme):
    """Who may include whom, from the map's table: each folder and the
    folders named in its row's last column."""
    allowed = {folder: {folder} | set(MAP_FOLDER.findall(cell))
               for folder, cell in MAP_ROW.findall(readme.read_text(encoding="utf-8"))}
    if not allowed:
        raise SystemExit(f"{readme} has no table of the layers")
    return allowed


def rules_of(src):
    """The drill's rules: the sources of numbrook_drill_rules, without their suffixes."""
    cmake = src / "drill" / "CMakeLists.txt"
    found = RULES_LIBRARY.search(cmake.read_text(encoding="utf-8")) if cmake.exists() else None
    if not found:
        raise SystemExit(f"{cmake} makes no library numbrook_drill_rules")
    return {"drill/" + name.rsplit(".", 1)[0] for name in found.group(1).split()}


def qt_module_of(header, qt_include):
    if not qt_include:
        return None
    for module in ("QtWidgets", "QtGui"):
        if header in (module, module + "/" + header.split("/")[-1]) or (qt_include / module / header).exists():
            return module
    return None


def breaches(src, readme, qt_include):
    allowed = layers_of(readme)
    rules = rules_of(src)
    found = []
    for path in sorted(src.rglob("*")):
        rel = path.relative_to(src).as_posix()
        if path.suffix in (".cpp", ".h", ".in"):
            text = path.read_text(encoding="utf-8")
            parts = rel.split("/")
            layer = parts[0] if len(parts) > 1 else None
            stem = rel.rsplit(".", 1)[0]
            if layer and layer not in allowed:
                found.append(f"{rel}: {layer} is no layer of the map")
                continue
            for kind, header in INCLUDE.findall(text):
                if kind == '"':
                    target = header.split("/")[0]
                    if layer and target in allowed and target not in allowed[layer]:
                        found.append(f"{rel}: {layer} includes {header}, a layer above it")
                    elif stem in rules and target in allowed and header.rsplit(".", 1)[0] not in rules \
                            and target != "platform":
                        found.append(f"{rel}: the drill's rules include {header}")
                    elif (layer == "platform" and len(parts) > 2 and target == "platform"
                          and header.split("/")[1] in PLATFORM_SYSTEMS and header.split("/")[1] != parts[1]):
                        found.append(f"{rel}: one system's side includes another's {header}")
                    elif layer == "platform" and len(parts) == 2 and len(header.split("/")) > 2 \
                            and header.split("/")[1] in PLATFORM_SYSTEMS:
                        found.append(f"{rel}: the platform's interface includes {header}")
                    elif (layer and layer != "platform" and target == "platform" and len(header.split("/")) > 2
                          and header.split("/")[1] in PLATFORM_SYSTEMS
                          and PORTS.get(layer, (None,))[0] != header.split("/")[1]):
                        found.append(f"{rel}: {layer} includes {header}, a system's side of the platform")
                elif stem in rules:
                    module = qt_module_of(header, qt_include)
                    if module:
                        found.append(f"{rel}: the drill's rules include <{header}> of {module}")
            if layer != "platform":
                for name in sorted(set(CODE_TEST.findall(text))):
                    found.append(f"{rel}: tests for a system ({name}) outside the platform layer")
        elif path.name == "CMakeLists.txt" and not rel.startswith("platform/"):
            text = path.read_text(encoding="utf-8")
            own = PORTS.get(rel.split("/")[0], (None, None))[1] if "/" in rel else None
            for condition in CMAKE_TEST.findall(text):
                for name in sorted(set(CMAKE_SYSTEM.findall(condition)) - {own}):
                    found.append(f"{rel}: tests for a system ({name}) outside the platform layer")
    return found


def needs_widgets(program):
    out = subprocess.run(["readelf", "-d", program], capture_output=True, text=True, check=True).stdout
    return [lib for lib in re.findall(r"\[(lib[^\]]+)\]", out) if re.match(r"libQt6(Widgets|Gui)\b", lib)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("src", type=pathlib.Path)
    parser.add_argument("--map", type=pathlib.Path)
    parser.add_argument("--qt-include", type=pathlib.Path)
    parser.add_argument("--no-widgets", nargs="*", default=[])
    parser.add_argument("--expect", type=pathlib.Path)
    args = parser.parse_args()

    found = breaches(args.src, args.map or args.src / "README.md", args.qt_include)
    for program in args.no_widgets:
        for lib in needs_widgets(program):
            found.append(f"{pathlib.Path(program).name} needs {lib}")
    if args.expect:
        wanted = [line for line in args.expect.read_text().splitlines() if line.strip()]
        if sorted(found) != sorted(wanted):
            print("Breaches found:", *found, "Breaches expected:", *wanted, sep="\n  ")
            return 1
        print(f"All {len(wanted)} planted breaches found, and no others")
        return 0
    for line in found:
        print(line)
    if not found:
        print(f"Layers in order in {args.src}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
