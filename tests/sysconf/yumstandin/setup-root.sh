#!/bin/sh
# Run inside the throwaway root: an empty rpm database, dnf as "yum", the
# yum stand-in's Python package and output module, python as python3.
set -e
here=$(dirname "$(readlink -f "$0")")
mount -t tmpfs none /root/.rpmdb
rpm --initdb
ln -sf /usr/bin/dnf /usr/bin/yum
ln -sf python3 /usr/bin/python
cp -r "$here/yum" /usr/lib/python3/dist-packages/yum
mkdir -p /usr/share/yum-cli /etc/yum.repos.d /etc/dnf/vars
cp "$here/yum-cli/output.py" /usr/share/yum-cli/output.py
echo 8 > /etc/dnf/vars/releasever
