# Writes the macro ladder behind REFLECT. A ladder expands in one pass, where a recursive macro
# would rescan a hundred-field record hundreds of times in every file that includes it.
set(ladder "#pragma once\n#define ORVANTA_EACH(f, t, ...) __VA_OPT__(ORVANTA_EACH_0(f, t, __VA_ARGS__))\n")
foreach(step RANGE 319)
    math(EXPR next "${step} + 1")
    string(APPEND ladder "#define ORVANTA_EACH_${step}(f, t, x, ...) f(t, x) "
                         "__VA_OPT__(ORVANTA_EACH_${next}(f, t, __VA_ARGS__))\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/for_each.h CONTENT "${ladder}")
