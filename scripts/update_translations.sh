#!/usr/bin/env bash
# Brings the translation files up to the texts the sources mark: a new text
# comes in unfinished, a text gone stays as obsolete until -no-obsolete is
# given. update_translations.sh [lupdate options] [TS_FILE...]; without files
# it updates translations/parlino_*.ts. LUPDATE names another lupdate.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
options=()
files=()
for a in "$@"; do
  case "$a" in
    -*) options+=("$a") ;;
    *) files+=("$(realpath "$a")") ;;
  esac
done
cd "$root"
[ ${#files[@]} -gt 0 ] || files=("$root"/translations/parlino_*.ts)
# The plain layer marks its texts with PARLINO_TR_NOOP, lupdate's QT_TRANSLATE_NOOP.
exec "$lupdate" -silent -locations none -extensions cpp,h \
  -tr-function-alias QT_TRANSLATE_NOOP+=PARLINO_TR_NOOP -I "$root" "${options[@]}" \
  app ui settings phonebook about gates common platform net cli journal \
  -ts "${files[@]}"
