#!/bin/sh
# Windows are laid out alike whatever the desktop's language: the scripts
# that print where windows and their buttons stand print the same places
# under a Spanish and a Polish desktop as under the C locale they were
# written for.
# Usage: layout_in_other_languages.sh DRIVER LOCALE_FOLDER SCRIPT_FOLDER
drive="$1"
export LOCPATH="$2"
scripts="$3"
here=$(dirname "$0")
unset LANG LANGUAGE LC_CTYPE LC_NUMERIC
status=0
for l in es_ES.UTF-8 pl_PL.UTF-8; do
  [ -f "$LOCPATH/$l/LC_CTYPE" ] || { echo "no locale $l in $LOCPATH"; exit 1; }
  for script in $(grep -l '^place ' -r "$scripts" | sort); do
    LC_ALL=$l sh "$here/check_script.sh" "$drive" "$script" || { echo "under $l: $script"; status=1; }
  done
done
exit $status
