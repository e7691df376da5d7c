# Shared by test.sh and run.sh: package installation, configuration and build.

KVP_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev libgl-dev
  libqscintilla2-qt6-dev
  libgdal-dev gdal-bin libproj-dev proj-bin proj-data
  libsodium-dev libzip-dev libpolyclipping-dev
  # Parametric objects: the formula evaluator.
  libmuparser-dev
  # Triangulation and convex hulls (header-only).
  libcgal-dev
  # Meshes: OBJ reading; meshio and assimp write the meshes the reader tests compare with.
  libtinyobjloader-dev python3-meshio assimp-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  # Photos: the EXIF reader, and the tagger the photo tests use.
  libexif-dev libimage-exiftool-perl
  desktop-file-utils poppler-utils
  qt6-translations-l10n fonts-wine
  xvfb x11-utils
  # Window checks under Xvfb: screenshots and the clipboard.
  xauth imagemagick xclip
  # Pictures: TIFF and WebP for Qt, photo metadata, and the tools the picture tests compare with.
  qt6-image-formats-plugins libexif-dev libimage-exiftool-perl libxml2-utils
  # Web services: JSON answers with their key order, and the map server the web tests ask.
  nlohmann-json3-dev mapserver-bin
  # Instrument raw data: the peer reader the Zeiss and Sokkia conversions are compared with.
  totalopenstation
  # free33: the transformation and free-stationing tests solve the fits again with numpy.
  python3-numpy
  # readers36: the shell's LandXML and HeXML readers (libxml2's SAX2 parser).
  libxml2-dev
  # view38: the 3D viewer's scene library and OpenGL widget; Mesa renders it under Xvfb.
  libopenscenegraph-dev libqt6opengl6-dev libgl1-mesa-dri
  # coordinator: binary glTF models in the 3D viewer.
  libassimp-dev
  # excel46: kvpexcel writes workbooks with libxlsxwriter; its tests read them with openpyxl
  # (and GDAL) and show its windows under Xvfb.
  libxlsxwriter-dev python3-openpyxl xvfb xauth
  # comm45: the serial-line tests run the instrument on a socat pseudo-terminal pair.
  socat
  # flight42: the 3D viewer's video recording pipes frames into ffmpeg; its tests check them with ffprobe.
  ffmpeg
  # sky42: the 3D mouse through the space navigator daemon's client library.
  libspnav-dev
)

kvp_install_packages() {
  local missing=()
  for p in "${KVP_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

kvp_configure_and_build() {
  local build_type="${KVP_BUILD_TYPE:-RelWithDebInfo}"
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type" ${KVP_CMAKE_ARGS:-}
  cmake --build build -j "$(nproc)"
}
