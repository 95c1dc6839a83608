#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace builder {

using Variables = std::map<std::string, std::string, std::less<>>;

/// One indented line of a recipe, read word by word.
class RecipeLine {
public:
    RecipeLine(std::vector<std::string> words, std::string origin);

    /// A copy with every `$name` replaced by its value.
    RecipeLine With(const Variables& variables) const;

    bool AtEnd() const { return next == words.size(); }
    bool AtNumber() const;
    std::string Word();
    /// A number, or sums and products of numbers written without blanks ("2*-3+1").
    float Number();
    /// All the numbers up to the next word.
    std::vector<float> Numbers();
    /// Exactly `count` numbers.
    std::vector<float> Numbers(size_t count);

    /// Throws, naming the file and line.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::vector<std::string> words;
    std::string origin;
    size_t next = 0;
};

/// A block of a recipe file: `kind name [: parent...] [variable=value...] [flag...]` and the
/// indented lines below it. A block has its parents' lines before its own, and their variables
/// and flags unless it sets them itself.
struct Recipe {
    std::string kind;
    std::string name;
    Variables variables;
    std::set<std::string, std::less<>> flags;
    std::vector<RecipeLine> lines;

    /// The lines with their variables filled in; `overrides` hold over the block's own.
    std::vector<RecipeLine> Lines(const Variables& overrides = {}) const;
};

/// The blocks of a set of recipe files. Shapes, models, poses and clips all use this syntax.
class RecipeBook {
public:
    /// A parent must have been read before the blocks that name it.
    void Read(std::string_view text, std::string_view fileName);

    /// Throws when there is no such block.
    const Recipe& Find(std::string_view name) const;
    /// In the order in which they were read.
    std::vector<const Recipe*> OfKind(std::string_view kind) const;

private:
    void Open(RecipeLine heading);

    std::vector<Recipe> recipes;
    std::map<std::string, size_t, std::less<>> indexByName;
};

}  // namespace builder
