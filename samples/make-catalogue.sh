#!/bin/bash
# Generates the sample catalogue into OUTDIR: real .deb and .rpm files, one
# signed apt repository per release, the rpm header list and repository
# metadata, and the catalogue files and build descriptions that list them.
# Each run signs with a throwaway key made in a temporary GNUPGHOME; only its
# public half is written out (OUTDIR/key.asc and the Debian descriptions).
#
#   samples/make-catalogue.sh OUTDIR
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: make-catalogue.sh OUTDIR" >&2; exit 2; }
src=$(cd "$(dirname "$(readlink -f "$0")")/catalogue" && pwd)
out=$1
mkdir -p "$(dirname "$out")"
out=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")

work=$(mktemp -d /tmp/kw-samples.XXXXXXXX)
trap 'gpgconf --homedir "$work/gnupg" --kill all >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
stage=$work/catalogue
mkdir -p "$stage"
export SOURCE_DATE_EPOCH=1700000000

# The signing key.
export GNUPGHOME=$work/gnupg
mkdir -m 0700 "$GNUPGHOME"
gpg --batch --quiet --pinentry-mode loopback --passphrase '' \
  --quick-gen-key "Korvu demo signing key <demo@example.invalid>" rsa2048 sign never 2>/dev/null
gpg --batch --quiet --armor --export > "$stage/key.asc"
key=$(cat "$stage/key.asc")

releases=(demo-1.0 demo-1.1 demo-1.2)
version_of() { echo "${1#demo-}.0"; }
components=(base lib extras docs broken)

# One <package> element for a file, with its md5, size and build time.
package_element() {  # NAME VERSION RELEASE ARCH PATH FILE BUILDTIME
  local md5 size
  md5=$(md5sum "$5" | cut -d' ' -f1)
  size=$(stat -c %s "$5")
  printf '    <package name="%s" file="%s" version="%s" release="%s" arch="%s" md5="%s" size="%s" buildtime="%s"/>' \
    "$1" "$6" "$2" "$3" "$4" "$md5" "$size" "$7"
}

# --- Debian packages and one signed apt repository per release ---------------
build_deb() {  # NAME VERSION POOLDIR
  local name=$1 version=$2 pool=$3 root=$work/deb/$1_$2
  mkdir -p "$root/DEBIAN" "$root/opt/korvu-demo/${name#korvu-demo-}"
  echo "$name $version" > "$root/opt/korvu-demo/${name#korvu-demo-}/VERSION"
  local depends=""
  [ "$name" = korvu-demo-base ] && depends="Depends: korvu-demo-lib (>= $version)\n"
  [ "$name" = korvu-demo-extras ] && depends="Depends: korvu-demo-base\n"
  sed -e "s/@NAME@/$name/g" -e "s/@VERSION@/$version/g" -e "s/@DEPENDS@/$depends/" "$src/debian/control.in" \
    > "$root/DEBIAN/control"
  if [ "$name" = korvu-demo-broken ]; then
    install -m 0755 "$src/debian/broken.postinst" "$root/DEBIAN/postinst"
  fi
  dpkg-deb --build --root-owner-group -Zgzip "$root" "$pool/${name}_${version}_all.deb" >/dev/null
}

apt_repository() {  # DIR: DIR/pool holds the debs
  local repo=$1 dists=$1/dists/bookworm
  mkdir -p "$dists/main/binary-amd64"
  (cd "$repo" && apt-ftparchive packages pool) > "$dists/main/binary-amd64/Packages"
  gzip -9nk "$dists/main/binary-amd64/Packages"
  apt-ftparchive -o APT::FTPArchive::Release::Origin=Korvu -o APT::FTPArchive::Release::Label=Korvu \
    -o APT::FTPArchive::Release::Suite=bookworm -o APT::FTPArchive::Release::Codename=bookworm \
    -o APT::FTPArchive::Release::Components=main -o APT::FTPArchive::Release::Architectures=amd64 \
    release "$dists" > "$work/Release"
  mv "$work/Release" "$dists/Release"
  gpg --batch --yes --quiet --clearsign -o "$dists/InRelease" "$dists/Release"
  gpg --batch --yes --quiet --armor --detach-sign -o "$dists/Release.gpg" "$dists/Release"
}

