#!/bin/bash
# The terminal driver of the wizard's tests: one detached tmux server per
# session name (its own socket), a 200x60 pane that stays when its command ends.
#   kw-tmux.sh start NAME -- CMD...     start CMD in the pane
#   kw-tmux.sh wait NAME TEXT [SECONDS] wait until TEXT is on the screen (20 s);
#                                       on time-out print the screen and fail
#   kw-tmux.sh keys NAME KEY...         send-keys
#   kw-tmux.sh status NAME [SECONDS]    wait for the command to end; print its exit status
#                                       (128 + N when signal N ended it)
#   kw-tmux.sh screen NAME FILE         save the whole history to FILE
#   kw-tmux.sh stop NAME                end the session and its server
set -u

die() { echo "kw-tmux.sh: $*" >&2; exit 2; }
[ $# -ge 2 ] || die "usage: start|wait|keys|status|screen|stop NAME ..."
cmd=$1
name=$2
shift 2
socket="kw-tmux-$name"
t() { tmux -L "$socket" "$@"; }
capture() { t capture-pane -p -J -S - -t "$name"; }
statusfile="${TMPDIR:-/tmp}/kw-tmux-$name.status"

case "$cmd" in
  start)
    [ "${1:-}" = "--" ] || die "start NAME -- CMD..."
    shift
    [ $# -ge 1 ] || die "start NAME -- CMD..."
    conf=$(mktemp /tmp/kw-tmux.XXXXXX.conf) || exit 1
    # Set before the pane exists, so that even a command that ends at once
    # leaves its screen and status behind.
    printf 'set -g remain-on-exit on\nset -g history-limit 10000\nset -g status off\n' >"$conf"
    rm -f "$statusfile" "$statusfile.tmp"
    # The command's status goes to a file of its own: tmux 3.3a sometimes
    # leaves a dead pane's command unreaped, without a status.  The shell
    # outlives a Ctrl+C meant for the command (which gets the default action
    # back: a caught signal is reset by exec).
    t -f "$conf" new-session -d -s "$name" -x 200 -y 60 -- /bin/sh -c \
      'trap : INT; "$@"; s=$?; echo $s >"$0.tmp" && mv "$0.tmp" "$0"' "$statusfile" "$@"
    rc=$?
    rm -f "$conf"
    exit $rc
    ;;
  wait)
    [ $# -ge 1 ] || die "wait NAME TEXT [SECONDS]"
    text=$1
    limit=${2:-20}
    deadline=$(( $(date +%s%N) + limit * 1000000000 ))
    while :; do
      if capture 2>/dev/null | grep -qF -- "$text"; then exit 0; fi
      if [ "$(date +%s%N)" -ge "$deadline" ]; then
        echo "kw-tmux.sh: '$text' did not appear within $limit s; the screen:" >&2
        capture >&2
        exit 1
      fi
      sleep 0.1
    done
    ;;
  keys)
    t send-keys -t "$name" "$@"
    ;;
  status)
    limit=${1:-20}
    deadline=$(( $(date +%s%N) + limit * 1000000000 ))
    while :; do
      if [ -s "$statusfile" ]; then cat "$statusfile"; exit 0; fi
      if [ "$(date +%s%N)" -ge "$deadline" ]; then
        echo "kw-tmux.sh: the command did not end within $limit s; the screen:" >&2
        capture >&2
        exit 1
      fi
      sleep 0.1
    done
    ;;
  screen)
    [ $# -ge 1 ] || die "screen NAME FILE"
    capture >"$1"
    ;;
  stop)
    t kill-server 2>/dev/null
    # The server leaves its socket behind.
    rm -f "$statusfile" "$statusfile.tmp" "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
    exit 0
    ;;
  *)
    die "unknown command $cmd"
    ;;
esac
