#!/usr/bin/env python3
"""The vtable thunks on a small pair of libraries: a base with versioned virtual functions (as
Qt's) and a library whose vtable names them. After the thunks, the vtable's slots to the base
are relative relocations, every call still reaches the base's function (none loops back into
its own jump), and the address of a plain function kept in data is still the base's.

Usage: vtable_thunks_test.py CXX READELF THUNKS_SCRIPT WORK_DIR
"""
import os
import subprocess
import sys

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "vtable_thunks")


def run(*command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True, **kwargs).stdout


def symbolic_relocations(readelf, library):
    return {line.split()[4].split("@")[0] for line in run(readelf, "-W", "--relocs", library).splitlines()
            if " R_X86_64_64 " in line}


def main(cxx, readelf, script, work):
    os.makedirs(work, exist_ok=True)
    src = lambda name: os.path.join(HERE, name)
    out = lambda name: os.path.join(work, name)
    flags = ["-std=c++20", "-O2", "-fPIC", "-fvisibility=hidden", "-I", HERE]
    run(cxx, *flags, "-fvisibility=default", "-shared", src("base.cpp"), "-o", out("libbase.so"),
        f"-Wl,--version-script={src('base.map')}")
    run(cxx, *flags, "-c", src("derived.cpp"), "-o", out("derived.o"))
    link = lambda extra, name: run(cxx, "-shared", out("derived.o"), *extra, "-L", work, "-lbase",
                                   "-o", out(name))
    link([], "libplain.so")
    run(sys.executable, script, readelf, out("libplain.so"), out("thunks.cpp"))
    run(cxx, *flags, "-c", out("thunks.cpp"), "-o", out("thunks.o"))
    link([out("thunks.o")], "libderived.so")
    run(cxx, *flags, src("main.cpp"), "-o", out("main"), "-L", work, "-lbase", "-ldl")

    failures = []
    thunks = open(out("thunks.cpp")).read()
    if "_ZNK4Base4keptEv@BASE_1" not in thunks:
        failures.append("no jump for the virtual function the vtable names")
    if "plainFunction" in thunks:
        failures.append("a jump for a plain function, whose address callers compare")
    before = symbolic_relocations(readelf, out("libplain.so"))
    after = symbolic_relocations(readelf, out("libderived.so"))
    if "_ZNK4Base4keptEv" not in before:
        failures.append("the fixture's vtable names no base function: it shows nothing")
    if "_ZNK4Base4keptEv" in after:
        failures.append("the vtable's slot still names the base's function")
    if "_Z13plainFunctionv" not in after:
        failures.append("the plain function's address no longer comes from the base")
    env = dict(os.environ, LD_LIBRARY_PATH=work, LD_BIND_NOW="1")
    for library in ("libplain.so", "libderived.so"):
        try:
            result = subprocess.run([out("main"), out(library)], capture_output=True, text=True, env=env,
                                    timeout=30)
        except subprocess.TimeoutExpired:
            failures.append(f"{library}: did not return (a jump that calls itself)")
            continue
        if result.returncode != 0 or result.stdout.strip() != "112 same":
            failures.append(f"{library}: printed {result.stdout.strip()!r} (code {result.returncode}), "
                            "expected '112 same'")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
