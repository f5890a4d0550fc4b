#!/usr/bin/env bash
# Takes the README's screenshot of the drill in test mode under xvfb-run,
# driving the built program over the accessibility bus:
# docs/screenshot-test-mode.png. Build first (scripts/run.sh or scripts/test.sh).
source "$(dirname "$0")/common.sh"
mkdir -p "$top/docs"
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    /usr/bin/python3 "$top/tests/a11y/screenshot.py" "$build/bin/numbrook" "$top/docs/screenshot-test-mode.png"
echo "Wrote docs/screenshot-test-mode.png"
