#!/usr/bin/env bash
# Lays out the fuzz targets' seed corpora under DIR from the generated asset tree (charts, mod
# files, atlases, sounds), with a few records written here for the kinds the tree has none of.
set -euo pipefail
out=${1:?usage: scripts/fuzz-seeds.sh DIR}
cd "$(dirname "$0")/.."
[ -f assets/.generated ] || { echo "the generated asset tree is missing" >&2; exit 1; }
for t in json chart replay save sparrow_atlas packer_atlas mod_overlay ogg_setup lua_script; do mkdir -p "$out/$t"; done

n=0
seed() { n=$((n + 1)); cp "$1" "$out/$2/seed-$n${3:-}"; }
charts=$(find assets -path '*/data/*' -name '*.json' | sort | head -40)
for f in $charts; do seed "$f" chart; seed "$f" json; done
for f in $(find manifest mods -name '*.json' | sort | head -20); do seed "$f" json; done
for f in $(find assets -name '*.xml' | sort | head -12); do seed "$f" sparrow_atlas; done
for f in $(grep -rl --include='*.txt' ' = ' assets | sort | head -8); do seed "$f" packer_atlas; done
for f in $(find assets/sounds -name '*.ogg' -size -12k | sort | head -12); do seed "$f" ogg_setup; done

printf '%s' '{"timestamp":"2026-01-01 12:00:00","noteSpeed":2.5,"replayGameVer":"1.0","songNotes":[1200.5,1500,1875.25],"isDownscroll":false,"songDiff":2,"songName":"bopeebo"}' > "$out/replay/record"
printf '%s' '{"songNotes":[],"songName":"tutorial","songDiff":1,"noteSpeed":1.5,"isDownscroll":true}' > "$out/replay/short"
printf '%s' '{"offset":-20,"downscroll":true,"fpsCap":144.0,"scrollSpeed":2.3,"songScores":{"bopeebo-hard":123400,"tutorial":0},"songRating":{"bopeebo-hard":0.987},"weekUnlocked":[true,true,false],"volume":0.7,"mute":false}' > "$out/save/options"
printf '%s' '{}' > "$out/save/empty"

# Mod patches: the kind byte (0 text, 1 JSON, 2 CSV, 3 TSV, 4 XML; +128 to merge), the game
# text, a NUL, the patch, and optionally a NUL and the folder's description.
patch() { { printf "\\$(printf '%03o' "$1")"; cat "$2"; printf '\0'; cat "$3"; } > "$out/mod_overlay/$4"; }
intro=mods/introMod/_append/assets/data/introText.txt
[ -f "$intro" ] && patch 0 assets/data/introText.txt "$intro" append-text
[ -f "$intro" ] && patch 128 assets/data/introText.txt "$intro" merge-text
first=$(echo "$charts" | head -1)
patch 129 "$first" "$first" merge-json
patch 1 "$first" "$first" append-json
xml=$(find assets -name '*.xml' | sort | head -1)
patch 132 "$xml" "$xml" merge-xml
patch 4 "$xml" "$xml" append-xml
printf '\002a,1\nb,2\n\0b,3\nc,4\n' > "$out/mod_overlay/append-csv"
printf '\203a\t1\nb\t2\n\0b\t3\nc\t4\n\0{"title":"t","description":"d","version":"1.0.0"}' > "$out/mod_overlay/merge-tsv"

# Song scripts: one that uses the events and the game's functions, and the hostile kinds the
# sandbox bounds (a compiled chunk through a reader, a metatable on the globals, endless loops,
# a backtracking pattern, an allocation loop).
script() { printf '%s\n' "$2" > "$out/lua_script/$1"; }
script events 'log = {}
function start(song) log[#log + 1] = song; makeSprite("missing", "s", false) end
function update(dt) t = (t or 0) + dt; setActorX(defaultStrum0X + math.sin(t) * 20, 0); setCamZoom(1 + t / 100) end
function beatHit(b) tweenCameraZoom(1.05, 0.1, "zoomed"); tweenPos("boyfriend", 700, 400, 0.2, "moved") end
function stepHit(s) if s % 4 == 0 then setActorAlpha(0.5, 4) end end
function keyPressed(k) log[#log + 1] = k end
function playerOneSing(l, p) setActorAngle(l * 10, 5) end
function zoomed(c) setHudZoom(1) end
function moved(a) cameraAngle = 5; showOnlyStrums = true end'
script patterns 'function update()
  local s = ("key = value, other = 12; "):rep(4)
  for k, v in s:gmatch("(%w+)%s*=%s*(%w+)") do last = k .. v end
  out = s:gsub("%d+", function(d) return d * 2 end):gsub("%b()", ""):gsub("%f[%a]%a+", {key = "K"})
  found = {s:find("()=()", 3)}; m = s:match("^%s*(.-)%s*$")
end'
script reader-bytecode 'local given = false
f, e = loadstring(function() if given then return nil end given = true return "\27LJ\2\10\0\0" end)
g = loadstring("\27LJ\2")'
script globals-metatable 'function update() rawset(_G, "n", (rawget(_G, "n") or 0) + 1) end
setmetatable(_G, {__index = function() error("x") end, __newindex = function() error("x") end})'
script loop-top-level 'while true do end'
script loop-update 'function update() while true do pcall(function() while true do end end) end end'
script pattern 'function update() found = string.find(("a"):rep(40), ("a*"):rep(40) .. "b") end'
script allocation 'big = {}
function update() for i = 1, 200 do big[#big + 1] = string.rep("x", 1048576) .. i end end'
