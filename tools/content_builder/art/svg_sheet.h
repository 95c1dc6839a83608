#pragma once

#include <string>
#include <vector>

namespace builder {

/// One picture of an SVG source, as a document that stands alone.
struct SvgPicture {
    /// A resource path; with a leading '/', a path below the output folder.
    std::string path;
    std::string document;
    /// "left top right bottom" in pixels, or empty for a picture that stretches as a whole.
    std::string slice;
};

/// The pictures of a source file: one for each top-level <symbol> and each variant of it, or else
/// the file itself under `path`. docs/content.md describes the format. Throws on bad XML.
std::vector<SvgPicture> SplitSvg(const std::string& path, const std::string& source);

}  // namespace builder
