#!/usr/bin/python3
"""No module of the converter's package imports, at its top or inside a
function, a module that imports it back, through any number of others: the
package's imports (read from its sources, not run) make no circle.

Usage: imports_acyclic.py CONVERTER (the converter's entry point, its
package dxfconvert beside it). Exit status 0 when they make none, 1 (naming
each circle) otherwise.
"""
import ast
import os
import sys

PACKAGE = "dxfconvert"


def imported(tree, module, modules):
    """The package's modules (of `modules`) that the module's syntax tree
    imports anywhere in it: `from . import a`, `from .a import b`, `import
    dxfconvert.a`, `from dxfconvert import a`, `from dxfconvert.a import b`."""
    found = set()
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            for alias in node.names:
                parts = alias.name.split(".")
                if parts[0] == PACKAGE and len(parts) > 1:
                    found.add(parts[1])
        elif isinstance(node, ast.ImportFrom):
            if node.level == 1 or (node.level == 0 and node.module and node.module.split(".")[0] == PACKAGE):
                parts = (node.module or "").split(".")
                if node.level == 0:
                    parts = parts[1:]
                if parts and parts[0]:
                    found.add(parts[0])
                else:  # from . import a, b: each a module where the package has one of its name
                    found.update(alias.name for alias in node.names if alias.name in modules)
    found.discard(module)
    return found & modules


def imports(folder):
    """{module: the package's modules it imports} of the package in `folder`."""
    modules = {name[:-3] for name in os.listdir(folder) if name.endswith(".py")}
    graph = {}
    for module in sorted(modules):
        with open(os.path.join(folder, module + ".py"), encoding="utf-8") as f:
            graph[module] = imported(ast.parse(f.read()), module, modules)
    return graph


def circles(graph):
    """Circles of imports (each a list of modules, the first again at its
    end), found by a walk in depth from every module: at least one through
    each group of modules that import each other."""
    found, seen = [], set()

    def walk(module, path):
        for other in sorted(graph[module]):
            if other in path:
                circle = path[path.index(other):] + [other]
                key = frozenset(circle)
                if key not in seen:
                    seen.add(key)
                    found.append(circle)
            elif other not in done:
                walk(other, path + [other])
        done.add(module)

    done = set()
    for module in sorted(graph):
        if module not in done:
            walk(module, [module])
    return found


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: imports_acyclic.py CONVERTER\n")
        return 2
    folder = os.path.join(os.path.dirname(os.path.abspath(sys.argv[1])), PACKAGE)
    graph = imports(folder)
    # The test reads the imports it should: a package that seemed to import
    # nothing would pass whatever it holds.
    if not any(graph.values()):
        print("no imports found in %s" % folder)
        return 1
    found = circles(graph)
    for circle in found:
        print("CIRCLE " + " -> ".join(circle))
    print("%d modules, %d imports between them; %d circles" % (len(graph), sum(map(len, graph.values())), len(found)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
