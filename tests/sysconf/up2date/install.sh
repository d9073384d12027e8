#!/bin/sh
# Installs the up2date stand-in below ROOT ("/" inside the throwaway root):
#   install.sh ROOT networkconfig|configfile [registered]
# up2date-nox, the configuration module under /usr/share/rhn/ in the named
# layout, /etc/sysconfig/rhn/up2date, "systemid" when registered, and
# /usr/bin/python as python3 when there is none.
set -eu
root=${1%/}
layout=$2
here=$(cd "$(dirname "$0")" && pwd)
case "$layout" in networkconfig|configfile) ;; *) echo "install.sh: bad layout $layout" >&2; exit 2 ;; esac
mkdir -p "$root/usr/bin" "$root/usr/share/rhn/up2date_client" "$root/etc/sysconfig/rhn" "$root/var/lib/up2date-standin"
install -m 0755 "$here/up2date-nox" "$root/usr/bin/up2date-nox"
m=$root/usr/share/rhn/up2date_client
install -m 0644 "$here/rhn/up2date_client/__init__.py" "$here/rhn/up2date_client/configfile.py" "$m/"
install -m 0644 "$here/rhn/up2date_client/config_$layout.py" "$m/config.py"
install -m 0600 "$here/up2date.conf" "$root/etc/sysconfig/rhn/up2date"
if [ "${3:-}" = registered ]; then install -m 0600 "$here/systemid" "$root/etc/sysconfig/rhn/systemid"; fi
[ -e "$root/usr/bin/python" ] || ln -s python3 "$root/usr/bin/python"
