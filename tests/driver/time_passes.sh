#!/bin/sh
# No script may depend on how long its commands take: the splash closes
# itself 12 s after the start, and under the driver it stays while 13 s pass
# between two commands (as on a slow machine).
drive="$1"
got=$( (echo windows; sleep 13; echo "get Quarvel16Liquid @caption"; echo windows) | "$drive" 2>/dev/null | grep '^window')
want="window frmSplashLiquid
window frmSplashLiquid"
if [ "$got" != "$want" ]; then
  printf 'want:\n%s\ngot:\n%s\n' "$want" "$got"
  exit 1
fi
