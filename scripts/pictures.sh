#!/bin/bash
# Makes the pictures in docs/: the calculator, and each example and gallery
# page as it opens under Wine on a virtual display. Run it after changing
# what a window shows; the pictures in the repository are the ones it made.
#   bash scripts/pictures.sh [OUTPUT_FOLDER]   (default docs/pictures)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
cd "$KT_ROOT"

out="$(realpath -m "${1:-docs/pictures}")"
bash scripts/install-deps.sh
arch="$(kt_detect_arch)"
build="${KT_BUILD_DIR:-build/test-$arch}"
kt_build "$arch" "$build" -- arkmeter kt_probe kt_run_example \
    example_fields example_editor example_table example_gallery >/dev/null
mkdir -p "$out"

# The calculator: started and read as the end-to-end test does.
kt_start_wine "$arch"
"$WINE" "$build/arkmeter.exe" &
app=$!
probe() { "$WINE" "$build/kt_probe.exe" "$@" | tr -d '\r'; }
[ "$(probe wait)" = ready ] || { echo "the calculator did not open" >&2; exit 1; }
read -r x y width height < <(probe outer)
import -window root -crop "${width}x${height}+${x}+${y}" +repage "$out/arkmeter.png"
probe close
wait $app

# shoot NAME TITLE PROGRAM [ARGUMENT]: the runner holds the window open
# until the picture is taken, then closes it and checks a clean exit.
shoot() {
    local name="$1" title="$2" program="$3" stem
    shift 3
    stem="$(mktemp -u "$KT_ROOT/build/shot-XXXXXX")"
    "$WINE" "$build/tests/kt_run_example.exe" --shot "$stem" "$title" "$program" "$@" >"$stem.log" 2>&1 &
    local runner=$!
    for _ in $(seq 1 600); do
        [ -s "$stem.rect" ] && break
        kill -0 $runner 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$stem.rect" ]; then
        cat "$stem.log" >&2
        echo "$name: no window" >&2
        return 1
    fi
    read -r x y width height <"$stem.rect"
    import -window root -crop "${width}x${height}+${x}+${y}" +repage "$out/$name.png"
    touch "$stem.done"
    wait $runner || { cat "$stem.log" >&2; echo "$name: did not end cleanly" >&2; return 1; }
    rm -f "$stem".*
    echo "$out/$name.png"
}

examples="$build/examples"
shoot example-fields "Price with VAT" "$examples/example_fields.exe"
shoot example-editor "Editor" "$examples/example_editor.exe"
shoot example-table "Table: plates.csv" "$examples/example_table.exe" "$KT_ROOT/examples/plates.csv"
while IFS=: read -r page title; do
    shoot "gallery-$page" "Gallery: $title" "$examples/example_gallery.exe" "$page"
done <<'PAGES'
buttons:Buttons
text:Text fields and editors
values:Up-down, progress, trackbar
bars:Menu, toolbar, status bar
table:List view
drawing:Drawing and icons
PAGES
