#!/usr/bin/env python3
"""Fails when an include in src/ runs up the layer order (docs/architecture.md, "Layers").

A folder may include its own files and those of the layers below it. Folders sharing a layer
may include each other, but no two folders may include each other in a circle. SDL headers are
seen only by src/platform/sdl. Tests, benches and tools may include anything.

Usage: check_layers.py [SRC_DIR]   (default: the src folder beside this script's folder)
"""

import os
import re
import sys

# Lowest first. Folders on one line are one layer.
LAYERS = [
    ["platform"],
    ["core", "values", "data"],
    ["common"],
    ["ui"],
    ["services"],
    ["grid"],
    ["maps"],
    ["production"],
    ["floor"],
    ["conveyor"],
    ["progression"],
    ["hud"],
    ["content"],
    ["autoplay"],
    ["scenes", "app"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(folder):
    for index, folders in enumerate(LAYERS):
        if folder in folders:
            return index
    return None


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1), match.group(2)


def find_circles(edges):
    """Strongly connected groups of two or more folders (Tarjan)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return groups


def check(src):
    problems = []
    folders = sorted(
        name for name in os.listdir(src) if os.path.isdir(os.path.join(src, name))
    )
    for folder in folders:
        if layer_of(folder) is None:
            problems.append(f"src/{folder}: folder has no layer; add it to LAYERS and docs/architecture.md")

    edges = {}  # folder -> {included folder: first include seen}
    for folder in folders:
        for directory, _, names in os.walk(os.path.join(src, folder)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(directory, name)
                shown = os.path.relpath(path, os.path.dirname(src))
                in_sdl = os.path.relpath(directory, src).split(os.sep)[:2] == ["platform", "sdl"]
                for number, quote, target in includes(path):
                    where = f"{shown}:{number}"
                    if target.startswith("SDL") and not in_sdl:
                        problems.append(f"{where}: <{target}> outside src/platform/sdl")
                        continue
                    if quote != '"' or "/" not in target:
                        continue
                    included = target.split("/", 1)[0]
                    if included == folder or included not in folders:
                        continue
                    edges.setdefault(folder, {}).setdefault(included, f"{where} {target}")
                    mine, theirs = layer_of(folder), layer_of(included)
                    if mine is not None and theirs is not None and theirs > mine:
                        problems.append(
                            f'{where}: "{target}" runs upwards ({folder} is below {included})'
                        )

    for group in find_circles(edges):
        if any(layer_of(member) is None for member in group):
            continue  # already reported as a folder without a layer
        members = set(group)
        # The links that close the circle: those not running downwards.
        links = [
            f"  {edges[a][b]}"
            for a in group
            for b in sorted(edges.get(a, {}))
            if b in members and layer_of(b) >= layer_of(a)
        ]
        problems.append("circle of includes between " + ", ".join(group) + ":\n" + "\n".join(links))
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(here), "src")
    problems = check(os.path.abspath(src))
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layer problem(s); the order is in docs/architecture.md")
        return 1
    print("layers hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
