find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal freetype2 libcurl libcrypto libzip stb)

find_file(TEXT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(EMOJI_FONT NotoColorEmoji.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)

# Only the engine's source files see these libraries' headers.
add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::LIBRARIES fmt::fmt Threads::Threads)
target_compile_definitions(third_party INTERFACE TEXT_FONT_FILE="${TEXT_FONT}" EMOJI_FONT_FILE="${EMOJI_FONT}")
