#!/usr/bin/env bash
# Runs the real Tavrik program on its own Xvfb display against Python's HTTP server on
# 127.0.0.1, driven with xdotool as a user would: once without an argument,
# once through a whole update. Screenshots go to the folder given.
#
# Usage: end_to_end.sh <Tavrik program> <screenshot folder>
# Exits 77 (skipped) when a tool it needs is not installed.
set -euo pipefail

program=$(realpath "$1")
shots=$2

for tool in Xvfb xdotool python3 import timeout; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

export QT_QPA_PLATFORM=xcb
unset http_proxy https_proxy all_proxy HTTP_PROXY HTTPS_PROXY ALL_PROXY

work=$(mktemp -d)
xvfb_pid=""
server_pid=""
tavrik_pid=""
cleanup() {
  # Background helpers are subshells that carry this trap; only the script cleans up.
  [[ "$BASHPID" == "$$" ]] || return 0
  [[ -n "$tavrik_pid" ]] && kill "$tavrik_pid" 2>/dev/null || true
  [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- server log"; cat "$work/server.log" 2>/dev/null || true
  echo "--- updater log"; cat "$app/log" 2>/dev/null || true
  echo "--- program output"; cat "$work/tavrik.out" 2>/dev/null || true
  exit 1
}

# An X server of our own: Xvfb picks a free display itself and names it on
# the pipe once it takes connections, so two runs never race for a number.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
read -r -t 60 display <"$work/display" || true
[[ -n "$display" ]] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$display"

# Waits up to 20 s for a visible top-level window whose title matches $1 and
# prints its id.
wait_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true
}

# Waits up to 20 s for the program to end and puts its exit code in $rc.
wait_exit() {
  local timer ended status=0
  sleep 20 >/dev/null 2>&1 &
  timer=$!
  wait -n -p ended "$tavrik_pid" "$timer" || status=$?
  if [[ "$ended" != "$tavrik_pid" ]]; then
    return 1
  fi
  kill "$timer" 2>/dev/null || true
  wait "$timer" 2>/dev/null || true
  rc=$status
  tavrik_pid=""
  return 0
}

press_return() {
  xdotool windowfocus --sync "$1"
  xdotool key --clearmodifiers Return
}

mkdir -p "$shots"
addon=$work/Add-Ons/ZARVO-Add-Ons
app=$addon/updateMod
served=$work/served
mkdir -p "$app" "$addon/lib" "$served/ZARVO24/sub" "$served/lib"
cp "$program" "$app/Tavrik"
printf 'old a' >"$app/a.gsm"
printf 'old c' >"$addon/lib/c.lcf"
printf 'new a' >"$served/ZARVO24/a.gsm"
printf 'new b' >"$served/ZARVO24/sub/b.gsm"
# Dot segments are resolved before a request leaves: ZARVO24/../lib/c.lcf is /lib/c.lcf.
printf 'new c' >"$served/lib/c.lcf"
python3 -c '
import sys
text = "[ZARVO24]\nversion=24.1\ntime=2024-05-01\ncontent=吊顶和地面系统修复\nprofiles=a.gsm:sub/b.gsm:../lib/c.lcf\n"
open(sys.argv[1], "wb").write(text.encode("gbk"))
' "$served/ZARVO24/pz.ini"

# Python's own HTTP server on a free loopback port, named on a pipe once it
# listens; it stops by itself.
mkfifo "$work/port"
python3 - "$served" "$work/port" >"$work/server.log" 2>&1 <<'PY' &
import functools, http.server, sys, time
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
server.timeout = 0.5
with open(sys.argv[2], "w") as f:
    f.write(str(server.server_address[1]) + "\n")
deadline = time.time() + 90
while time.time() < deadline:
    server.handle_request()
PY
server_pid=$!
port=""
read -r -t 60 port <"$work/port" || true
[[ -n "$port" ]] || fail "the HTTP server did not start"
printf '[ZARVO24]\nversion=24.0\nurl=ZARVO24\nserver=127.0.0.1:%s\n' "$port" >"$app/pz.ini"

# 1. Without an argument: only the box "未找到参数", no window, exit code 0.
(cd "$app" && exec ./Tavrik) >"$work/tavrik.out" 2>&1 &
tavrik_pid=$!
box=$(wait_window '^更新提示$')
[[ -n "$box" ]] || fail "no box without an argument"
if xdotool search --onlyvisible --name '^更新检测$' >/dev/null 2>&1; then fail "the window opened without an argument"; fi
import -window root "$shots/tavrik-no-argument.png"
press_return "$box"
wait_exit || fail "the program did not end after the box"
[[ "$rc" == 0 ]] || fail "exit code $rc without an argument"

# 2. A whole update.
(cd "$app" && exec ./Tavrik ZARVO24) >>"$work/tavrik.out" 2>&1 &
tavrik_pid=$!
window=$(wait_window '^更新检测$')
[[ -n "$window" ]] || fail "no window"
# Press "更新" (at 490, 205 in the window) until the finishing box shows; a
# press before the version check has offered the update does nothing.
box=""
for _ in $(seq 1 40); do
  xdotool mousemove --window "$window" 490 205 click 1
  box=$(timeout 1 xdotool search --sync --onlyvisible --name '^更新提示$' 2>/dev/null | head -n 1 || true)
  [[ -n "$box" ]] && break
done
[[ -n "$box" ]] || fail "the update did not finish"
import -window root "$shots/tavrik-complete.png"
press_return "$box"
wait_exit || fail "the program did not end after the update"
[[ "$rc" == 0 ]] || fail "exit code $rc after the update"

[[ "$(cat "$app/a.gsm")" == "new a" ]] || fail "a.gsm not installed"
[[ "$(cat "$app/sub/b.gsm")" == "new b" ]] || fail "sub/b.gsm not installed"
[[ "$(cat "$addon/lib/c.lcf")" == "new c" ]] || fail "../lib/c.lcf not installed"
grep -qx 'version=24.1' "$app/pz.ini" || fail "version not recorded: $(cat "$app/pz.ini")"
[[ ! -e "$app/pzs.ini" ]] || fail "pzs.ini left behind"
leftovers=$(find "$addon" -name '*.part' -o -name '*.old')
[[ -z "$leftovers" ]] || fail "left behind: $leftovers"
grep -q "GET /lib/c.lcf" "$work/server.log" || fail "c.lcf was not asked for"
echo "PASS: screenshots in $shots"
