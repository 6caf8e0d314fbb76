#!/bin/sh
# A Projects.db of an earlier build that lacks a window's table, in a folder
# that may not be written or as a file that may not be written: the program
# starts, lists and reopens the saved projects, and leaves the file byte for
# byte; the window whose table is missing says on Save why it cannot save,
# and another window's Save that the folder or file is read-only.
#
# Permission bits do not stop root, so the folder (or the file alone) is
# made read-only by mounting it read-only in a mount namespace of its own
# (unshare), as read_only_folder.sh does; where that is not allowed, the
# test is skipped.
drive="$1"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
app="$work/app"
mkdir "$app" || exit 1

# A project saved by the earlier build, and the table of a newer window gone.
printf '%s\n' 'close frmSplashLiquid' 'open frmDesignPressureLiquid' \
  'set frmDesignPressureLiquid Text5(0) Line 1' 'set frmDesignPressureLiquid Text5(1) Midland' \
  'set frmDesignPressureLiquid Text1(0) 12.75' 'set frmDesignPressureLiquid Text1(1) 0.375' \
  'set frmDesignPressureLiquid Text1(2) 52,000' 'pick frmDesignPressureLiquid cboDesignFactor #1' \
  'set frmDesignPressureLiquid Text1(4) 0.65' 'click frmDesignPressureLiquid cmdCalculate' \
  'click frmDesignPressureLiquid Command1' |
  QUARVEL_DRIVE_FOLDER="$app" "$drive" >"$work/saved" 2>/dev/null || { cat "$work/saved"; exit 1; }
[ ! -s "$work/saved" ] || { cat "$work/saved"; exit 1; }
sqlite3 "$app/Projects.db" "DROP TABLE wave_speed" || exit 1
cp "$app/Projects.db" "$work/before.db" || exit 1

# The script: the list, the project reopened, a Save in the window without
# its table and one in a window with its table.
script='close frmSplashLiquid
open frmOpenProject
items frmOpenProject List1
close frmOpenProject
project Line 1
get frmDesignPressureLiquid Text5(1)
get frmDesignPressureLiquid Text1(5)
open frmWaveSpeed
set frmWaveSpeed Text5(0) Line 9
set frmWaveSpeed Text5(1) Odessa
pick frmWaveSpeed cboProducts #0
set frmWaveSpeed Text1(2) 0.85
set frmWaveSpeed Text1(0) 12.75
set frmWaveSpeed Text1(1) 0.25
set frmWaveSpeed Text1(3) 60
set frmWaveSpeed Text1(4) 1000
click frmWaveSpeed cmdCalculate
click frmWaveSpeed Command1
answer Yes
click frmDesignPressureLiquid Command1'

# run WHAT: the script with WHAT ("$1" = the folder, or the file) mounted
# read-only.
run() {
  target="$1"
  readonly_mount='mount --bind "$1" "$1" && mount -o remount,ro,bind "$1"'
  if ! unshare -rm sh -c "$readonly_mount"' && ! touch "$1/probe" 2>/dev/null' sh "$app" 2>/dev/null; then
    rm -f "$app/probe"
    echo "a read-only mount is not available here: skipped"
    exit 77
  fi
  echo "$script" |
    unshare -rm sh -c "$readonly_mount"' && QUARVEL_DRIVE_FOLDER="$2" exec "$3"' sh "$target" "$app" "$drive" 2>/dev/null
}

expect() {
  what="$1"
  got="$2"
  readonly_words="$3"
  want="frmOpenProject.List1[0] = Line 1
frmDesignPressureLiquid.Text5(1) = Midland
frmDesignPressureLiquid.Text1(5) = 1,988.24
message Rezizuzi Quarvel | The project could not be saved: Projects.db lacks the table wave_speed of this version of the program, which cannot be added because $readonly_words
message Rezizuzi Quarvel | Project with same name already exists in the database. Would you like to save changes? 
message Rezizuzi Quarvel | The project could not be saved: Projects.db cannot be written because $readonly_words"
  if [ "$got" != "$want" ]; then
    printf '%s, want:\n%s\ngot:\n%s\n' "$what" "$want" "$got"
    exit 1
  fi
  cmp -s "$app/Projects.db" "$work/before.db" || { echo "$what: Projects.db changed"; exit 1; }
  [ ! -e "$app/Projects.db-journal" ] || { echo "$what: a journal was left"; exit 1; }
}

expect "read-only folder" "$(run "$app")" \
  "the folder <app> is read-only; make the folder writable and try again"
expect "read-only file" "$(run "$app/Projects.db")" \
  "the file Projects.db is read-only; make the file writable and try again"
exit 0
