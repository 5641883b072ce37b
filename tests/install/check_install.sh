#!/usr/bin/env bash
# check_install.sh CMAKE BUILD_DIR PREFIX APP_ID ICON_SIZE...
#
# Installs the build in BUILD_DIR into the scratch folder PREFIX with
# `cmake --install`, as a user or a packager would, then checks what landed
# there: exactly the expected files, programs that run, a desktop entry and
# metainfo that the freedesktop validators accept, and the icon's PNG files
# at their sizes with alpha.  Every fault is reported before the status.
set -uo pipefail

cmake=$1 build=$2 prefix=$3 app_id=$4
shift 4
sizes=("$@")

faults=0
fault() {
  echo "FAULT: $*"
  faults=$((faults + 1))
}

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fault "$tool is missing (tools/packages.sh lists its package)"
done

rm -rf "$prefix"
if ! "$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log"
  echo "FAULT: cmake --install failed"
  exit 1
fi

# Exactly these files, nothing missing and nothing stray.
desktop=share/applications/$app_id.desktop
metainfo=share/metainfo/$app_id.metainfo.xml
expected=(bin/evapcalc bin/evapindex "$desktop" "$metainfo")
for size in "${sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
actual=$(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [[ "$actual" != "$wanted" ]]; then
  fault "installed files differ from the expected ones:"
  diff <(echo "$wanted") <(echo "$actual")
fi

# The programs are executable, and the installed calculator calculates.
for program in evapcalc evapindex; do
  [[ -x "$prefix/bin/$program" ]] || fault "bin/$program is not executable"
done
result=$("$prefix/bin/evapindex" 2.7 53.5 98.7 165.3 2>&1)
[[ "$result" == "571.35" ]] || fault "the installed evapindex printed '$result', not 571.35"

# The desktop entry: valid without warnings, starting evapcalc with the
# theme's icon, named in English and in Chinese (UTF-8 bytes).
if [[ -f "$prefix/$desktop" ]]; then
  report=$(desktop-file-validate "$prefix/$desktop" 2>&1)
  status=$?
  if [[ $status -ne 0 ]] || grep -qE '(error|warning):' <<<"$report"; then
    fault "desktop-file-validate refused the desktop entry:"
    echo "$report"
  fi
  for line in "Exec=evapcalc" "Icon=$app_id" "Terminal=false" "Type=Application" \
      "Name=Evaporation Index Calculator" "Name[zh_CN]=蒸发指数计算法"; do
    grep -qxF "$line" "$prefix/$desktop" || fault "the desktop entry lacks the line $line"
  done
fi

# The metainfo: valid, and naming the same id and desktop entry.
if [[ -f "$prefix/$metainfo" ]]; then
  if ! report=$(appstreamcli validate --no-net "$prefix/$metainfo" 2>&1); then
    fault "appstreamcli refused the metainfo:"
    echo "$report"
  fi
  grep -qF "<id>$app_id</id>" "$prefix/$metainfo" || fault "the metainfo's id is not $app_id"
  grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$prefix/$metainfo" ||
    fault "the metainfo does not launch $app_id.desktop"
fi

# The icons: PNG files of their folder's size, 8-bit RGBA (colour type 6).
for size in "${sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [[ -f "$png" ]] || continue
  # The signature, then the IHDR chunk: width, height, bit depth, colour type.
  read -r -a header < <(od -An -tu1 -N26 "$png" | tr -s ' \n' ' ')
  signature="${header[*]:0:8}"
  width=$(((header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19]))
  height=$(((header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23]))
  if [[ "$signature" != "137 80 78 71 13 10 26 10" ]]; then
    fault "$png is not a PNG file"
  elif [[ $width -ne $size || $height -ne $size || ${header[24]} -ne 8 || ${header[25]} -ne 6 ]]; then
    fault "$png is ${width}x${height}, depth ${header[24]}, colour type ${header[25]}, not ${size}x${size} 8-bit RGBA"
  fi
done

if [[ $faults -gt 0 ]]; then
  echo "$faults fault(s) in the installation in $prefix"
  exit 1
fi
echo "installed and checked: ${#expected[@]} files in $prefix"
