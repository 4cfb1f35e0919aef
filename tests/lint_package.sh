#!/usr/bin/env bash
# Looks at the Debian package that check_package.sh built into WORK with the distribution's own
# checkers: TOOL lintian runs lintian on the .deb (no error or warning passes; overrides are
# explained in data/lintian-overrides), TOOL appstream validates the AppStream metadata of the
# unpacked package, with its desktop file and icon, offline.
# Exit status 77 (skipped), with the reason, where the checker or the package is missing.
set -uo pipefail
tool="$1"
work="$2"

skip() {
  echo "SKIPPED: $*"
  exit 77
}

deb=$(ls "$work"/tolvane_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] && [ -d "$work/root" ] || skip "no package was built in $work (see the package.deb test)"

case "$tool" in
  lintian)
    command -v lintian >/dev/null || skip "lintian is not installed, so the package is not linted (scripts/setup installs it)"
    lintian --fail-on error,warning --tag-display-limit 0 --info "$deb"
    status=$?
    ;;
  appstream)
    command -v appstreamcli >/dev/null ||
      skip "appstreamcli is not installed, so the AppStream metadata is not validated (scripts/setup installs it)"
    appstreamcli validate-tree --no-net --pedantic "$work/root"
    status=$?
    ;;
  *)
    echo "lint_package.sh: unknown tool $tool (lintian, appstream)" >&2
    exit 2
    ;;
esac
[ "$status" -eq 0 ] || echo "FAILED: $tool found faults in $deb" >&2
exit "$status"
