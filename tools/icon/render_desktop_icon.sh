#!/usr/bin/env bash
# Writes resources/icon100_desktop.png, the picture the desktop shows for the clock's window
# (task bar, switcher): the scalable icon rendered at 64 pixels. Run from the project root.
set -euo pipefail
rsvg-convert --width 64 --height 64 --output resources/icon100_desktop.png data/icons/io.github.lumivane.Lumivane.svg
