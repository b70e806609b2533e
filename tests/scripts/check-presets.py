#!/usr/bin/env python3
"""CMakePresets.json cannot mislead: every configure preset builds in a folder of its own, every
test preset fails when it finds no test, every preset says who uses it, and the player's build
(game) holds no test while the folder of the quick tests does.
Usage: check-presets.py CMakePresets.json"""
import json
import os
import shutil
import subprocess
import sys
import tempfile


def resolved(presets, name, key):
    """A preset's value for key, following its inherits."""
    preset = presets[name]
    if key in preset:
        return preset[key]
    for parent in preset.get("inherits", []) if isinstance(preset.get("inherits"), list) else [preset.get("inherits")]:
        if parent:
            value = resolved(presets, parent, key)
            if value is not None:
                return value
    return None


def cache(presets, name):
    values = {}
    chain = [name]
    while chain:
        current = presets[chain.pop()]
        parents = current.get("inherits", [])
        chain.extend(parents if isinstance(parents, list) else [parents])
        for key, value in current.get("cacheVariables", {}).items():
            values.setdefault(key, value)
    return values


data = json.load(open(sys.argv[1]))
problems = []
configure = {p["name"]: p for p in data["configurePresets"]}
tests = {p["name"]: p for p in data.get("testPresets", [])}

folders = {}
for name, preset in configure.items():
    if preset.get("hidden"):
        continue
    folder = resolved(configure, name, "binaryDir")
    if not folder:
        problems.append("configure preset %s has no folder" % name)
    elif folder in folders:
        problems.append("configure presets %s and %s share %s" % (folders[folder], name, folder))
    else:
        folders[folder] = name
for kind in ("configurePresets", "buildPresets", "testPresets", "packagePresets"):
    for preset in data.get(kind, []):
        if not preset.get("description", "").strip():
            problems.append("%s %s has no description" % (kind, preset["name"]))
for name in tests:
    if tests[name].get("hidden"):
        continue
    if resolved(tests, name, "execution") is None or \
            resolved(tests, name, "execution").get("noTestsAction") != "error":
        problems.append("test preset %s passes when it finds no test" % name)
    folder_preset = tests[name].get("configurePreset")
    if folder_preset and cache(configure, folder_preset).get("ZARVANE_TESTS") == "OFF":
        problems.append("test preset %s looks in %s, which has no test" % (name, folder_preset))
if cache(configure, "game").get("ZARVANE_TESTS") != "OFF":
    problems.append("the game preset builds the tests")
# A player's build must not stop on a warning that a newer compiler adds; ours must.
players_builds = ("game",)  # the Debian package passes its own flag in debian/rules
for name, preset in configure.items():
    if preset.get("hidden"):
        continue
    as_errors = cache(configure, name).get("ZARVANE_WARNINGS_AS_ERRORS", "ON") != "OFF"
    if name in players_builds and as_errors:
        problems.append("the player's build %s turns warnings into errors" % name)
    if name not in players_builds and not as_errors:
        problems.append("preset %s lets a warning pass" % name)
# Every unity build of the player's is also built as one batch per target, which any clash fails.
if not any(cache(configure, n).get("CMAKE_UNITY_BUILD") == "ON"
           and cache(configure, n).get("CMAKE_UNITY_BUILD_BATCH_SIZE") == "0" for n in configure):
    problems.append("no preset builds the unity targets as one batch")
if "dev" not in configure or cache(configure, "dev").get("CMAKE_BUILD_TYPE") != "Debug":
    problems.append("no Debug dev preset")

# And ctest itself, on a folder that is not there and on an empty one: both must fail.
with tempfile.TemporaryDirectory() as scratch:
    shutil.copy(sys.argv[1], os.path.join(scratch, "CMakePresets.json"))
    for name in [n for n in tests if not tests[n].get("hidden")]:
        for make_folder in (False, True):
            folder = resolved(configure, tests[name]["configurePreset"], "binaryDir")
            if make_folder and folder:
                os.makedirs(folder.replace("${sourceDir}", scratch), exist_ok=True)
            run = subprocess.run(["ctest", "--preset", name], cwd=scratch, capture_output=True, timeout=60)
            if run.returncode == 0:
                problems.append("ctest --preset %s passes on %s folder" % (name, "an empty" if make_folder else "a missing"))

for problem in problems:
    print(problem)
print("presets: %d problem(s)" % len(problems))
sys.exit(1 if problems else 0)
