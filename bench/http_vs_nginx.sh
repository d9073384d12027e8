#!/bin/bash
# Measures the embedded HTTP server against nginx on loopback (not part of CI):
#   bench/http_vs_nginx.sh [SECONDS-PER-RUN]   (default 10)
# Environment: KW_BENCH_CPU, the core both servers are pinned to (default 1; wrk and
# openssl run on the other cores); KW_BENCH_ROUNDS, runs per server and row (default 3);
# KW_BENCH_ROWS, an extended regular expression: only the rows whose names match it
# (default all, the 1,000-connection load row included; its name is "load 1000");
# KW_BENCH_SERVER, the server program measured (default build/bin/kw-embhttp).
#
# Installs nginx and wrk when missing, makes a certificate, a 1 KB and a 64 KB file,
# starts nginx (one worker, sendfile, no access log, TLS 1.2-1.3, session cache and
# tickets on) and build/bin/kw-embhttp (threads 1, the same certificate, no per-client
# cap: the benchmark measures the server, not the cap), both pinned to the same core,
# and measures each row on both, alternating ours and nginx, KW_BENCH_ROUNDS rounds:
#   plain keep-alive 1 KB and 64 KB, plain with a new connection per request,
#   TLS keep-alive 1 KB and 64 KB, a full TLS handshake per request and a resumed one
#   per request (openssl s_time -new / -reuse, 4 clients at once: wrk resumes sessions
#   whenever the server lets it, so it cannot give full handshakes on both servers).
# Prints for each server the median requests/s of its runs with the p99 latency of
# that run (wrk rows), the median CPU time per request (user and system time of the
# server's processes over the run, divided by the requests answered: on a loaded
# machine a steadier figure than requests/s), the RSS after the row; then the ratio
# ours/nginx of the medians, the lowest and highest ratio of one round (ours and nginx
# measured one after the other), and socket errors and non-2xx answers summed over all
# runs (goal: a ratio of at least 0.8 in every row; only ratios within one run count);
# then the load average, then a load row of 1,000 connections that must see no socket
# errors and no non-2xx.
set -euo pipefail
secs=${1:-10}
cpu=${KW_BENCH_CPU:-1}
rounds=${KW_BENCH_ROUNDS:-3}
only=${KW_BENCH_ROWS:-}
root=$(cd "$(dirname "$0")/.." && pwd)
server=${KW_BENCH_SERVER:-$root/build/bin/kw-embhttp}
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

ncpu=$(nproc)
others=$(for ((i = 0; i < ncpu; i++)); do [ $i = "$cpu" ] || printf '%s,' $i; done)
others=${others%,}
[ -n "$others" ] || others=$cpu
client() { taskset -c "$others" "$@"; }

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
head -c 65536 /dev/urandom >"$work/www/64k.bin"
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
  ssl_protocols TLSv1.2 TLSv1.3; ssl_session_cache shared:kw:10m; ssl_session_tickets on;
  server {
    listen 127.0.0.1:$np; listen 127.0.0.1:$nps ssl;
    ssl_certificate $work/cert.pem; ssl_certificate_key $work/key.pem;
    root $work/www; keepalive_requests 1000000;
  }
}
CONF
taskset -c "$cpu" nginx -p "$work/ngx" -c "$work/ngx/nginx.conf" -e "$work/ngx/error.log" &
pids+=($!)
nginx_pid=$!
(cd "$work/www" && exec taskset -c "$cpu" "$server" --client-limit 0 -- -ports "$op,${ops}s" \
  -ssl_cert "$work/server.pem" -threads 1 -ssl_protocols "TLSv1.2 TLSv1.3" >"$work/ours.out" 2>"$work/ours.err") &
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

cpu_of() {  # clock ticks of user and system time, the process and its children
  local total=0 p
  for p in $1 $(pgrep -P "$1" || true); do
    total=$((total + $(awk '{sub(/^.*\) /, ""); print $12 + $13}' /proc/$p/stat 2>/dev/null || echo 0)))
  done
  echo $total
}
ticks=$(getconf CLK_TCK)

