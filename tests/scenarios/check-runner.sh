#!/usr/bin/env bash
# Runs the desktop game headless the way QA does and checks what it reports.
# Usage: check-runner.sh CHECK GAME SCENARIOS WORKDIR PICTURE_COMPARE
# CHECK: start | help | replay | to-the-map | bad-script | unknown-scene | platform |
#        banner-report | promotion | promotion-offline | getting-ready | cake-batter |
#        chocolate | baking | cake-steps | strawberry-cream | fruit-topping | party |
#        photo-banner | full-game | script-folder | shot-outside | trace-full
set -uo pipefail
check=$1 game=$2 scenarios=$3 work=$4 compare=$5
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_line() { grep -qF -- "$2" "$1" || fail "$1 has no line with $2"; }
# Each text on a later line of the file than the one before it.
expect_in_order() {
  local file=$1 after=0 line
  shift
  for text in "$@"; do
    line=$(tail -n +"$((after + 1))" "$file" | grep -nF -- "$text" | head -n 1 | cut -d: -f1)
    [ -n "$line" ] || { fail "$file has no $text after line $after"; return; }
    after=$((after + line))
  done
}
# The trace line of a sound played.
sound() { echo "\"kind\":\"sound\",\"action\":\"play\",\"file\":\"$1\""; }
expect_count() { [ "$(grep -cF -- "$2" "$1")" -eq "$3" ] || fail "$1 has $2 other than $3 times"; }
# A region of one capture against a region of another: picture_compare's arguments.
expect_alike() { "$compare" "$@" >>compare.txt 2>&1 || fail "pictures differ: $*"; }
# A step played by touches alone from its own script, unsqueezed so that the script's points
# are the scene's; the trace in t.jsonl, the settings printed in out.txt.
play_step() {
  "$game" --headless --promo-base none --banner-height 0 --scene "$1" \
    --script "$scenarios/$2.txt" --trace t.jsonl --data-dir data >out.txt 2>err.txt ||
    fail "exit status $?"
}

case $check in
start)
  "$game" --headless --frames 20 --trace t.jsonl --data-dir data >out.txt 2>err.txt
  status=$?
  [ $status -eq 0 ] || fail "exit status $status"
  expect_line t.jsonl '"kind":"scene","name":"Policy"'
  for setting in '"totalCoins","value":20' '"KSound","value":true' '"Ktray","value":1' \
    '"useCase","value":2' '"load","value":5' '"show","value":1'; do
    expect_line t.jsonl "\"kind\":\"store\",\"key\":$setting"
  done
  grep -vq '^{"t":[0-9.]*,"frame":[0-9]*,"kind":"[a-z]*"' t.jsonl && fail "a line out of shape"
  last=$(tail -n 1 t.jsonl | sed 's/.*"frame":\([0-9]*\).*/\1/')
  [ "${last:-99}" -le 20 ] || fail "events after frame 20 (last at $last)"
  [ -f data/settings.sqlite ] || fail "no store in the data folder"
  ;;
help)
  "$game" --help >help.txt 2>&1 || fail "--help exit status $?"
  for option in --headless --size --data-dir --script --trace --frames --seconds --scene \
    --help --verbose --banner-height --interstitial-close --promo-base --privacy-url --demo \
    GAME_DATA_DIR GAME_SAMPLE_PROMOTION_DIR GAME_DEMO_SCRIPT wait tap down move up drag \
    'key back' shot store platform quit include; do
    expect_line help.txt "$option"
  done
  for kind in scene sound music audio message url http download store log capture ad answer; do
    grep -qE "^  $kind " help.txt || fail "the trace kind $kind is not described"
  done
  ;;
replay)
  # The sample server's port shows in the trace, so replays whose traces must match have none.
  for run in 1 2; do
    "$game" --script "$scenarios/touches-keys-shot.txt" --promo-base none --trace "t$run.jsonl" \
      --data-dir "data$run" >"out$run.txt" 2>"err$run.txt" || fail "run $run exit status $?"
  done
  cmp t1.jsonl t2.jsonl || fail "two replays wrote different traces"
  cmp out1.txt out2.txt || fail "two replays printed different settings"
  expect_line t1.jsonl '"kind":"capture","ok":true,"path":"first.png"'
  [ -s data1/first.png ] || fail "no shot in the data folder"
  expect_line t1.jsonl '"kind":"store","values":{'
  expect_line out1.txt '"totalCoins":20'
  ;;
