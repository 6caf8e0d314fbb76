#!/bin/sh
# A program that ended in the middle of a change to Projects.db leaves the
# journal that undoes the change beside the file.  In a read-only program
# folder the change cannot be undone: the start says that the folder is
# read-only, not that the program must be reinstalled.  Once the folder may
# be written again, the start undoes the change and the program comes up
# with the store as it was before it.
#
# Permission bits do not stop root, so under root the folder is made
# read-only by mounting it read-only in a mount namespace of its own
# (unshare); where that is not allowed, the test is skipped.
drive="$1"
work=$(mktemp -d) || exit 1
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
app="$work/app"
mkdir "$app" "$work/side" || exit 1

# An empty script fills the folder from the build and starts nothing.
QUARVEL_DRIVE_FOLDER="$app" "$drive" </dev/null >/dev/null 2>&1 || { echo "the driver could not fill $app"; exit 1; }
sqlite3 "$app/Projects.db" "UPDATE user_info SET first_name = 'Ann'" || exit 1
# The file and its journal as they stand in the middle of a change (a cache
# of one page writes the change before the commit), put in place of the file.
sqlite3 "$app/Projects.db" <<SQL || exit 1
PRAGMA cache_size = 1;
BEGIN;
UPDATE user_info SET first_name = 'Interrupted';
CREATE TABLE interrupted_change (x);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)
  INSERT INTO interrupted_change SELECT randomblob(3000) FROM n;
.system cp $app/Projects.db $app/Projects.db-journal $work/side/
ROLLBACK;
SQL
cp "$work/side/Projects.db" "$work/side/Projects.db-journal" "$app/" || exit 1

if [ "$(id -u)" -ne 0 ]; then
  chmod a-w "$app"
  got=$(echo windows | QUARVEL_DRIVE_FOLDER="$app" "$drive" 2>/dev/null)
  chmod u+w "$app"
else
  readonly_mount='mount --bind "$1" "$1" && mount -o remount,ro,bind "$1"'
  if ! unshare -rm sh -c "$readonly_mount"' && ! touch "$1/probe" 2>/dev/null' sh "$app" 2>/dev/null; then
    rm -f "$app/probe"
    echo "a read-only mount is not available here: skipped"
    exit 77
  fi
  got=$(echo windows |
        unshare -rm sh -c "$readonly_mount"' && QUARVEL_DRIVE_FOLDER="$1" exec "$2"' sh "$app" "$drive" 2>/dev/null)
fi
want="message Rezizuzi Quarvel | Projects.db holds a change that was interrupted and cannot be undone because the folder <app> is read-only; make the folder writable and try again
ended"
if [ "$got" != "$want" ]; then
  printf 'read-only folder, want:\n%s\ngot:\n%s\n' "$want" "$got"
  exit 1
fi
[ -e "$app/Projects.db-journal" ] || { echo "the journal went although the folder was read-only"; exit 1; }

got=$(printf 'close frmSplashLiquid\ntool ID_UserInformation\nget frmUserInfo Text1(0)\n' |
      QUARVEL_DRIVE_FOLDER="$app" "$drive" 2>/dev/null)
want="frmUserInfo.Text1(0) = Ann"
if [ "$got" != "$want" ]; then
  printf 'writable folder, want:\n%s\ngot:\n%s\n' "$want" "$got"
  exit 1
fi
[ ! -e "$app/Projects.db-journal" ] || { echo "the interrupted change was not undone"; exit 1; }
exit 0
