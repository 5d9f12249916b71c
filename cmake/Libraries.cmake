find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(THIRD_PARTY REQUIRED
    sdl2 SDL2_image glesv2 egl pangocairo fontconfig openal sndfile theoradec theoraenc ogg
    libcurl cpp-httplib sqlite3 pugixml openssl icu-uc icu-i18n spdlog fmt)

# Every file is compiled with the same flags, so that one precompiled header serves them all.
# scripts/check_layers.py, not the include path, keeps third-party headers inside the platform.
include_directories(SYSTEM ${THIRD_PARTY_INCLUDE_DIRS})
add_compile_options(${THIRD_PARTY_CFLAGS_OTHER})
link_libraries(fmt pthread)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE ${THIRD_PARTY_LIBRARIES} box2d)

add_library(sandbox_libraries INTERFACE)
target_link_libraries(sandbox_libraries INTERFACE cpp-httplib sqlite3 ssl crypto gif)
