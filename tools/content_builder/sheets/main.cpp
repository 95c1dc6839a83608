/*
 * Passes the folders given on the command line to the contact sheet writer, and exits with 2 for a
 * wrong argument count, 1 for a thrown error, else 0.
 */
#include <fmt/format.h>

#include "content_builder/sheets/contact_sheets.h"

int main(int argc, char** argv) try {
    if (argc != 4 && argc != 5) {
        fmt::print(stderr,
                   "usage: orvanta-sheets PROJECT_FOLDER BUILT_CONTENT OUTPUT_FOLDER [CLIPS]\n");
        return 2;
    }
    builder::WriteContactSheets(builder::Path(argv[1]) / "content", argv[2], argv[3],
                                argc == 5 ? argv[4] : "");
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
