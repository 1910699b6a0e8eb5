#!/usr/bin/env bash
# Takes the review screenshots with the runner, headless, from review-screens.txt beside this
# script, and puts them into docs/art/screens (or OUT).
# Usage: review-screens.sh GAME [OUT]
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: $0 GAME [OUT]" >&2; exit 2; }
game=$1
here=$(cd "$(dirname "$0")" && pwd)
out=${2:-$here/../../docs/art/screens}
shots=(splash house-ad main-menu privacy-notice exit-dialog shop-greeting shop-cook-waves
  shop-next map map-stop-touched)
step_shots=(getting-ready-start getting-ready-pump getting-ready-shower getting-ready-needle
  getting-ready-caps getting-ready-aprons getting-ready-book
  getting-ready-level-up cake-batter-start cake-batter-flour cake-batter-blender cake-batter-book
  chocolate-start chocolate-cut chocolate-water chocolate-stir chocolate-book baking-start
  baking-pan baking-oven baking-moulds baking-stickers baking-book baking-chosen
  strawberry-cream-start strawberry-cream-cut strawberry-cream-blender strawberry-cream-book
  strawberry-cream-level-up fruit-topping-start fruit-topping-banana-cut fruit-topping-cake-in
  fruit-topping-topped fruit-topping-book fruit-topping-level-up cake-deco-other-choices
  packing-other-choices)
cake_shots=(cake-deco-board cake-deco-dressed packing-cake-in packing-closed packing-ribbon)
party_shots=(party-board-balloons party-board-garlands party-room party-table-laid
  party-bite-cupcake party-bite-cake party-bite-spoon party-bite-dish party-eating party-photo)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  "$game" --headless --script "$here/review-screens.txt" --data-dir "$work/data" \
  --trace "$work/trace.jsonl" >"$work/out.txt" 2>"$work/err.txt" ||
  { echo "the run failed ($?):" >&2; cat "$work/err.txt" >&2; exit 1; }

# The house ad shows only when the splash's fetch finished before the menu was made.
menu=$(grep -n '"kind":"scene","name":"MainMenu"' "$work/trace.jsonl" | head -n 1 | cut -d: -f1)
image=$(grep -n '"key":"downloadAdImageComplete","value":true' "$work/trace.jsonl" |
  head -n 1 | cut -d: -f1)
if [ -z "$menu" ] || [ -z "$image" ] || [ "$image" -gt "$menu" ]; then
  echo "the house-ad image was not downloaded before the main menu came" >&2
  exit 1
fi

# The cake steps in a store of their own, so that no banner height from the runs before
# squeezes the scene away from the script's points.
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  "$game" --headless --promo-base none --banner-height 0 --scene GamePlaySceneCakeDeco \
  --script "$here/cake-steps.txt" --data-dir "$work/cake" \
  --trace "$work/cake-trace.jsonl" >"$work/cake-out.txt" 2>"$work/cake-err.txt" ||
  { echo "the cake run failed ($?):" >&2; cat "$work/cake-err.txt" >&2; exit 1; }
for shot in "${cake_shots[@]}"; do cp "$work/cake/$shot.png" "$work/data/$shot.png"; done

# The steps on their own, with nothing fetched, each in a folder of its own, so that no setting
# stored by an earlier run changes what a step shows.
step_run() {
  SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$game" --headless --promo-base none --banner-height 0 --scene "$1" \
    --script "$here/review-$2.txt" --data-dir "$work/$2" \
    --trace "$work/$2-trace.jsonl" >"$work/$2-out.txt" 2>"$work/$2-err.txt" ||
    { echo "the $2 run failed ($?):" >&2; cat "$work/$2-err.txt" >&2; exit 1; }
  cp "$work/$2/"*.png "$work/data/"
}
step_run GamePlaySceneClean getting-ready
step_run GamePlaySceneCakeMix cake-batter
step_run GamePlaySceneMixing chocolate
step_run GamePlaySceneBake baking
step_run GamePlaySceneStrawberry strawberry-cream
step_run GamePlaySceneBananaPineApple fruit-topping
step_run GamePlaySceneCakeDeco cake-choices

# The party from its room, in a store of its own as well.
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  "$game" --headless --promo-base none --banner-height 0 --scene GamePlaySceneRoomDeco \
  --script "$here/review-party.txt" --data-dir "$work/party" \
  --trace "$work/party-trace.jsonl" >"$work/party-out.txt" 2>"$work/party-err.txt" ||
  { echo "the party run failed ($?):" >&2; cat "$work/party-err.txt" >&2; exit 1; }
for shot in "${party_shots[@]}"; do cp "$work/party/$shot.png" "$work/data/$shot.png"; done

mkdir -p "$out"
for shot in "${shots[@]}" "${step_shots[@]}" "${cake_shots[@]}" "${party_shots[@]}"; do
  [ -s "$work/data/$shot.png" ] || { echo "no $shot.png was taken" >&2; exit 1; }
  cp "$work/data/$shot.png" "$out/$shot.png"
done
echo "review screens written to $out: ${shots[*]} ${step_shots[*]} ${cake_shots[*]} ${party_shots[*]}"
