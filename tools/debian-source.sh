# Sourced by the scripts that build a library from Debian's own source packages.
#   debian_source_unpack DIR PACKAGE FOLDER
# unpacks PACKAGE's upstream tarball into DIR/src/FOLDER, fetching it first if it is not in
# DIR/src yet. A private apt configuration under DIR/apt with a deb-src entry fetches the
# sources, so the machine's own apt set-up stays as it was.
debian_source_fetch() {
  local dir="$1"
  shift
  local apt_dir="$dir/apt"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/preferences.d" \
    "$dir/src"
  cat >"$apt_dir/sources.list" <<'LIST'
deb-src http://deb.debian.org/debian bookworm main
LIST
  cat >"$apt_dir/apt.conf" <<CONF
Dir::State "$apt_dir";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/preferences.d";
Dir::Etc::PreferencesParts "$apt_dir/preferences.d";
CONF
  export APT_CONFIG="$apt_dir/apt.conf"
  [ -n "$(ls -A "$apt_dir/lists" 2>/dev/null | grep -v partial)" ] || apt-get update -qq
  (cd "$dir/src" && apt-get source -qq --download-only "$@")
}

debian_source_unpack() {
  local dir="$1" package="$2" folder="$3"
  [ -d "$dir/src/$folder" ] && return
  [ -n "$(ls "$dir/src/${package}"_*.orig.tar.* 2>/dev/null)" ] || debian_source_fetch "$dir" "$package"
  tar -C "$dir/src" -xf "$(ls "$dir/src/${package}"_*.orig.tar.* | head -1)"
}

# Prints the folder PACKAGE's upstream tarball unpacks to (under DIR/src), unpacking it first:
# for packages whose Debian version moves with security updates, so no version is written down.
debian_source_tree() {
  local dir="$1" package="$2" tarball top
  [ -n "$(ls "$dir/src/${package}"_*.orig.tar.* 2>/dev/null)" ] || debian_source_fetch "$dir" "$package" >&2
  tarball="$(ls "$dir/src/${package}"_*.orig.tar.* | grep -v "\.asc$" | sort -V | tail -1)"
  top="$(tar -tf "$tarball" | head -1 | cut -d/ -f1)"
  [ -d "$dir/src/$top" ] || tar -C "$dir/src" -xf "$tarball"
  echo "$dir/src/$top"
}