to-the-map)
  "$game" --headless --script "$scenarios/to-the-map.txt" --promo-base none --trace t.jsonl \
    --data-dir data >out.txt 2>err.txt || fail "exit status $?"
  scenes=$(sed -n 's/.*"kind":"scene","name":"\([A-Za-z]*\)".*/\1/p' t.jsonl | tr '\n' ' ')
  [ "$scenes" = "Policy Splash MainMenu GamePlaySceneShop GamePlaySceneSelection " ] ||
    fail "scenes in the order: $scenes"
  grep -qF 'no scene named' err.txt t.jsonl && fail "a hand-over found no scene"
  ;;
bad-script)
  printf 'wait 0.1\n# a comment\ntapp 10 20\n' >bad.txt
  "$game" --headless --script bad.txt --trace t.jsonl --data-dir data >out.txt 2>err.txt
  status=$?
  [ $status -eq 2 ] || fail "exit status $status, not 2"
  expect_line err.txt 'bad.txt: line 3: unknown command'
  [ -s t.jsonl ] && fail "the run started"
  ;;
unknown-scene)
  "$game" --headless --scene NoSuchScene --data-dir data >out.txt 2>err.txt
  status=$?
  [ $status -eq 2 ] || fail "exit status $status, not 2"
  expect_line err.txt 'no scene named NoSuchScene'
  expect_line err.txt 'Policy'
  ;;
platform)
  # Incoming messages go through the native entry: a malformed one is reported, and a banner
  # report that no scene asked for (the start scene asks for none) changes nothing.
  "$game" --headless --banner-height 96 --size 1080x1920 --script "$scenarios/platform-messages.txt" \
    --trace t.jsonl --data-dir data >out.txt 2>err.txt || fail "exit status $?"
  expect_line err.txt 'error: on line 1: '
  expect_line out.txt '"adData":0'
  expect_line out.txt '"scaleY":false'
  grep -qF '"calling_method_name\":\"hideAd' t.jsonl && fail "a report nobody asked for hid the banner"
  ;;
banner-report)
  # Once play has registered the banner answer, a report from the platform stores the height
  # and hides the banner again.
  "$game" --headless --banner-height 96 --size 1080x1920 --scene MainMenu --promo-base none \
    --script "$scenarios/banner-report.txt" --trace t.jsonl --data-dir data >out.txt 2>err.txt ||
    fail "exit status $?"
  report=$(grep -nF '"kind":"answer"' t.jsonl | grep -F '"from":"script"' | cut -d: -f1)
  [ -n "$report" ] || fail "the script's report is not in the trace"
  tail -n +"${report:-1}" t.jsonl | grep -qF '"text":"{\"calling_method_name\":\"hideAd\"}"' ||
    fail "no hideAd after the report"
  expect_line out.txt '"adData":120'
  expect_line out.txt '"scaleY":true'
  ;;
promotion)
  # With no --promo-base the runner serves the sample promotion itself; the splash fetches it.
  "$game" --headless --seconds 6 --trace t.jsonl --data-dir data >out.txt 2>err.txt ||
    fail "exit status $?"
  for path in back_exit.xml start_universal_portrait.txt; do
    expect_line t.jsonl "\"kind\":\"http\",\"phase\":\"start\",\"tag\":\"Get Response\",\"url\":\"http://127.0.0.1:"
    grep -F '"phase":"finish"' t.jsonl | grep -F "$path" | grep -qF '"status":200' ||
      fail "no answer 200 for $path"
  done
  for batch in exitLoader thumbLoader promotionLoader; do
    expect_line t.jsonl "\"kind\":\"download\",\"phase\":\"done\",\"batch\":\"$batch\",\"ok\":true"
  done
  for image in exitImage adImage newImage; do
    [ -s "data/$image.png" ] || fail "no $image.png in the data folder"
  done
  expect_line t.jsonl '"kind":"store","key":"downloadExitImageComplete","value":true'
  ;;
