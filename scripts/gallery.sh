#!/usr/bin/env bash
# gallery.sh BUILD_DIR OUTPUT_DIR [LOCALE...]: for each locale (default: C and
# C.UTF-8), starts Loomwright on a virtual 1600x1000 display with a window
# manager and a fresh profile, opens every window the menus and shortcuts
# reach, one after the other, and saves a picture of the screen for each
# under OUTPUT_DIR/<locale>/, with everything the program printed in
# OUTPUT_DIR/<locale>/gtk.log; then opens the kept windows a second time
# and the bookmarks window with bookmarks in it, and quits. Fails when a
# window does not come, when Escape leaves one up, when the toolkit printed a
# warning or a critical, or when Quit does not end the program with status 0.
set -euo pipefail
if [ "${1:-}" = "--inside" ]; then
  shift
  build=$1 out=$2
  # The file chooser keeps its view settings in the desktop's settings
  # store, which needs a session's message bus; the virtual display has
  # none, so the store is kept in memory.
  export GSETTINGS_BACKEND=memory
  openbox >/dev/null 2>&1 &
  wm=$!
  "$build/bin/loomwright" >"$out/gtk.log" 2>&1 &
  app=$!
  failures=()
  trap 'kill $app 2>/dev/null || true; wait $app 2>/dev/null || true; kill $wm 2>/dev/null || true' EXIT

  window_of() {
    if [ "$1" = Loomwright ] && [ -n "${main:-}" ]; then
      echo "$main"
    else
      xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1
    fi
  }
  # shot NAME TITLE: waits for the window and saves the screen.
  shot() {
    if "$build/bin/window-shot" "$2" "$out/$1.png" 30; then
      echo "  $1.png"
    else
      failures+=("$2 did not open")
      return 1
    fi
  }
  # keys TITLE KEY...: the keys pressed in the window, as a user would.
  keys() {
    local id
    id=$(window_of "$1")
    [ -n "$id" ] || return 1
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
    shift
    for key in "$@"; do
      xdotool key --clearmodifiers "$key"
      sleep 0.3
    done
  }
  # gone TITLE: waits until no window has the title.
  gone() {
    for _ in $(seq 50); do
      [ -z "$(window_of "$1")" ] && return 0
      sleep 0.2
    done
    return 1
  }
  # window NAME TITLE KEY...: opens a window from the main window with the
  # keys, saves it, closes it with Escape.
  window() {
    local name=$1 title=$2
    shift 2
    keys Loomwright "$@" || { failures+=("no main window for $title"); return; }
    # A window that shows a page is given time to draw it.
    if [ -n "${page_wait:-}" ]; then
      for _ in $(seq 150); do
        [ -n "$(window_of "$title")" ] && break
        sleep 0.2
      done
      sleep "$page_wait"
    fi
    shot "$name" "$title" || return 0
    keys "$title" Escape || true
    if ! gone "$title"; then
      failures+=("Escape left $title up")
      xdotool windowclose "$(window_of "$title")" 2>/dev/null || true
      gone "$title" || true
    fi
  }

  shot 01-user-agreement "User Agreement" && keys "User Agreement" Return
  shot 02-tip-of-the-day "Tip of the Day" && { keys "Tip of the Day" Escape; gone "Tip of the Day" || failures+=("Escape left Tip of the Day up"); }
  # The welcome window follows the agreement at a first start, below the tip.
  shot 02b-welcome-after-agreement Welcome && { keys Welcome Escape; gone Welcome || failures+=("Escape left Welcome up"); }
  shot 03-main-window Loomwright
  # The main window is known by its id from here on: its title follows the
  # open project and file.
  main=$(window_of Loomwright)
  window 04-welcome Welcome alt+f Up Up Return
  window 05-preferences Preferences ctrl+comma
  window 06-find Find ctrl+f
  window 07-code-reference Lexarium ctrl+shift+r
  window 08-bookmarks Bookmarks ctrl+shift+k
  window 09-new-file "New File" ctrl+n
  window 10-new-project "New Project" ctrl+shift+n
  window 11-open-file "Open File" ctrl+o
  window 12-servers Servers alt+r Return
  window 13-keyboard-shortcuts "Keyboard Shortcuts" alt+h Down Down Down Return
  window 14-daily-tips "Tip of the Day" alt+h Down Down Down Down Return
  window 15-plugins-manager "Plugins Manager" alt+h Down Down Down Down Down Down Return
  window 16-command-line-utility "Command-Line Launcher" alt+h Down Down Down Down Down Down Down Return
  window 17-about "About Loomwright" alt+h Up Return
  # The Plugins menu ends with New Plugin, Refresh and Plugin Errors, the
  # last enabled by the profile's broken plug-in.
  window 18-new-plugin "New Plugin" alt+p Up Up Up Return
  window 19-plugin-errors "Plugin Errors" alt+p Up Return
  # The first item of the Plugins menu runs the shipped plug-in.
  page_wait=3 window 19b-plugin-window "Installed Plugins" alt+p Return
  # The sample project gives the windows that need a project.
  keys Loomwright alt+h Down Down Down Down Down Return
  sleep 5
  shot 20-sample-project "$(xdotool getwindowname "$main")" || true
  window 21-open-files "Open Files" ctrl+shift+e
  # The project's own row chosen in the project panel (its first row) gives
  # the project's server configuration.
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $((X + 100)) $((Y + 85)) click 1 mousemove $((X + 400)) $((Y + 600))
  sleep 0.5
  window 22-project-server-configuration "Project Server Configuration" alt+r Up Return
  window 23-save-as "Save As" ctrl+shift+s

  # ---- Every window a second time, and windows with content ----
  # A window is kept after its first opening: it must come back whole.
  again=(
    "05-preferences|Preferences|ctrl+comma"
    "07-code-reference|Lexarium|ctrl+shift+r"
    "08-bookmarks|Bookmarks|ctrl+shift+k"
    "12-servers|Servers|alt+r Return"
    "13-keyboard-shortcuts|Keyboard Shortcuts|alt+h Down Down Down Return"
    "14-daily-tips|Tip of the Day|alt+h Down Down Down Down Return"
    "15-plugins-manager|Plugins Manager|alt+h Down Down Down Down Down Down Return"
    "16-command-line-utility|Command-Line Launcher|alt+h Down Down Down Down Down Down Down Return"
    "17-about|About Loomwright|alt+h Up Return"
    "18-new-plugin|New Plugin|alt+p Up Up Up Return"
    "19-plugin-errors|Plugin Errors|alt+p Up Return"
    "21-open-files|Open Files|ctrl+shift+e"
  )
  for entry in "${again[@]}"; do
    IFS='|' read -r name title sequence <<<"$entry"
    # shellcheck disable=SC2086 # the keys are words of their own
    window "$name-again" "$title" $sequence
  done
  # The project's server configuration needs the project's own row chosen
  # again: the file shown last is chosen now.
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $((X + 100)) $((Y + 85)) click 1 mousemove $((X + 400)) $((Y + 600))
  sleep 0.5
  window 22-project-server-configuration-again "Project Server Configuration" alt+r Up Return
  # The Colors pane of the preferences, the third tool of the window's bar.
  keys Loomwright ctrl+comma || failures+=("no main window for the Colors pane")
  for _ in $(seq 50); do
    [ -n "$(window_of Preferences)" ] && break
    sleep 0.2
  done
  if [ -n "$(window_of Preferences)" ]; then
    eval "$(xdotool getwindowgeometry --shell "$(window_of Preferences)")"
    xdotool mousemove $((X + 218)) $((Y + 40)) click 1
    sleep 1
    shot 05b-preferences-colors Preferences || true
    keys Preferences Escape || true
    gone Preferences || failures+=("Escape left Preferences up")
  else
    failures+=("Preferences did not open for the Colors pane")
  fi
  # The sample page with three bookmarks, typed in its editor, in the
  # bookmarks window.
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $((X + WIDTH * 70 / 100)) $((Y + HEIGHT * 30 / 100)) click 1
  sleep 0.5
  keys Loomwright ctrl+F2 Down Down ctrl+F2 Down Down Down ctrl+F2 || failures+=("no main window for the bookmarks")
  window 34-bookmarks-with-bookmarks Bookmarks ctrl+shift+k
  # An alert: F1 asks for the guide, which this installation does not hold.
  keys Loomwright F1 || failures+=("no main window for the guide")
  sleep 2
  shot 35-alert "$(xdotool getwindowname "$main")" || true
  xdotool key --clearmodifiers Return


  # ---- The open and save panels: each is the desktop's file chooser, with
  # its places and the dialog's own view below it (New File, New Project,
  # Open File and Save As above are panels too).
  window 24-open-project "Open Project" ctrl+shift+o
  window 25-add-existing-files "Add Existing Files or Folders" alt+f Down Down Down Return
  # Next (Enter) in the first panel of a project from files and folders
  # brings the second, which chooses the items.
  items="New Project from Files and Folders"
  if keys Loomwright alt+f Down Down Right Down Down Return && shot 26-new-project-from-items "$items"; then
    keys "$items" Return
    sleep 1
    if shot 27-new-project-items "$items"; then
      keys "$items" Escape || true
      gone "$items" || failures+=("Escape left $items up")
    fi
  fi
  # A quick project is saved under a name of the user's.
  keys Loomwright alt+f Down Down Right Return
  sleep 2
  window 28-save-project-as "Save Project As" alt+f Up Up Up Up Up Up Return
  # The Preferences window's panels: the default project location, then the
  # Colors pane's theme export, theme import and scheme import.
  # prefs_panel NAME TITLE PANE KEY...: Preferences opened afresh, on its
  # Colors pane when PANE is "colors", else on General; the keys
  # bring the panel, which is saved and closed with Escape, then Preferences.
  prefs_panel() {
    local name=$1 title=$2 pane=$3 id=
    shift 3
    keys Loomwright ctrl+comma || return 0
    for _ in $(seq 50); do
      id=$(window_of Preferences)
      [ -n "$id" ] && break
      sleep 0.2
    done
    [ -n "$id" ] || { failures+=("Preferences did not open"); return 0; }
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
    sleep 0.5
    # The window comes back on the pane it was left on: the pane's tool is
    # clicked each time (General the first, Colors the third).
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$pane" = colors ]; then
      xdotool mousemove $((X + 217)) $((Y + 35)) click 1
    else
      xdotool mousemove $((X + 46)) $((Y + 35)) click 1
    fi
    sleep 1
    keys Preferences "$@" || true
    if shot "$name" "$title"; then
      keys "$title" Escape || true
      gone "$title" || failures+=("Escape left $title up")
    fi
    keys Preferences Escape || true
    gone Preferences || failures+=("Escape left Preferences up")
  }
  prefs_panel 29-default-location "Choose the default project location" general Tab Tab Tab Tab Tab Tab space
  prefs_panel 30-export-theme Export colors shift+Tab shift+Tab shift+Tab space
  prefs_panel 31-import-theme Import colors Tab Tab space
  prefs_panel 32-import-color-scheme "Import Color Scheme" colors Tab Tab Tab space
  # The profile's plug-in that asks for a file as its page loads.
  window 33-plugin-load-file "Load File" alt+p Down Return
  if [ -n "$(window_of "Ask for a File")" ]; then
    keys "Ask for a File" Escape || true
    gone "Ask for a File" || failures+=("Escape left Ask for a File up")
  fi

  # Quit, with the sample project thrown away, ends the program with status 0.
  keys Loomwright ctrl+q || true
  for _ in $(seq 50); do
    keys "Save Changes" alt+d && break
    sleep 0.2
  done
  ended=
  for _ in $(seq 300); do
    kill -0 "$app" 2>/dev/null || { ended=0; wait "$app" || ended=$?; break; }
    sleep 0.2
  done
  [ "$ended" = 0 ] || failures+=("Quit ended the program with status ${ended:-none (still running)}")

  # Any warning or critical of the toolkit's libraries, whatever their domain.
  if grep -E -- "-(WARNING|CRITICAL) \*\*" "$out/gtk.log" >/dev/null; then
    failures+=("the toolkit printed warnings (see gtk.log)")
  fi
  for failure in "${failures[@]}"; do
    echo "  FAILED: $failure" >&2
  done
  [ ${#failures[@]} -eq 0 ]
  exit $?
fi

build=$(cd "$1" && pwd)
output=$(realpath -m "$2")
shift 2
locales=("$@")
[ ${#locales[@]} -gt 0 ] || locales=(C C.UTF-8)
status=0
for locale in "${locales[@]}"; do
  out="$output/$locale"
  rm -rf "$out"
  mkdir -p "$out"
  profile=$(mktemp -d)
  # A small sample site, a fresh profile and a runtime folder of its own, so
  # that an editor already running for this user does not take the start over.
  mkdir -p "$profile/Site" "$profile/runtime"
  chmod 700 "$profile/runtime"
  printf '<!DOCTYPE html>\n<html><head><link rel="stylesheet" href="style.css"></head>\n<body><h1>Gallery</h1></body></html>\n' >"$profile/Site/index.html"
  printf 'h1 { color: #2f4858; }\n' >"$profile/Site/style.css"
  # A plug-in whose manifest does not parse, for the Plugin Errors window.
  broken="$profile/data/Quenbrook Software/Loomwright/Plugins/Broken Sample"
  mkdir -p "$broken"
  printf '{ "menu_name": "Broken Sample", \n' >"$broken/info.json"
  printf '<html><body>broken</body></html>\n' >"$broken/index.html"
  # A plug-in whose page asks for a file (its open panel) half a second after
  # it loads.
  ask="$profile/data/Quenbrook Software/Loomwright/Plugins/Ask for a File"
  mkdir -p "$ask"
  sed 's/"menu_name": "User Plugin"/"menu_name": "Ask for a File"/' \
    "$build/share/loomwright/templates/examplefiles/Loomwright Plugin/info.json" >"$ask/info.json"
  printf '<html><body><p>Asks for a file.</p><script>setTimeout(function () {
nativeApp.messageFromPlugin_(JSON.stringify({api_version: 1, command: "AskForPath", synchronous: false,
parameters: {request_id: 1}})); }, 500);</script></body></html>\n' >"$ask/index.html"
  echo "Gallery in $out ($locale):"
  env -u LC_ALL -u LANGUAGE LANG="$locale" HOME="$profile" XDG_DATA_HOME="$profile/data" XDG_CONFIG_HOME="$profile/config" \
    XDG_RUNTIME_DIR="$profile/runtime" xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" --inside "$build" "$out" || status=1
  rm -rf "$profile"
done
exit $status
