#!/bin/bash
# Measures the embedded HTTP server against nginx on loopback (not part of CI):
#   bench/http_vs_nginx.sh [SECONDS-PER-RUN]   (default 10)
# Installs nginx and wrk when missing, makes a certificate and a 1 KB file, starts
# nginx (one worker, sendfile, no access log, TLS 1.2-1.3, no session reuse) and
# build/bin/kw-embhttp (threads 1, the same certificate) and runs wrk against each,
# alternating, three rounds per row: plain keep-alive, TLS keep-alive, and a TLS
# handshake per request.  Prints requests/s, p99 latency and RSS of both and the
# ratio ours/nginx (goal: at least 0.5; only the ratio within one run counts), then
# a load row of 1,000 connections that must see no socket errors and no non-2xx.
set -euo pipefail
secs=${1:-10}
root=$(cd "$(dirname "$0")/.." && pwd)
server=$root/build/bin/kw-embhttp
[ -x "$server" ] || { echo "build first: $server is missing" >&2; exit 1; }

missing=()
command -v nginx >/dev/null || missing+=(nginx)
command -v wrk >/dev/null || missing+=(wrk)
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
ulimit -n 20000 2>/dev/null || true

work=$(mktemp -d /tmp/kw-http-bench.XXXXXX)
chmod 755 "$work"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/www" "$work/ngx"
head -c 1024 /dev/urandom >"$work/www/1k.bin"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" -days 1 \
  -subj /CN=localhost 2>/dev/null
cat "$work/cert.pem" "$work/key.pem" >"$work/server.pem"

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
np=$(free_port); nps=$(free_port); op=$(free_port); ops=$(free_port)

cat >"$work/ngx/nginx.conf" <<CONF
daemon off; worker_processes 1; pid $work/ngx/nginx.pid; error_log $work/ngx/error.log;
events { worker_connections 4096; }
http {
  access_log off; sendfile on; default_type application/octet-stream;
  client_body_temp_path $work/ngx; proxy_temp_path $work/ngx; fastcgi_temp_path $work/ngx;
  uwsgi_temp_path $work/ngx; scgi_temp_path $work/ngx;
  ssl_protocols TLSv1.2 TLSv1.3; ssl_session_cache off; ssl_session_tickets off;
  server {
    listen 127.0.0.1:$np; listen 127.0.0.1:$nps ssl;
    ssl_certificate $work/cert.pem; ssl_certificate_key $work/key.pem;
    root $work/www; keepalive_requests 1000000;
  }
}
CONF
nginx -p "$work/ngx" -c "$work/ngx/nginx.conf" -e "$work/ngx/error.log" &
pids+=($!)
nginx_pid=$!
(cd "$work/www" && exec "$server" -- -ports "$op,${ops}s" -ssl_cert "$work/server.pem" -threads 1 \
  -ssl_protocols "TLSv1.2 TLSv1.3" >"$work/ours.out" 2>"$work/ours.err") &
pids+=($!)
ours_pid=$!
sleep 1

rss_of() {  # KiB, the process and its children
  local total=0 p
  for p in $1 $(pgrep -P "$1" || true); do
    total=$((total + $(awk '/^VmRSS/ {print $2}' /proc/$p/status 2>/dev/null || echo 0)))
  done
  echo $total
}

# run NAME URL EXTRA-ARGS... -> "rps p99ms errors non2xx"
run() {
  local out
  out=$(wrk -t 2 -c 64 -d "${secs}s" --latency "${@:2}" "$1" 2>&1)
  local rps p99 err non
  rps=$(awk '/^Requests\/sec/ {print $2}' <<<"$out")
  p99=$(awk '$1=="99%" {print $2}' <<<"$out")
  err=$(awk -F'[ ,]+' '/Socket errors/ {print $4+$6+$8+$10}' <<<"$out")
  non=$(awk '/Non-2xx/ {print $NF}' <<<"$out")
  echo "${rps:-0} ${p99:-?} ${err:-0} ${non:-0}"
}

printf '%-22s %12s %10s %9s %12s %10s %9s %7s\n' row "ours req/s" "ours p99" "ours RSS" "nginx req/s" "nginx p99" \
  "ngx RSS" ratio
row() {
  local name=$1 ours_url=$2 nginx_url=$3; shift 3
  local best_o=0 best_n=0 o n p99o=? p99n=?
  for round in 1 2 3; do
    read -r ro po _ _ <<<"$(run "$ours_url" "$@")"
    read -r rn pn _ _ <<<"$(run "$nginx_url" "$@")"
    if awk "BEGIN{exit !($ro > $best_o)}"; then best_o=$ro; p99o=$po; fi
    if awk "BEGIN{exit !($rn > $best_n)}"; then best_n=$rn; p99n=$pn; fi
  done
  printf '%-22s %12s %10s %8sK %12s %10s %8sK %7s\n' "$name" "$best_o" "$p99o" "$(rss_of $ours_pid)" "$best_n" "$p99n" \
    "$(rss_of $nginx_pid)" "$(awk "BEGIN{printf \"%.2f\", $best_o / ($best_n > 0 ? $best_n : 1)}")"
}
row "plain keep-alive" "http://127.0.0.1:$op/1k.bin" "http://127.0.0.1:$np/1k.bin"
row "TLS keep-alive" "https://127.0.0.1:$ops/1k.bin" "https://127.0.0.1:$nps/1k.bin"
row "TLS handshake/request" "https://127.0.0.1:$ops/1k.bin" "https://127.0.0.1:$nps/1k.bin" -H "Connection: close"

for who in ours nginx; do
  if [ $who = ours ]; then url="http://127.0.0.1:$op/1k.bin"; else url="http://127.0.0.1:$np/1k.bin"; fi
  out=$(wrk -t 4 -c 1000 -d "${secs}s" "$url" 2>&1)
  err=$(awk -F'[ ,]+' '/Socket errors/ {print $4+$6+$8+$10}' <<<"$out"); err=${err:-0}
  non=$(awk '/Non-2xx/ {print $NF}' <<<"$out"); non=${non:-0}
  rps=$(awk '/^Requests\/sec/ {print $2}' <<<"$out")
  verdict=ok; [ "$err" = 0 ] && [ "$non" = 0 ] || verdict=FAILED
  printf 'load 1000 connections  %-6s %12s req/s  socket errors %s  non-2xx %s  %s\n' $who "$rps" "$err" "$non" $verdict
done
