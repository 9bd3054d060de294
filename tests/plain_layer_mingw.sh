#!/usr/bin/env bash
# Shows that the plain layer needs nothing of the system beyond the C++
# standard library: each of its files compiles for Windows with MinGW-w64.
# plain_layer_mingw.sh COMPILER SOURCE_DIR FILE...
set -uo pipefail
compiler=$1
root=$2
shift 2

# The files left out, each with its reason. They include a third-party
# library's header, which the cross compiler does not have.
declare -A exempt=(
  [gates/logic/phone_access.cpp]="nlohmann-json"
  [gates/logic/phone_delivery.cpp]="nlohmann-json"
  [gates/logic/phone_gate.cpp]="nlohmann-json"
  [gates/logic/provider_answer.cpp]="nlohmann-json"
  [gates/logic/provider_catalogue.cpp]="nlohmann-json"
  [gates/logic/provider_delivery.cpp]="nlohmann-json"
  [gates/logic/provider_description.cpp]="nlohmann-json"
  [gates/logic/provider_gate.cpp]="nlohmann-json"
  [gates/logic/provider_link.cpp]="nlohmann-json"
  [gates/logic/provider_request.cpp]="nlohmann-json"
  [phonebook/logic/groups_file.cpp]="nlohmann-json"
  [journal/logic/journal.cpp]="SQLite"
  [platform/logic/password_protection.cpp]="libsodium"
)

if ! command -v "$compiler" >/dev/null; then
  echo "$compiler is missing: scripts/setup.sh installs it"
  exit 1
fi
status=0
for name in "${!exempt[@]}"; do
  if [ ! -e "$root/$name" ]; then
    echo "exempt but gone: $name (take it off the list)"
    status=1
  fi
done
cd "$root"
checked=0
for file in "$@"; do
  name=${file#"$root"/}
  [ -n "${exempt[$name]+set}" ] && continue
  if ! "$compiler" -std=c++20 -fsyntax-only -I"$root" "$file"; then
    echo "does not compile with MinGW-w64: $name"
    status=1
  fi
  checked=$((checked + 1))
done
echo "$checked plain-logic files checked, ${#exempt[@]} left out"
exit $status