gpg_element() {
  printf '  <gpg_public_key><![CDATA[%s]]></gpg_public_key>\n' "$key"
}

# Fills a template: @NAME@ placeholders from the environment of the call.
fill() {  # TEMPLATE OUT VAR=VALUE...
  local template=$1 target=$2
  shift 2
  python3 - "$template" "$target" "$@" <<'PY'
import sys
text = open(sys.argv[1]).read()
for pair in sys.argv[3:]:
    key, _, value = pair.partition("=")
    text = text.replace("@" + key + "@", value)
if "@" in "".join(l for l in text.splitlines() if l.strip().startswith("@")):
    sys.exit("unfilled placeholder in " + sys.argv[2])
open(sys.argv[2], "w").write(text)
PY
}

settings_of() {  # the extras package element with its text setting
  local element=$1
  printf '%s\n' "${element%/>}>"
  printf '      <settings><setting id="demo_greeting" type="string" default-value="Hello from Korvu demo">'
  printf '<name>Greeting</name><description>The greeting the demo shows its visitors</description>'
  printf '</setting></settings>\n'
  printf '    </package>'
}

# After a patch the Debian builds write the patch version they are given.
post_patch='    <action sequence="post-patch" exec-cmd="mkdir -p /var/lib/korvu-demo &amp;&amp; echo $MICROUPDATE_VERSION &gt; /var/lib/korvu-demo/patched-version"/>'

for r in "${releases[@]}"; do
  v=$(version_of "$r")
  pool=$stage/$r/debian/pool
  mkdir -p "$pool" "$stage/$r/checks"
  for c in "${components[@]}"; do build_deb "korvu-demo-$c" "$v" "$pool"; done
  apt_repository "$stage/$r/debian"
  install -m 0755 "$src/checks/pre-install.sh" "$stage/$r/checks/pre-install.sh"
  args=()
  for c in "${components[@]}"; do
    f=korvu-demo-${c}_${v}_all.deb
    e=$(package_element "korvu-demo-$c" "$v" "" all "$pool/$f" "$f" "$SOURCE_DATE_EPOCH")
    [ "$c" = extras ] && args+=("PACKAGE_extras_settings=$(settings_of "$e")") || args+=("PACKAGE_$c=$e")
  done
  upgrade_from=1.0.0
  [ "$r" = demo-1.2 ] && upgrade_from=1.1.0
  fill "$src/build.inf3.in" "$stage/$r/deb12.inf3" RELEASE="$r" SHORT="${r#demo-}" VERSION="$v" \
    UPGRADE_FROM="$upgrade_from" OS_VENDOR=Debian OS_VERSION=12 CHECKS=checks/ POST_PATCH="$post_patch" \
    ROOT_ATTRIBUTES=" os_release_name=\"bookworm\" build_dir=\"debian/pool\" apt_source=\"$r/debian bookworm main\" gpgcheck=\"deb\"" \
    GPG="$(gpg_element)" "${args[@]}"
done

# The add-on: one Debian component in a signed repository of its own under
# addon/.  Its file lies at the top, as the product's does: APT's source line
# puts the directory of that file before the apt_source, while the mirror
# takes the apt_source from the top, so only there do both find the
# repository at addon/debian.
mkdir -p "$stage/addon/debian/pool"
build_deb korvu-demo-addon 1.0.0 "$stage/addon/debian/pool"
apt_repository "$stage/addon/debian"
install -m 0644 "$src/addon.inf3" "$stage/addon.inf3"
f=korvu-demo-addon_1.0.0_all.deb
fill "$src/addon-build.inf3.in" "$stage/addon/deb12.inf3" OS_VENDOR=Debian OS_VERSION=12 GPG="$(gpg_element)" \
  ROOT_ATTRIBUTES=" os_release_name=\"bookworm\" build_dir=\"debian/pool\" apt_source=\"addon/debian bookworm main\" gpgcheck=\"deb\"" \
  PACKAGE_addon="$(package_element korvu-demo-addon 1.0.0 "" all "$stage/addon/debian/pool/$f" "$f" "$SOURCE_DATE_EPOCH")"

