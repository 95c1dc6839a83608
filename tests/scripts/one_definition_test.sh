#!/usr/bin/env bash
# The check of one definition of each type, over two headers of a store's catalogue: it names the
# type that both define in one namespace, and none of those that differ by namespace, are only
# declared, specialised, or kept in an unnamed namespace.
set -uo pipefail
cd "$(dirname "$0")/../fixtures/one_definition"
output=$(python3 ../../scripts/one_definition.py legacy session)
status=$?
expected="game::Pack is defined in legacy/catalogue.h and session/catalogue.h"
if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
    printf 'expected status 1 and:\n%s\ngot status %s and:\n%s\n' "$expected" "$status" "$output"
    exit 1
fi
