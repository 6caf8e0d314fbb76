#!/bin/sh
# Numbers are the program's own whatever the desktop's number format: a
# project saved on an English desktop reopens on a German one (decimal
# comma) with every box as it was, and the reverse, and both desktops write
# the same rows into the store.
# Usage: locale_round_trip.sh DRIVER LOCALE_FOLDER (the build's generated locales)
drive="$1"
export LOCPATH="$2"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
unset LANG LANGUAGE LC_NUMERIC

# Each window is saved as a user types its inputs, then every box is read.
cat > "$work/save.in" <<'EOF'
user Ann Lee
units English
open frmDesignPressureLiquid
set frmDesignPressureLiquid Text5(0) Nord
set frmDesignPressureLiquid Text5(1) Köln
set frmDesignPressureLiquid Text5(2) 3/7/2025
set frmDesignPressureLiquid Text1(0) 12.75
set frmDesignPressureLiquid Text1(1) 0.375
set frmDesignPressureLiquid Text1(2) 52,000
set frmDesignPressureLiquid Text1(4) 0.72
click frmDesignPressureLiquid cmdCalculate
click frmDesignPressureLiquid Command1
get frmDesignPressureLiquid Text1(0)
get frmDesignPressureLiquid Text1(1)
get frmDesignPressureLiquid Text1(2)
get frmDesignPressureLiquid Text1(3)
get frmDesignPressureLiquid Text1(4)
get frmDesignPressureLiquid Text1(5)
close frmDesignPressureLiquid
units Metric
open frmWallThicknessLiquid
set frmWallThicknessLiquid Text5(0) Süd
set frmWallThicknessLiquid Text5(1) Lyon
set frmWallThicknessLiquid Text5(2) 3/7/2025
set frmWallThicknessLiquid Text1(0) 323.85
set frmWallThicknessLiquid Text1(1) 1,234.5678
set frmWallThicknessLiquid Text1(2) 360.25
set frmWallThicknessLiquid Text1(5) 0.06
click frmWallThicknessLiquid cmdCalculate
click frmWallThicknessLiquid Command1
get frmWallThicknessLiquid Text1(0)
get frmWallThicknessLiquid Text1(1)
get frmWallThicknessLiquid Text1(2)
get frmWallThicknessLiquid Text1(3)
get frmWallThicknessLiquid Text1(4)
get frmWallThicknessLiquid Text1(5)
get frmWallThicknessLiquid Text1(6)
get frmWallThicknessLiquid Text1(7)
EOF
# Reopened, the same boxes are read again.
{
  echo "units English"
  echo "project Nord"
  grep '^get frmDesignPressureLiquid' "$work/save.in"
  echo "units Metric"
  echo "project Süd"
  grep '^get frmWallThicknessLiquid' "$work/save.in"
} > "$work/reopen.in"

english=en_US.UTF-8
german=de_DE.UTF-8
for l in $english $german; do
  [ -f "$LOCPATH/$l/LC_NUMERIC" ] || { echo "no locale $l in $LOCPATH"; exit 1; }
done

status=0
for pair in "$english $german" "$german $english"; do
  set -- $pair
  app="$work/app-$1"
  mkdir "$app" || exit 1
  LC_ALL=$1 QUARVEL_DRIVE_FOLDER="$app" "$drive" < "$work/save.in" > "$work/saved-$1" 2> "$work/err" || {
    echo "saving under $1 failed:"; cat "$work/saved-$1" "$work/err"; exit 1; }
  LC_ALL=$2 QUARVEL_DRIVE_FOLDER="$app" "$drive" < "$work/reopen.in" > "$work/reopened-$1" 2> "$work/err" || {
    echo "reopening under $2 failed:"; cat "$work/reopened-$1" "$work/err"; exit 1; }
  if grep -v '^window' "$work/saved-$1" | grep -qv ' = '; then
    echo "saving under $1 said more than the boxes:"; cat "$work/saved-$1"; status=1
  fi
  if ! diff -u "$work/saved-$1" "$work/reopened-$1"; then
    echo "saved under $1, reopened under $2: the boxes differ"; status=1
  fi
done

# Both desktops wrote the same rows.
for f in Projects.db MProjects.db; do
  for l in $english $german; do
    sqlite3 "$work/app-$l/$f" .dump > "$work/$f.$l.sql" || exit 1
  done
  if ! diff -u "$work/$f.$english.sql" "$work/$f.$german.sql"; then
    echo "$f differs between the desktops"; status=1
  fi
done
# The rows hold the figures typed, not a desktop's reading of them.
got=$(sqlite3 "$work/app-$german/Projects.db" \
  "SELECT outside_pipe_diameter, pipe_smys_liquid, internal_design_pressure FROM design_pressure_liquid")
[ "$got" = "12.75|52000.0|2202.35" ] || { echo "the German desktop stored $got"; status=1; }
exit $status
