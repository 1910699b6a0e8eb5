#!/usr/bin/env bash
# Takes the review screenshots with the runner, headless: the whole game played once from
# review-game.txt beside this script, then the cake dressed in other choices from
# review-cake-choices.txt; puts them into docs/art/screens (or OUT) with order.txt, their
# names in the order the game showed them, which the asset kit's sheet of the whole game
# follows (assetkit --out data --only the-game).
# Usage: review-screens.sh GAME [OUT]
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: $0 GAME [OUT]" >&2; exit 2; }
game=$1
here=$(cd "$(dirname "$0")" && pwd)
out=${2:-$here/../../docs/art/screens}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run in a store of its own; its trace says which shots it took, in their order.
review_run() {
  local name=$1
  shift
  SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$game" --headless --banner-height 0 --data-dir "$work/$name" --trace "$work/$name.jsonl" \
    "$@" >"$work/$name-out.txt" 2>"$work/$name-err.txt" ||
    { echo "the $name run failed ($?):" >&2; cat "$work/$name-err.txt" >&2; exit 1; }
  if grep -q '"kind":"capture","ok":false' "$work/$name.jsonl"; then
    echo "a shot of the $name run failed" >&2
    exit 1
  fi
}
# The sample promotion is served, so that the house ad and the exit dialog show their apps.
review_run game --script "$here/review-game.txt"
review_run choices --promo-base none --scene GamePlaySceneCakeDeco \
  --script "$here/review-cake-choices.txt"

# The house ad shows only when the splash's fetch finished before the menu was made.
menu=$(grep -n '"kind":"scene","name":"MainMenu"' "$work/game.jsonl" | head -n 1 | cut -d: -f1)
image=$(grep -n '"key":"downloadAdImageComplete","value":true' "$work/game.jsonl" |
  head -n 1 | cut -d: -f1)
if [ -z "$menu" ] || [ -z "$image" ] || [ "$image" -gt "$menu" ]; then
  echo "the house-ad image was not downloaded before the main menu came" >&2
  exit 1
fi

mkdir -p "$out"
: >"$work/order.txt"
for name in game choices; do
  sed -n 's/.*"kind":"capture","ok":true,"path":"\([^"]*\)\.png".*/\1/p' "$work/$name.jsonl" |
    while read -r shot; do
      cp "$work/$name/$shot.png" "$out/$shot.png" || exit 1
      echo "$shot" >>"$work/order.txt"
    done || exit 1
done
cp "$work/order.txt" "$out/order.txt"
echo "review screens written to $out: $(tr '\n' ' ' <"$work/order.txt")"