promotion-offline)
  # A maker's server that refuses connections: both texts fail, nothing is downloaded.
  "$game" --headless --seconds 2 --promo-base http://127.0.0.1:9 --trace t.jsonl \
    --data-dir data >out.txt 2>err.txt || fail "exit status $?"
  [ "$(grep -cF '"kind":"http","phase":"finish"' t.jsonl)" -ge 2 ] || fail "requests not answered"
  grep -F '"kind":"http","phase":"finish"' t.jsonl | grep -qF '"ok":true' && fail "a request succeeded"
  grep -qF '"kind":"download"' t.jsonl && fail "something was downloaded"
  ls data/*Image.png >/dev/null 2>&1 && fail "an image file was written"
  ;;
getting-ready)
  # The first step played by touches alone: each stage's sounds in turn, the reward, the cap
  # and apron stored as chosen and ten coins more; entering again forgets cap and apron.
  play_step GamePlaySceneClean getting-ready
  expect_in_order t.jsonl "$(sound 'sounds/clean/speaking/fill the cap.mp3')" \
    "$(sound sounds/clean/gas-pump.mp3)" "$(sound sounds/completion.mp3)" \
    "$(sound sounds/clean/speaking/shower.mp3)" "$(sound sounds/clean/shower.mp3)" \
    "$(sound sounds/completion.mp3)" "$(sound sounds/clean/speaking/stitching.mp3)" \
    "$(sound sounds/clean/needle-sound.mp3)" "$(sound sounds/clean/needle-sound.mp3)" \
    "$(sound sounds/completion.mp3)" "$(sound sounds/clean/speaking/apparn.mp3)" \
    "$(sound sounds/clean/speaking/apparn.mp3)" "$(sound sounds/completionBook.mp3)" \
    "$(sound sounds/congratulation2.mp3)" "$(sound coins/sounds/coins.mp3)" \
    "$(sound sounds/lastPopups/0.mp3)"
  expect_line t.jsonl '"kind":"store","key":"kCap","value":3'
  expect_line t.jsonl '"kind":"store","key":"kUpper","value":2'
  expect_line out.txt '"totalCoins":30'
  expect_line out.txt '"kCap":3'
  expect_line out.txt '"kUpper":2'
  printf 'store\nquit\n' >again.txt
  "$game" --headless --promo-base none --banner-height 0 --scene GamePlaySceneClean --script again.txt \
    --data-dir data >again-out.txt 2>again-err.txt || fail "second entry exit status $?"
  expect_line again-out.txt '"kCap":0'
  expect_line again-out.txt '"kUpper":0'
  ;;
cake-steps)
  # The cake dressed, then packed and tied: every choice stored as made, the packing's reward
  # once for the first ribbon and ten coins more; a restart sets the cake back to its first
  # stand and creams but keeps the candle.
  play_step GamePlaySceneCakeDeco cake-steps
  expect_in_order t.jsonl '"kind":"store","key":"Ktray","value":4' \
    '"kind":"store","key":"KLowerCakeLayer","value":5' \
    '"kind":"store","key":"KUpperCakeLayer","value":2' '"kind":"store","key":"KCandle","value":6' \
    "$(sound sounds/cakeDeco/at-last.mp3)" '"kind":"scene","name":"GamePlayScenePacking"' \
    "$(sound sounds/packing/0.mp3)" "$(sound sounds/completionBook.mp3)" \
    "$(sound sounds/congratulation2.mp3)" "$(sound coins/sounds/coins.mp3)" \
    "$(sound sounds/lastPopups/5.mp3)"
  expect_count t.jsonl "$(sound sounds/lastPopups/5.mp3)" 1
  for setting in '"totalCoins":30' '"Ktray":4' '"KLowerCakeLayer":5' '"KUpperCakeLayer":2' \
    '"KCandle":6'; do
    expect_line out.txt "$setting"
  done
  # The cake in the closed box's window (half size, its body's centre at (343.5, 673.5) from the
  # top) against the dressed cake (its centre at (320, 680)): the upper tier, then the lower,
  # in coarse cells, since the box's window tints what lies behind it.
  expect_alike --cells 4 data/cake-deco-dressed.png 255 600 130 55 \
    data/packing-closed.png 311 633.5 65 27.5
  expect_alike --cells 4 data/cake-deco-dressed.png 205 690 230 70 \
    data/packing-closed.png 286 678.5 115 35
  printf 'wait 1\nstore\nquit\n' >restart.txt
  "$game" --headless --promo-base none --script restart.txt --data-dir data >restart-out.txt \
    2>restart-err.txt || fail "restart exit status $?"
  for setting in '"Ktray":1' '"KLowerCakeLayer":1' '"KUpperCakeLayer":1' '"KCandle":6'; do
    expect_line restart-out.txt "$setting"
  done
  ;;
cake-batter)
  # The batter step by touches alone: the blender out of turn does nothing, then every tool's
  # sounds in the step's order, the reward once and ten coins more.
  play_step GamePlaySceneCakeMix cake-batter
  expect_in_order t.jsonl "$(sound sounds/cakeMix/speaking/floor.mp3)" \
    "$(sound sounds/cakeMix/floor-pouring.mp3)" "$(sound sounds/completion.mp3)" \
    "$(sound sounds/cakeMix/speaking/suger.mp3)" "$(sound sounds/cakeMix/suger-pouring.mp3)" \
    "$(sound sounds/cakeMix/speaking/egg.mp3)" "$(sound sounds/cakeMix/egg-crack.mp3)" \
    "$(sound sounds/cakeMix/fruit-assence.mp3)" "$(sound sounds/cakeMix/fruit-assence.mp3)" \
    "$(sound sounds/cakeMix/fruit-assence.mp3)" "$(sound sounds/cakeMix/speaking/water.mp3)" \
    "$(sound sounds/cakeMix/water-drop.mp3)" "$(sound sounds/cakeMix/speaking/mix-carefully.mp3)" \
    "$(sound sounds/cakeMix/grander.mp3)" "$(sound sounds/completionBook.mp3)" \
    "$(sound sounds/congratulation2.mp3)" "$(sound sounds/lastPopups/1.mp3)"
  expect_count t.jsonl "$(sound sounds/lastPopups/1.mp3)" 1
  expect_count t.jsonl "$(sound sounds/cakeMix/speaking/mix-carefully.mp3)" 1
  expect_line out.txt '"totalCoins":30'
  ;;
chocolate)
  # The chocolate step by touches alone: the spoon out of turn does nothing, then board, bar,
  # three cuts, stove, knob, water, chocolate and spoon, the reward once and ten coins more.
  play_step GamePlaySceneMixing chocolate
  expect_in_order t.jsonl "$(sound sounds/mix/speaking/tray.mp3)" \
    "$(sound sounds/mix/pick-item.mp3)" "$(sound sounds/mix/speaking/pick-choclate.mp3)" \
    "$(sound sounds/mix/pick-item.mp3)" "$(sound sounds/mix/speaking/cut-it.mp3)" \
    "$(sound sounds/mix/knife-sound.mp3)" "$(sound sounds/mix/knife-sound.mp3)" \
    "$(sound sounds/mix/knife-sound.mp3)" "$(sound sounds/mix/speaking/stove.mp3)" \
    "$(sound sounds/mix/stove.mp3)" "$(sound sounds/mix/stove.mp3)" \
    "$(sound sounds/mix/speaking/water.mp3)" "$(sound sounds/mix/water-drop.mp3)" \
    "$(sound sounds/mix/speaking/add-chocolate-on-stove.mp3)" \
    "$(sound sounds/mix/speaking/when-mixing.mp3)" "$(sound sounds/mix/string.mp3)" \
    "$(sound sounds/completionBook.mp3)" "$(sound sounds/congratulation2.mp3)" \
    "$(sound sounds/lastPopups/2.mp3)" "$(sound sounds/completion.mp3)" \
    "$(sound sounds/completion.mp3)"
  expect_count t.jsonl "$(sound sounds/lastPopups/2.mp3)" 1
  expect_count t.jsonl "$(sound sounds/mix/speaking/when-mixing.mp3)" 1
  expect_line out.txt '"totalCoins":30'
  ;;
baking)
  # The baking step by touches alone: the mould out of turn does nothing, then bowl, pan,
  # mould, batter, oven, a colour and a sticker, the reward once and ten coins more.
  play_step GamePlaySceneBake baking
  expect_in_order t.jsonl "$(sound sounds/bake/applying-items.mp3)" \
    "$(sound sounds/bake/speaking/drop-liquid.mp3)" "$(sound sounds/bake/pouring-liquid.mp3)" \
    "$(sound sounds/bake/applying-items.mp3)" "$(sound sounds/bake/pouring-liquid.mp3)" \
    "$(sound sounds/bake/speaking/put-in-oven.mp3)" "$(sound sounds/bake/oven-sound.mp3)" \
    "$(sound sounds/bake/speaking/nice-colour.mp3)" "$(sound sounds/bake/applying-items.mp3)" \
    "$(sound sounds/bake/speaking/stickers.mp3)" "$(sound sounds/bake/at-last.mp3)" \
    "$(sound sounds/completionBook.mp3)" "$(sound sounds/congratulation2.mp3)" \
    "$(sound sounds/lastPopups/3.mp3)"
  expect_count t.jsonl "$(sound sounds/lastPopups/3.mp3)" 1
  expect_count t.jsonl "$(sound sounds/bake/applying-items.mp3)" 4
  ;;
strawberry-cream)
  # The strawberry step by touches alone: each stage's sounds in turn, three cuts only, the
  # reward once and ten coins more.
  play_step GamePlaySceneStrawberry strawberry-cream
  expect_in_order t.jsonl "$(sound sounds/strawberry/speaking/start.mp3)" \
    "$(sound sounds/strawberry/speaking/tray.mp3)" "$(sound sounds/completion.mp3)" \
    "$(sound sounds/strawberry/speaking/when-pick-strawbery.mp3)" \
    "$(sound sounds/strawberry/speaking/when-pick-strawbery.mp3)" \
    "$(sound sounds/strawberry/speaking/when-pick-strawbery.mp3)" \
    "$(sound sounds/strawberry/speaking/cuting.mp3)" "$(sound sounds/strawberry/knife-sound.mp3)" \
    "$(sound sounds/strawberry/knife-sound.mp3)" "$(sound sounds/strawberry/knife-sound.mp3)" \
    "$(sound sounds/strawberry/applying-every-thing.mp3)" \
    "$(sound sounds/strawberry/applying-every-thing.mp3)" \
    "$(sound sounds/cakeMix/speaking/mix-carefully.mp3)" "$(sound sounds/cakeMix/grander.mp3)" \
    "$(sound sounds/strawberry/at-last.mp3)" "$(sound sounds/completionBook.mp3)" \
    "$(sound sounds/congratulation2.mp3)" "$(sound coins/sounds/coins.mp3)" \
    "$(sound sounds/lastPopups/4.mp3)"
  expect_count t.jsonl "$(sound sounds/strawberry/knife-sound.mp3)" 3
  expect_count t.jsonl "$(sound sounds/congratulation2.mp3)" 1
  expect_line out.txt '"totalCoins":30'
  ;;
fruit-topping)
  # The fruit-topping step by touches alone: both fruits cut three times each, the four
  # toppings in turn, the reward once and ten coins more.
  play_step GamePlaySceneBananaPineApple fruit-topping
  chop=$(sound sounds/bananaPineApple/knife-sound.mp3)
  expect_in_order t.jsonl "$(sound sounds/bananaPineApple/speaking/start.mp3)" \
    "$(sound sounds/strawberry/speaking/tray.mp3)" "$(sound sounds/completion.mp3)" \
    "$(sound sounds/strawberry/speaking/apply-banana.mp3)" \
    "$(sound sounds/bananaPineApple/speaking/cut-banana.mp3)" "$chop" "$chop" "$chop" \
    "$(sound sounds/bananaPineApple/speaking/pineapple-cutting.mp3)" \
    "$(sound sounds/bananaPineApple/speaking/apply-pineapple.mp3)" "$chop" "$chop" "$chop" \
    "$(sound sounds/strawberry/speaking/when-pick-strawbery.mp3)" \
    "$(sound sounds/strawberry/speaking/when-pick-strawbery.mp3)" \
    "$(sound sounds/bananaPineApple/speaking/apply-pineapple.mp3)" \
    "$(sound sounds/bananaPineApple/speaking/apply-banana.mp3)" \
    "$(sound sounds/completionBook.mp3)" "$(sound sounds/congratulation2.mp3)" \
    "$(sound coins/sounds/coins.mp3)" "$(sound sounds/lastPopups/4.mp3)"
  expect_count t.jsonl "$chop" 6
  expect_count t.jsonl "$(sound sounds/congratulation2.mp3)" 1
  expect_line out.txt '"totalCoins":30'
  ;;
party)
  # The party room to the saved photo: the room's keys, the box opened, the five bites, the
  # party's photo opened in the photo scene and save tapped twice saving it once.
  play_step GamePlaySceneRoomDeco party
  for key in '"KBg":3' '"KTable":2' '"KBalloon":1' '"KFlag":5'; do expect_line out.txt "$key"; done
  expect_in_order t.jsonl "$(sound sounds/roomDeco/at-last.mp3)" \
    '"kind":"scene","name":"GamePlaySceneEat"' "$(sound sounds/packing/2.mp3)" \
    "$(sound 'sounds/eat/side-orders/speaking/side-orders (1).mp3')" \
    "$(sound 'sounds/eat/side-orders/speaking/side-orders (2).mp3')" \
    "$(sound 'sounds/eat/side-orders/speaking/side-orders (3).mp3')" \
    "$(sound 'sounds/eat/side-orders/speaking/side-orders (1).mp3')" \
    "$(sound 'sounds/eat/side-orders/speaking/side-orders (2).mp3')" \
    "$(sound sounds/eat/side-orders/at-last.mp3)" "$(sound sounds/camera.mp3)" \
    '"kind":"scene","name":"GamePlaySceneSnapShot"' '"calling_method_name\":\"savePhoto'
  saves=$(grep -c 'savePhoto' t.jsonl)
  [ "$saves" -eq 1 ] || fail "$saves savePhoto messages, not one"
  pictures=$(find data/Pictures -name '*.png' 2>/dev/null | wc -l)
  [ "$pictures" -eq 1 ] || fail "$pictures pictures saved, not one"
  # The eating scene's room is the room as dressed: its wall and garland, its table cover.
  expect_alike data/room-done.png 140 40 300 200 data/party-last-frame.png 140 40 300 200
  expect_alike data/room-done.png 470 600 40 30 data/party-last-frame.png 470 600 40 30
  # The photo scene shows the eating scene's last frame: above the score popup, and right of
  # the photo's buttons and above the eating scene's own between its foot and the popup.
  expect_alike data/party-last-frame.png 0 0 640 330 data/photo-shown.png 0 0 640 330
  expect_alike data/party-last-frame.png 170 640 470 200 data/photo-shown.png 170 640 470 200
  cmp -s data/Pictures/GalleryImageName-1.png data/GalleryImageName.png ||
    fail "the saved picture is not the capture"
  [ "$(head -c 8 data/GalleryImageName.png | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
    fail "the capture is no PNG"
  ;;
photo-banner)
  # Under a banner the photo is stretched by the banner's share of the screen: with 120 pixels
  # of 960 the scene is squeezed to 7/8 from the bottom and the photo drawn 9/8 as tall, so the
  # picture's row r shows at row 15 + r * 63/64 and the band hides the rows above 106.7.
  printf 'wait 1\nshot picture.png\nquit\n' >picture.txt
  "$game" --headless --promo-base none --banner-height 0 --scene GamePlaySceneShop \
    --script picture.txt --data-dir shop >shop-out.txt 2>shop-err.txt || fail "shop exit status $?"
  "$game" --headless --banner-height 96 --scene MainMenu --promo-base none \
    --script "$scenarios/banner-report.txt" --data-dir data >out.txt 2>err.txt ||
    fail "banner exit status $?"
  expect_line out.txt '"adData":120'
  cp shop/picture.png data/GalleryImageName.png
  printf 'wait 5.5\nshot photo.png\nquit\n' >photo.txt
  "$game" --headless --banner-height 96 --scene GamePlaySceneSnapShot --promo-base none \
    --script photo.txt --data-dir data >photo-out.txt 2>photo-err.txt ||
    fail "photo exit status $?"
  expect_alike data/photo.png 170 120 470 840 shop/picture.png 170 106.67 470 853.33
  ;;
full-game)
  # The whole game by touches alone, from the launch to the saved photo and home: every scene
  # in turn, each step completed once, ten coins for each of the eight steps that pay, every
  # choice stored as made, one photo saved. The design space is stretched onto any size, so
  # the game plays the same on a quarter of the pixels, which keeps the run short on two cores.
  "$game" --headless --size 320x480 --promo-base none --banner-height 0 \
    --script "$scenarios/full-game.txt" --trace t.jsonl --data-dir data >out.txt 2>err.txt ||
    fail "exit status $?"
  scenes=$(sed -n 's/.*"kind":"scene","name":"\([A-Za-z]*\)".*/\1/p' t.jsonl | tr '\n' ' ')
  [ "$scenes" = "Policy Splash MainMenu GamePlaySceneShop GamePlaySceneSelection \
GamePlaySceneClean GamePlaySceneCakeMix GamePlaySceneMixing GamePlaySceneBake \
GamePlaySceneStrawberry GamePlaySceneBananaPineApple GamePlaySceneCakeDeco \
GamePlayScenePacking GamePlaySceneRoomDeco GamePlaySceneEat GamePlaySceneSnapShot MainMenu " ] ||
    fail "scenes in the order: $scenes"
  # Each step's last sound of its completion; the two fruit steps share theirs.
  completions=("$(sound sounds/lastPopups/0.mp3)" "$(sound sounds/lastPopups/1.mp3)"
    "$(sound sounds/lastPopups/2.mp3)" "$(sound sounds/lastPopups/3.mp3)"
    "$(sound sounds/lastPopups/4.mp3)" "$(sound sounds/lastPopups/4.mp3)"
    "$(sound sounds/cakeDeco/at-last.mp3)" "$(sound sounds/lastPopups/5.mp3)"
    "$(sound sounds/lastPopups/6.mp3)" "$(sound sounds/lastPopups/9.mp3)")
  expect_in_order t.jsonl "${completions[@]}" '"kind":"scene","name":"GamePlaySceneSnapShot"' \
    '"calling_method_name\":\"savePhoto' '"kind":"scene","name":"MainMenu"'
  for completion in "${completions[@]}"; do
    expected=1
    [ "$completion" = "$(sound sounds/lastPopups/4.mp3)" ] && expected=2
    expect_count t.jsonl "$completion" $expected
  done
  expect_count t.jsonl 'savePhoto' 1
  final=$(tail -n 1 out.txt)
  for setting in '"totalCoins":100' '"kCap":3' '"kUpper":2' '"Ktray":4' '"KLowerCakeLayer":5' \
    '"KUpperCakeLayer":2' '"KCandle":6' '"KBg":3' '"KTable":2' '"KBalloon":1' '"KFlag":5'; do
    grep -qF -- "$setting" <<<"$final" || fail "the last settings have no $setting"
  done
  pictures=$(find data/Pictures -name '*.png' 2>/dev/null | wc -l)
  [ "$pictures" -eq 1 ] || fail "$pictures pictures saved, not one"
  cmp -s data/Pictures/GalleryImageName-1.png data/GalleryImageName.png ||
    fail "the saved picture is not the capture"
  ;;
script-folder)
  "$game" --headless --script "$work" --data-dir data >out.txt 2>err.txt
  status=$?
  [ $status -eq 2 ] || fail "exit status $status, not 2"
  expect_line err.txt 'cannot read the script'
  ;;
shot-outside)
  printf 'wait 0.1\nshot ../outside.png\n' >shot.txt
  "$game" --headless --script shot.txt --promo-base none --data-dir data >out.txt 2>err.txt
  status=$?
  [ $status -eq 2 ] || fail "exit status $status, not 2"
  expect_line err.txt 'shot.txt: line 2: shot ../outside.png leaves the writable folder'
  [ -e outside.png ] && fail "a shot was written outside the writable folder"
  ;;
trace-full)
  # A trace that stops being written (a full disk) fails the run and says so.
  "$game" --headless --frames 10 --promo-base none --trace /dev/full --data-dir data \
    >out.txt 2>err.txt
  status=$?
  [ $status -ne 0 ] || fail "exit status 0"
  expect_line err.txt 'the trace /dev/full'
  ;;
*)
  fail "unknown check $check"
  ;;
esac

[ $failures -eq 0 ] || { echo "runner $check: $failures failed (output in $work)"; exit 1; }
echo "runner $check: passed"
