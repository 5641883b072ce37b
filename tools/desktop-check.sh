# Sourced by the checks that show the calculator's window on an X server of
# their own (tools/check-package, tools/check-windows-installer).  Each
# function answers 1 on failure, with the reason in desktop_error.

# start_xvfb WORK: starts Xvfb (1024 x 768 x 24) with its output in
# WORK/xvfb.log, sets xvfb_pid and exports DISPLAY naming it
# (WAYLAND_DISPLAY unset).
start_xvfb() {
  local work=$1
  # Xvfb writes its display number to descriptor 3 once it takes connections.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 150); do
    [[ -s "$work/display" ]] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
      desktop_error="Xvfb ended: $(cat "$work/xvfb.log")"
      return 1
    fi
    sleep 0.1
  done
  if [[ ! -s "$work/display" ]]; then
    desktop_error="Xvfb did not start within 15 s"
    return 1
  fi
  DISPLAY=:$(head -n 1 "$work/display")
  export DISPLAY
  unset WAYLAND_DISPLAY
}

# wait_for_main_window PID SECONDS: watches the visible windows of the
# process PID until the calculator's 420 x 374 main window shows, and sets
# main_window to its id (X and Y to its place).  Fails when the process ends
# first, shows its error box (错误) instead, or SECONDS pass.
wait_for_main_window() {
  local pid=$1 deadline=$((SECONDS + $2)) id status
  main_window=''
  for (( ; ; )); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" && status=0 || status=$?
      desktop_error="ended with status $status before its window showed"
      return 1
    fi
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
      WIDTH=0 HEIGHT=0 X=0 Y=0
      eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null || true)"
      if [[ $WIDTH -eq 420 && $HEIGHT -eq 374 ]]; then
        main_window=$id
        return 0
      elif [[ "$(xdotool getwindowname "$id" 2>/dev/null || true)" == "错误" ]]; then
        desktop_error="showed its error box (错误, ${WIDTH} x ${HEIGHT}) instead of its main window"
        return 1
      fi
    done
    if [[ $SECONDS -ge $deadline ]]; then
      desktop_error="showed no 420 x 374 window within $2 s; the screen holds:
$(xwininfo -root -tree 2>/dev/null | grep '^ *0x')"
      return 1
    fi
    sleep 0.2
  done
}

# end_with_escape WINDOW PID: presses Esc in WINDOW and waits up to 10 s for
# the process PID to end; sets program_status to its exit status.
end_with_escape() {
  local window=$1 pid=$2
  xdotool windowfocus --sync "$window" key Escape
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    desktop_error="did not end within 10 s of Esc"
    return 1
  fi
  wait "$pid" && program_status=0 || program_status=$?
}