# Sum of the counts on wrk's "Socket errors: connect N, read N, write N, timeout N" line.
socket_errors() { awk '/Socket errors/ {for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+,?$/) s += $i} END {print s + 0}'; }

# wrk_run URL EXTRA-ARGS... -> "rps p99 errors non2xx requests"
wrk_run() {
  local out
  out=$(client wrk -t 2 -c 64 -d "${secs}s" --latency "${@:2}" "$1" 2>&1)
  local rps p99 err non req
  rps=$(awk '/^Requests\/sec/ {print $2}' <<<"$out")
  p99=$(awk '$1=="99%" {print $2}' <<<"$out")
  err=$(socket_errors <<<"$out")
  non=$(awk '/Non-2xx/ {print $NF}' <<<"$out")
  req=$(awk '/ requests in / {print $1}' <<<"$out")
  echo "${rps:-0} ${p99:-?} ${err:-0} ${non:-0} ${req:-0}"
}

# stime_run HOST:PORT -new|-reuse -> "rps resumed% errors 0 requests": 4 s_time clients
# at once, each a new TCP connection and one GET per handshake; s_time marks a full
# handshake "*" and a resumed one "r", which gives the share that was really resumed.
stime_run() {
  local i outs=() t0 t1
  t0=$(date +%s.%N)
  for i in 1 2 3 4; do
    outs+=("$work/stime.$i")
    client openssl s_time -connect "$1" "$2" -time "$secs" -www /1k.bin >"$work/stime.$i" 2>&1 &
  done
  wait  # this runs in a subshell: only the clients are its children
  t1=$(date +%s.%N)
  # "N connections in T real seconds, B bytes read per connection"
  awk -v t="$(awk "BEGIN{print $t1 - $t0}")" '
    /connections in .* real seconds/ {n += $1; done++; if ($7 + 0 < 1024) bad += $1}
    /ERROR|errno/ {e++}
    /^[*r]+$/ {full += gsub(/\*/, ""); resumed += gsub(/r/, "")}
    END {printf "%.2f r%d%% %d 0 %d\n", n / t, 100 * resumed / (full + resumed > 0 ? full + resumed : 1),
         e + bad + (4 - done), n}' "${outs[@]}"
}

# measure PID KIND URL EXTRA-ARGS... -> what KIND prints, then the server's CPU time
# per request in microseconds.
measure() {
  local pid=$1 kind=$2 before after line
  shift 2
  before=$(cpu_of "$pid")
  line=$($kind "$@")
  after=$(cpu_of "$pid")
  awk -v l="$line" -v d=$((after - before)) -v hz="$ticks" \
    'BEGIN {split(l, f, " "); printf "%s %.1f\n", l, (f[5] > 0 ? d * 1e6 / hz / f[5] : 0)}'
}

# The median of the numbers given (the mean of the middle two for an even count).
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# p99_of MEDIAN RPS-ARRAY P99-ARRAY: the p99 of the run whose requests/s is the median
# (the nearest one for an even count).
p99_of() {
  local m=$1 i best=0 d bd=-1
  shift
  local -n values=$1 p99s=$2
  for i in "${!values[@]}"; do
    d=$(awk "BEGIN{d = ${values[$i]} - $m; print d < 0 ? -d : d}")
    if [ "$bd" = -1 ] || awk "BEGIN{exit !($d < $bd)}"; then bd=$d; best=$i; fi
  done
  echo "${p99s[$best]}"
}
wanted() { [ -z "$only" ] || grep -Eq -- "$only" <<<"$1"; }

echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg) on $ncpu cores"
printf '%-26s %11s %9s %8s %8s %11s %9s %8s %8s %6s %11s %s\n' row "ours req/s" "ours p99" "ours CPU" "ours RSS" \
  "nginx req/s" "nginx p99" "ngx CPU" "ngx RSS" ratio "round ratio" "errors ours/nginx, non-2xx ours/nginx"
