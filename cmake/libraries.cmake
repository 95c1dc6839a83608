find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

foreach(library egl freetype2 glesv2 libcrypto libcurl libssl libutf8proc openal sdl2 sndfile sqlite3
                stb)
    pkg_check_modules(${library} REQUIRED IMPORTED_TARGET GLOBAL ${library})
endforeach()
find_library(TINYGLTF tinygltf REQUIRED)
