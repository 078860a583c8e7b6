#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing,
# so a second run costs nothing. Besides the tools and libraries: the face
# the sheets and notes are laid out for (fonts-urw-base35, through which
# fontconfig draws "Helvetica" in Nimbus Sans), and DejaVu Sans, in which
# the tests draw them a second time.
set -euo pipefail
packages=(build-essential cmake qt6-base-dev qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev
          googletest libbenchmark-dev xvfb xauth clang-format poppler-utils fonts-urw-base35 fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installation de : ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
