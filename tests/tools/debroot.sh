#!/bin/bash
# A throwaway Debian root: runs a command as root in a copy-on-write overlay of
# this machine's own root file system, in private mount, PID, network, IPC and
# UTS namespaces.  Every write lands in a tmpfs that disappears with the
# namespace, so dpkg, apt, rpm and dnf may install there without touching the
# host's packages, /etc or /var.
#
#   debroot.sh run [--bind SRC:DST]... -- CMD [ARGS]
#
# The root has the host's apt lists but no network (only lo).  The checkout
# holding this script is seen at its own path (read-only when it is not on the
# root file system or lies under /tmp); --bind mounts SRC at DST read-write.  Exits with CMD's
# status.  Runs may go in parallel.
set -u

usage() {
  echo "usage: debroot.sh run [--bind SRC:DST]... -- CMD [ARGS]" >&2
  exit 2
}

[ "${1:-}" = run ] || usage
shift
binds=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  case "$1" in
    --bind)
      [ $# -ge 2 ] || usage
      case "$2" in *:/*) ;; *) usage ;; esac
      binds+=("$2")
      shift 2
      ;;
    --bind=*)
      binds+=("${1#--bind=}")
      shift
      ;;
    *) usage ;;
  esac
done
[ "${1:-}" = -- ] || usage
shift
[ $# -gt 0 ] || usage

if [ "$(id -u)" != 0 ]; then
  echo "debroot.sh: must run as root" >&2
  exit 1
fi

checkout=$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)
dir=$(mktemp -d /tmp/debroot.XXXXXXXX) || exit 1
trap 'rmdir "$dir" 2>/dev/null' EXIT

# Everything below runs inside the namespaces; when its first process ends,
# the kernel ends the others and drops every mount made there.
inner='
set -eu
dir=$1 checkout=$2 nbinds=$3
shift 3
root=$dir/root
mount --make-rprivate /
mount -t tmpfs -o mode=0755 debroot "$dir"
mkdir "$dir/upper" "$dir/work" "$root"
mount -t overlay debroot -o lowerdir=/,upperdir="$dir/upper",workdir="$dir/work" "$root"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=0755 tmpfs "$root/run"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
# The checkout is part of the overlay when it lives on the root file system
# outside /tmp (which the root gets afresh); from anywhere else it is shown
# read-only.
if [ "$(stat -c %d "$checkout")" != "$(stat -c %d /)" ] || [ "${checkout#/tmp/}" != "$checkout" ]; then
  mkdir -p "$root$checkout"
  mount --rbind "$checkout" "$root$checkout"
  mount -o remount,bind,ro "$root$checkout"
fi
while [ "$nbinds" -gt 0 ]; do
  src=${1%%:/*} dst=/${1#*:/}
  if [ -d "$src" ]; then mkdir -p "$root$dst"; else mkdir -p "$(dirname "$root$dst")"; touch "$root$dst"; fi
  mount --rbind "$src" "$root$dst"
  nbinds=$((nbinds - 1))
  shift
done
shift
ip link set lo up
cd /
exec chroot "$root" /usr/bin/env HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
'
unshare --mount --pid --net --ipc --uts --fork --kill-child -- /bin/bash -c "$inner" debroot \
  "$dir" "$checkout" "${#binds[@]}" "${binds[@]}" -- "$@"
