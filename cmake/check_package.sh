#!/bin/sh
# The Debian package as a user gets it: built by CPack from this build tree into a folder of
# its own, its control fields and file list read back, and the driver of an extracted copy run,
# which has to find the programs it starts in libexec/vantiro.
# Usage: check_package.sh CPACK BUILD_DIR VERSION PROGRAM...
set -eu
cpack=$1 build=$2 version=$3
shift 3
work=$(mktemp -d "${TMPDIR:-/tmp}/vantiro-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "package: $*" >&2
  exit 1
}

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = vantiro ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "The VANTIRO developers" ] || fail "maintainer"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libhpdf; do
  case "$depends" in *"$lib"*) ;; *) fail "Depends lacks $lib: $depends" ;; esac
done

dpkg-deb -c "$deb" | awk '{ print $6 }' >"$work/files"
expect() {
  grep -qx "./$1" "$work/files" || { cat "$work/files" >&2; fail "no $1 in the package"; }
}
expect usr/bin/vantiro
for program in "$@"; do expect "usr/libexec/vantiro/$program"; done
expect usr/share/man/man1/vantiro.1.gz
for doc in README.md automation.md files.md; do expect "usr/share/doc/vantiro/$doc"; done
# Only the driver goes on the PATH.
[ "$(grep -c '^\./usr/bin/.' "$work/files")" = 1 ] || fail "more than vantiro in usr/bin"

dpkg-deb -x "$deb" "$work/root"
[ "$("$work/root/usr/bin/vantiro" --version)" = "vantiro $version" ] || fail "vantiro --version"
# The distributor form through the menu: three pages, no printed copy, then leave.
printf '7\rxxxN8\r' >"$work/keys"
VANTIRO_KEYS="$work/keys" VANTIRO_PAUSE_US=0 VANTIRO_SCREEN_LOG="$work/screens" \
  "$work/root/usr/bin/vantiro" "$work/installation" </dev/null >/dev/null ||
  fail "the extracted vantiro ended with status $?"
grep -q "Do you want a printed copy of this form" "$work/screens" ||
  fail "the extracted vantiro did not start dealform"
echo "package: $(basename "$deb") installs and runs"
