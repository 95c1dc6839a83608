set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(ORVANTA_GAME_OPTIMISATION -O2 CACHE STRING "Optimisation flag of the game and server code")
set(ORVANTA_SANITIZE "" CACHE STRING "Sanitizers, as -fsanitize takes them")

# No fused multiply-add: a seed must give the same match on every machine.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
                    -gline-tables-only -fdebug-compilation-dir=. "SHELL:-Xclang -fno-pch-timestamp")
# The standard library of Debian 12 calls a deprecated function of its own in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_link_options(-fuse-ld=mold)

if(ORVANTA_SANITIZE)
    add_compile_options(-fsanitize=${ORVANTA_SANITIZE} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${ORVANTA_SANITIZE})
endif()
