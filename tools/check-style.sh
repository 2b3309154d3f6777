#!/usr/bin/env bash
# Checks the C and C++ files against the root .clang-format and the .clang-tidy files, and the
# Python against ruff.toml (lint and format). Exits non-zero on any finding, with a count per
# check. --fix rewrites instead: every fix clang-tidy and ruff know, then both formatters (review
# the diff).
#
#   tools/check-style.sh [--fix] [--build DIR] [--jobs N]
#
# clang-tidy reads DIR/compile_commands.json (default build/debug, so configure that first).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

fix=0
build=build/debug
jobs=8
while (($#)); do
  case "$1" in
    --fix) fix=1 ;;
    --build) build=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    *) echo "usage: $0 [--fix] [--build DIR] [--jobs N]" >&2; exit 2 ;;
  esac
  shift
done
[ -f "$build/compile_commands.json" ] || {
  echo "check-style: no $build/compile_commands.json; configure that build first" >&2
  exit 2
}

mapfile -t cxx_files < <(git ls-files -- '*.c' '*.cc' '*.cpp' '*.h' '*.hpp')
failed=0

format_check() {
  if ((fix)); then
    clang-format -i "${cxx_files[@]}"
    return
  fi
  local unformatted
  unformatted=$({ clang-format --dry-run -Werror "${cxx_files[@]}" 2>&1 || true; } |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
  [ -z "$unformatted" ] && return
  echo "check-style: clang-format would change $(wc -l <<<"$unformatted") files" \
    "(tools/check-style.sh --fix rewrites them):"
  sed 's/^/  /' <<<"$unformatted"
  failed=1
}

# The translation units of the build that are the project's own, each with an object file (a
# source built into two targets is checked once).
tidy_units() {
  jq -r '.[] | [.file, .directory + "/" + (.command | capture(" -o (?<o>[^ ]+)").o)] | @tsv' \
    "$build/compile_commands.json" | grep "^$root/" | grep -v "^$root/build/" |
    awk -F '\t' '!seen[$1]++'
}

# What clang-tidy says about each unit is kept in $build/tidy/, and said again only when the unit's
# object file (rebuilt whenever the source or a header it includes changes), the source or a
# .clang-tidy file is newer. The build must be up to date, as tools/test.sh makes sure.
tidy_refresh() {
  local cache=$1 src obj said stale=()
  mkdir -p "$cache"
  said_files=()
  while IFS=$'\t' read -r src obj; do
    said="$cache/$(sed 's|/|%|g' <<<"${src#"$root"/}")"
    said_files+=("$said")
    [ "$said" -nt "$obj" ] && [ "$said" -nt "$src" ] && [ "$said" -nt .clang-tidy ] &&
      [ "$said" -nt engine/.clang-tidy ] && continue
    stale+=("$src" "$said")
  done < <(tidy_units)
  ((${#stale[@]})) || return 0
  echo "check-style: clang-tidy on $((${#stale[@]} / 2)) files"
  # clang-tidy's own status says nothing more than its output does.
  printf '%s\0' "${stale[@]}" | xargs -0 -n 2 -P "$jobs" sh -c \
    'clang-tidy-14 -p "$0" --quiet --use-color=false "$1" >"$2.part" 2>/dev/null; mv "$2.part" "$2"' \
    "$build"
}

# A warning in a header is said once per file that includes it: keep one of each.
tidy_check() {
  local cache="$build/tidy" findings
  if ((fix)); then
    run-clang-tidy-14 -p "$build" -j "$jobs" -quiet -clang-tidy-binary clang-tidy-14 -fix -format \
      -style file "^$root/(?!build/)" >/dev/null 2>&1 || true
    rm -rf "$cache"
    echo "check-style: clang-tidy's fixes applied; rebuild and run again for what is left"
    return
  fi
  tidy_refresh "$cache"
  findings=$(cat "${said_files[@]}" | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): .*\]$' |
    sort -u || true)
  [ -z "$findings" ] && return
  sed "s|^$root/||" <<<"$findings"
  echo "check-style: clang-tidy findings per check:"
  sed -E 's/.*\[([^]]+)\]$/\1/' <<<"$findings" | sort | uniq -c | sort -rn
  failed=1
}

python_check() {
  local args=()
  ((fix)) && args+=(--fix)
  node tools/ruff/lint.mjs "${args[@]}" || failed=1
}

# clang-tidy first: its fixes are formatted after.
tidy_check
format_check
python_check
exit "$failed"