# --- RPM packages: one directory per release, like the Debian pools ---------
# Each directory holds only its release's packages, with the header list and
# the repository metadata of those: a release's build must not offer the
# packages of another release (its key package would read as newer than the
# release, and an update would take another release's packages).
mkdir -p "$stage/rpm/checks"
install -m 0755 "$src/checks/pre-install.sh" "$stage/rpm/checks/pre-install.sh"
qf='N:%{NAME}\nE:%{EPOCH}\nV:%{VERSION}\nL:%{RELEASE}\nA:%{ARCH}\nB:%{BUILDTIME}\n'
qf+='[R:%{REQUIRENAME} %{REQUIREFLAGS:depflags} %{REQUIREVERSION}\n]'
qf+='[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\n]'
qf+='[C:%{CONFLICTNAME} %{CONFLICTFLAGS:depflags} %{CONFLICTVERSION}\n]'
qf+='[O:%{OBSOLETENAME} %{OBSOLETEFLAGS:depflags} %{OBSOLETEVERSION}\n]'
# The header list (the package cache text of every rpm, gzip-compressed) and
# the repository metadata of the rpms in DIR.
rpm_lists() {  # DIR
  local dir=$1 p
  for p in "$dir"/*.rpm; do
    echo "F:$(basename "$p")"
    echo "s:$(stat -c %s "$p")"
    echo "M:$(md5sum "$p" | cut -d' ' -f1)"
    rpm -qp --nosignature --qf "$qf" "$p" 2>/dev/null
    printf 'X:\n\n'
  done | gzip -9n > "$dir/headers.gz"
  createrepo_c --quiet "$dir" >/dev/null
}
for r in "${releases[@]}"; do
  v=$(version_of "$r")
  dir=$stage/rpm/$r
  mkdir -p "$dir"
  rpmbuild -bb --quiet --define "_topdir $work/rpmbuild" --define "demo_version $v" \
    --define "_build_id_links none" --define "__brp_strip %{nil}" "$src/rpm/korvu-demo.spec" >/dev/null 2>&1 ||
    { echo "rpmbuild failed" >&2; exit 1; }
  cp "$work"/rpmbuild/RPMS/noarch/*-"$v"-1.noarch.rpm "$dir/"
  rpm_lists "$dir"
done

rpm_packages() {  # RELEASE VERSION: the elements of each component's rpm
  local rpmdir=$stage/rpm/$1 v=$2 c f e
  for c in "${components[@]}"; do
    f=korvu-demo-$c-$v-1.noarch.rpm
    e=$(package_element "korvu-demo-$c" "$v" 1 noarch "$rpmdir/$f" "$f" \
      "$(rpm -qp --nosignature --qf '%{BUILDTIME}' "$rpmdir/$f" 2>/dev/null)")
    [ "$c" = extras ] && echo "PACKAGE_extras_settings=$(settings_of "$e")" || echo "PACKAGE_$c=$e"
  done
}

rpm_build() {  # RELEASE VENDOR VERSION NAME ROOT_ATTRIBUTES
  local r=$1 v
  v=$(version_of "$r")
  local upgrade_from=1.0.0
  [ "$r" = demo-1.2 ] && upgrade_from=1.1.0
  local args=()
  while IFS= read -r -d $'\x1e' line; do args+=("$line"); done < <(rpm_packages "$r" "$v" | python3 -c '
import sys
text = sys.stdin.read()
parts, cur = [], None
for line in text.split("\n"):
    if line.startswith("PACKAGE_"):
        if cur is not None: parts.append(cur)
        cur = line
    elif cur is not None and line:
        cur += "\n" + line
if cur is not None: parts.append(cur)
sys.stdout.write("".join(p + "\x1e" for p in parts))')
  fill "$src/build.inf3.in" "$stage/rpm/$r-$4.inf3" RELEASE="$r" SHORT="${r#demo-}" VERSION="$v" \
    UPGRADE_FROM="$upgrade_from" OS_VENDOR="$2" OS_VERSION="$3" CHECKS=checks/ ROOT_ATTRIBUTES="$5" GPG="" POST_PATCH="" \
    "${args[@]}"
}

for r in "${releases[@]}"; do
  rpm_build "$r" CentOS 7 c7 " build_dir=\"$r\" headers_file=\"headers.gz\""
done
for r in demo-1.0 demo-1.1; do
  rpm_build "$r" CentOS 8 c8 " build_dir=\"$r\" repodata=\"yes\""
  rpm_build "$r" RedHat el4 el4 " build_dir=\"$r\" headers_file=\"headers.gz\""
done

# The add-on's rpm, in a directory of the add-on's own: CentOS 7 reads its
# header list, CentOS 8 its repository metadata.
mkdir -p "$stage/addon/rpm"
rpmbuild -bb --quiet --define "_topdir $work/rpmbuild-addon" --define "_build_id_links none" \
  --define "__brp_strip %{nil}" "$src/rpm/korvu-demo-addon.spec" >/dev/null 2>&1 ||
  { echo "rpmbuild of the add-on failed" >&2; exit 1; }
cp "$work"/rpmbuild-addon/RPMS/noarch/korvu-demo-addon-1.0.0-1.noarch.rpm "$stage/addon/rpm/"
rpm_lists "$stage/addon/rpm"
f=korvu-demo-addon-1.0.0-1.noarch.rpm
e=$(package_element korvu-demo-addon 1.0.0 1 noarch "$stage/addon/rpm/$f" "$f" \
  "$(rpm -qp --nosignature --qf '%{BUILDTIME}' "$stage/addon/rpm/$f" 2>/dev/null)")
fill "$src/addon-build.inf3.in" "$stage/addon/c7.inf3" OS_VENDOR=CentOS OS_VERSION=7 GPG="" \
  ROOT_ATTRIBUTES=" build_dir=\"rpm\" headers_file=\"headers.gz\"" PACKAGE_addon="$e"
fill "$src/addon-build.inf3.in" "$stage/addon/c8.inf3" OS_VENDOR=CentOS OS_VERSION=8 GPG="" \
  ROOT_ATTRIBUTES=" build_dir=\"rpm\" repodata=\"yes\"" PACKAGE_addon="$e"

# --- The patch catalogue of demo-1.0: a command and a file under /opt/korvu-demo/ -----
mkdir -p "$stage/patches/demo-1.0"
echo "korvu-demo-base 1.0.0 patch 1" > "$stage/patches/demo-1.0/VERSION"
cat > "$stage/patches/demo-1.0.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<!-- Patches of Korvu demo 1.0 (generated by make-catalogue.sh). -->
<patches>
  <product id="korvu" version="1.0.0">
    <patch version="1" timestamp="2023-11-14 22:13:20" security="false" forced="false" type="bugfix">
      <package>
        <shell cmd="mkdir -p /var/lib/korvu-demo &amp;&amp; echo patch 1 &gt;&gt; /var/lib/korvu-demo/markers &amp;&amp; date +%F &gt; /var/lib/korvu-demo/patched-on"/>
        <file name="demo-1.0/VERSION" target="/opt/korvu-demo/base/VERSION" md5="$(md5sum "$stage/patches/demo-1.0/VERSION" | cut -d' ' -f1)">
          <permissions><user name="root" read="true" write="true"/><others read="true" write="false"/></permissions>
        </file>
      </package>
    </patch>
  </product>
</patches>
EOF

install -m 0644 "$src/products.inf3" "$src/korvu.inf3" "$stage/"
for f in $(find "$stage" -name '*.inf3'); do xmllint --noout "$f"; done

rm -rf "$out.new"
mv "$stage" "$out.new"
rm -rf "$out"
mv "$out.new" "$out"
