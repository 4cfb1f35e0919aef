#!/usr/bin/env bash
# Runs the layer check on a tree made for it: passes when the check fails and says every line of
# the tree's file `expected`.
set -uo pipefail
check="$1"
tree="$2"
if out="$(bash "$check" "$tree")"; then
  echo "the layer check passed $tree"
  exit 1
fi
echo "$out"
status=0
while IFS= read -r line; do
  if [[ $out != *"$line"* ]]; then
    echo "not said: $line"
    status=1
  fi
done <"$tree/expected"
exit "$status"
