/*
 * Builds each figure recipe of the content folder at near and far detail, then checks the winding
 * of its parts and the triangle count of the whole figure.
 */
#include "content_builder/figures/figure_parts.h"
#include "support/tests_folder.h"

namespace builder {
namespace {

/// A face wound the wrong way is a hole in the game, and a bad normal a black patch.
TEST(Figures, FacesPointOutwardAndStayWithinTheBudget) {
    const RecipeBook book = ReadRecipeBook(TestsFolder() / "../content/models", ".shape");
    // Without this, an empty book would pass with nothing checked.
    ASSERT_FALSE(book.OfKind("figure").empty());
    for (const Recipe* figure : book.OfKind("figure")) {
        for (const auto& [detail, budget] : {std::pair(Detail::Near, 4000u), {Detail::Far, 650u}}) {
            size_t triangles = 0;
            for (const FigurePart& part : BuildParts(*figure, book, detail)) {
                const Mesh& mesh = part.mesh;
                triangles += mesh.TriangleCount();
                float outward = 0;
                float area = 0;
                for (size_t first = 0; first < mesh.indices.size(); first += 3) {
                    const auto corner = [&](int i) {
                        return mesh.vertices[mesh.indices[first + i]];
                    };
                    const glm::vec3 face = glm::cross(corner(1).position - corner(0).position,
                                                      corner(2).position - corner(0).position);
                    // The cross product is as long as twice the triangle's area, so large faces
                    // weigh more. With unit normals, the limit of half the area means an average
                    // cosine of 0.5, or 60 degrees; a part wound backwards gives a negative sum.
                    outward += glm::dot(face, corner(0).normal);
                    area += glm::length(face);
                }
                EXPECT_GE(outward, area * 0.5f) << figure->name << " " << part.name;
            }
            EXPECT_LE(triangles, budget) << figure->name;
        }
    }
}

}  // namespace
}  // namespace builder
