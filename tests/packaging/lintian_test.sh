#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package built from the build tree with cpack into a temporary folder and judged by
# lintian: no error, and no warning about the manual page, the changelog, the compressed files
# or the completion. The package carries the manual page, the bash completion and the
# changelog, both of the project's version and release date, and the completion completes.
#
#   lintian_test.sh BUILD_DIR VERSION RELEASE_DATE
set -euo pipefail

BUILD=${1:?usage: lintian_test.sh BUILD_DIR VERSION RELEASE_DATE}
VERSION=${2:?usage: lintian_test.sh BUILD_DIR VERSION RELEASE_DATE}
RELEASE_DATE=${3:?usage: lintian_test.sh BUILD_DIR VERSION RELEASE_DATE}
readonly SKIP=77
readonly MAN=usr/share/man/man1/horalix.1.gz
readonly COMPLETION=usr/share/bash-completion/completions/horalix
readonly CHANGELOG=usr/share/doc/horalix/changelog.gz
# The warnings that concern what this test looks after; any other warning is reported only.
readonly OUR_WARNINGS='manual|manpage|man-page|groff|whatis|changelog|gzip|completion'

command -v lintian >/dev/null || { echo "SKIP: lintian is missing"; exit "$SKIP"; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# lintian and bash read nothing of the user's: a fresh home, no configuration.
mkdir "$WORK/home"
export HOME=$WORK/home LC_ALL=C.UTF-8
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_CONFIG_DIRS XDG_RUNTIME_DIR

# --- the package ---------------------------------------------------------------------------
mkdir "$WORK/pkg"
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/pkg" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log" >&2; fail "cpack could not build the package"; }
DEB=$WORK/pkg/horalix_${VERSION}_$(dpkg --print-architecture).deb
[[ -f $DEB ]] || fail "no $(basename "$DEB") among: $(cd "$WORK/pkg" && echo *.deb)"

# --- what lintian says ---------------------------------------------------------------------
lintian --no-cfg --fail-on none --tag-display-limit 0 "$DEB" >"$WORK/lintian.log" 2>&1 ||
  { cat "$WORK/lintian.log" >&2; fail "lintian did not run"; }
cat "$WORK/lintian.log"
ERRORS=$(grep '^E: ' "$WORK/lintian.log" || true)
OURS=$(grep -E "^W: [^ ]+: [^ ]*($OUR_WARNINGS)" "$WORK/lintian.log" || true)
[[ -z $ERRORS ]] || fail "lintian reports errors:"$'\n'"$ERRORS"
[[ -z $OURS ]] || fail "lintian warns about the documentation:"$'\n'"$OURS"
echo "ok: lintian reports no error and no warning about the documentation"

# --- what it holds -------------------------------------------------------------------------
STAGED=$WORK/staged
dpkg-deb --extract "$DEB" "$STAGED"
for path in "$MAN" "$COMPLETION" "$CHANGELOG"; do
  [[ -f $STAGED/$path ]] || fail "the package holds no /$path"
done

# The manual page's header and the changelog's latest entry name this release.
TH=$(zcat "$STAGED/$MAN" | grep -m1 '^\.TH ')
[[ $TH == ".TH HORALIX 1 $RELEASE_DATE \"Horalix $VERSION\""* ]] ||
  fail "the manual page's header '$TH' is not of Horalix $VERSION of $RELEASE_DATE"
HEAD=$(zcat "$STAGED/$CHANGELOG" | head -n1)
[[ $HEAD == "horalix ($VERSION) "* ]] ||
  fail "the changelog's latest entry '$HEAD' is not of version $VERSION"
TRAILER=$(zcat "$STAGED/$CHANGELOG" | grep -m1 '^ -- ')
ENTRY_DATE=$(date -u -d "${TRAILER#*>  }" +%F) || fail "the changelog's date in '$TRAILER'"
[[ $ENTRY_DATE == "$RELEASE_DATE" ]] ||
  fail "the changelog's latest entry is of $ENTRY_DATE, the release of $RELEASE_DATE"
echo "ok: the package holds /$MAN, /$COMPLETION and /$CHANGELOG of $VERSION ($RELEASE_DATE)"

# --- the completion ------------------------------------------------------------------------
# Completes the words after "horalix" as bash does at a Tab after the last one.
complete_words() {
  bash --norc --noprofile -c '
    source "$1"
    shift
    COMP_WORDS=(horalix "$@")
    COMP_CWORD=$#
    _horalix
    echo "${COMPREPLY[*]}"' _ "$STAGED/$COMPLETION" "$@"
}
while IFS='|' read -r words expected; do
  read -ra argv <<<"$words"
  [[ $words == *' ' ]] && argv+=("")
  got=$(complete_words "${argv[@]}") || fail "the completion fails for 'horalix $words'"
  [[ $got == "$expected" ]] ||
    fail "'horalix $words' completes to '$got', not '$expected'"
done <<'EOF'
--sto|--stopwatch --stop
--status --w|--watch
--w|
--alarm |
5 |
--re|--resume
EOF
echo "ok: the completion offers the options, and nothing for a time or a duration"
