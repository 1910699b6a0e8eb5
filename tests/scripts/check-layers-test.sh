#!/usr/bin/env bash
# scripts/check-layers passes a tree whose includes point down and fails one with an upward
# include planted, naming the file and line.
set -uo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{engine/base,common,promo,app,scenes,steps,registry,desktop}
echo '#include "engine/base/Ref.h"' >"$tree/common/Keys.h"
printf '#include "common/Keys.h"\n#include <vector>\n' >"$tree/promo/Bridge.cpp"
printf '#include "promo/Bridge.h"\n#include "app/Scene.h"\n' >"$tree/app/Scene.cpp"
echo '#include "steps/Frame.h"' >"$tree/scenes/Map.cpp"
echo '#include "scenes/Map.h"' >"$tree/registry/List.cpp"
echo '#include "registry/List.h"' >"$tree/desktop/main.cpp"

"$check" "$tree" >/dev/null || { echo "a clean tree was refused"; exit 1; }

echo '#include "app/Scene.h"' >>"$tree/promo/Bridge.cpp"
output=$("$check" "$tree") && { echo "an upward include passed"; exit 1; }
grep -q 'promo/Bridge.cpp:3 includes app/' <<<"$output" || { echo "unexpected: $output"; exit 1; }

mkdir -p "$tree/engine/services"
echo '#include "engine/scene/Node.h"' >"$tree/engine/services/Store.cpp"
output=$("$check" "$tree") && { echo "the services including the node tree passed"; exit 1; }
grep -q 'engine/services/Store.cpp:1 includes engine/scene/Node.h' <<<"$output" ||
  { echo "unexpected: $output"; exit 1; }
rm "$tree/engine/services/Store.cpp"

echo '#include "scenes/Map.h"' >"$tree/engine/base/Ref.h"
output=$("$check" "$tree") && { echo "the engine including the game passed"; exit 1; }
grep -q 'engine/base/Ref.h:1 includes scenes/' <<<"$output" || { echo "unexpected: $output"; exit 1; }
echo "check-layers refuses upward includes"