row() {
  local name=$1 kind=$2 ours_url=$3 nginx_url=$4; shift 4
  wanted "$name" || return 0
  local eo=0 en=0 xo=0 xn=0 ro po e x q co rn pn cn
  local rps_o=() rps_n=() p99_o=() p99_n=() cpu_o=() cpu_n=() ratios=()
  for ((round = 1; round <= rounds; round++)); do
    read -r ro po e x q co <<<"$(measure $ours_pid $kind "$ours_url" "$@")"
    eo=$((eo + e)); xo=$((xo + x))
    read -r rn pn e x q cn <<<"$(measure $nginx_pid $kind "$nginx_url" "$@")"
    en=$((en + e)); xn=$((xn + x))
    rps_o+=("$ro"); rps_n+=("$rn"); p99_o+=("$po"); p99_n+=("$pn"); cpu_o+=("$co"); cpu_n+=("$cn")
    ratios+=("$(awk "BEGIN{printf \"%.2f\", $ro / ($rn > 0 ? $rn : 1)}")")
  done
  local mo mn
  mo=$(median "${rps_o[@]}"); mn=$(median "${rps_n[@]}")
  printf '%-26s %11s %9s %6sus %7sK %11s %9s %6sus %7sK %6s %11s %s/%s, %s/%s\n' "$name" \
    "$mo" "$(p99_of "$mo" rps_o p99_o)" "$(median "${cpu_o[@]}")" "$(rss_of $ours_pid)" \
    "$mn" "$(p99_of "$mn" rps_n p99_n)" "$(median "${cpu_n[@]}")" "$(rss_of $nginx_pid)" \
    "$(awk "BEGIN{printf \"%.2f\", $mo / ($mn > 0 ? $mn : 1)}")" \
    "$(printf '%s\n' "${ratios[@]}" | sort -g | sed -n '1p;$p' | paste -sd-)" \
    $eo $en $xo $xn
}
o=http://127.0.0.1:$op n=http://127.0.0.1:$np os=https://127.0.0.1:$ops ns=https://127.0.0.1:$nps
row "plain keep-alive 1 KB" wrk_run "$o/1k.bin" "$n/1k.bin"
row "plain keep-alive 64 KB" wrk_run "$o/64k.bin" "$n/64k.bin"
row "plain connection/request" wrk_run "$o/1k.bin" "$n/1k.bin" -H "Connection: close"
row "TLS keep-alive 1 KB" wrk_run "$os/1k.bin" "$ns/1k.bin"
row "TLS keep-alive 64 KB" wrk_run "$os/64k.bin" "$ns/64k.bin"
row "TLS full handshake/req" stime_run "127.0.0.1:$ops" "127.0.0.1:$nps" -new
row "TLS resumed handshake/req" stime_run "127.0.0.1:$ops" "127.0.0.1:$nps" -reuse
echo "load average after the rows: $(cut -d' ' -f1-3 /proc/loadavg) on $ncpu cores; servers pinned to core $cpu"

wanted "load 1000" || exit 0
for who in ours nginx; do
  if [ $who = ours ]; then url="$o/1k.bin"; else url="$n/1k.bin"; fi
  out=$(client wrk -t 4 -c 1000 -d "${secs}s" "$url" 2>&1)
  err=$(socket_errors <<<"$out")
  non=$(awk '/Non-2xx/ {print $NF}' <<<"$out"); non=${non:-0}
  rps=$(awk '/^Requests\/sec/ {print $2}' <<<"$out")
  verdict=ok; [ "$err" = 0 ] && [ "$non" = 0 ] || verdict=FAILED
  printf 'load 1000 connections  %-6s %12s req/s  socket errors %s  non-2xx %s  %s\n' $who "$rps" "$err" "$non" $verdict
done
