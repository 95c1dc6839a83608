/*
 * Reads recipe text into blocks and hands them out by name or kind. Read splits each line into
 * words, opens a block for an unindented line and adds an indented one to the block opened last.
 * Variables stay as written until Recipe::Lines fills them in, so a child or a caller can change
 * values inside inherited lines. A RecipeLine is then used up word by word, and numbers are worked
 * out only when asked for.
 */
#include "content_builder/figures/recipe_book.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdlib>
#include <iomanip>
#include <optional>
#include <sstream>

namespace builder {
namespace {

std::vector<std::string> SplitWords(const std::string& line) {
    // Cuts off a comment before splitting, even where the slashes stand inside quotes. Without
    // one, find gives npos and the whole line is kept.
    std::istringstream stream(line.substr(0, line.find("//")));
    std::vector<std::string> words;
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    return words;
}

// Works from left to right, collecting a product and adding it to the sum at each plus or minus.
// "2*-3+1" makes -6, then adds 1 for -5, and "4--3" gives 7. Other text gives nullopt, which is
// how a list of numbers finds its end.
std::optional<float> Evaluate(const std::string& text) {
    float sum = 0;
    float product = 1;
    for (const char* at = text.c_str();; ++at) {
        // A minus before a negative variable leaves two signs in a row.
        for (; *at == '-'; ++at) product = -product;
        // Checked before strtof, which would also accept leading blanks and words such as "inf" or
        // "nan". This also turns away empty text.
        if (!std::isdigit(*at) && *at != '.') return std::nullopt;
        char* end = nullptr;
        product *= std::strtof(at, &end);
        at = end;
        if (*at == '*') continue;
        sum += product;
        if (*at == '\0') return sum;
        if (*at != '+' && *at != '-') return std::nullopt;
        product = *at == '-' ? -1.0f : 1.0f;
    }
}

}  // namespace

RecipeLine::RecipeLine(std::vector<std::string> words, std::string origin)
    : words(std::move(words)), origin(std::move(origin)) {}

RecipeLine RecipeLine::With(const Variables& variables) const {
    RecipeLine result = *this;
    for (std::string& word : result.words) {
        // The value goes in as text without brackets: "$w*2" with w set to 1+2 becomes "1+2*2",
        // which is 5. The search starts again from the front, so a value may itself hold
        // variables. A name ends at the first character that is not a letter.
        for (size_t start; (start = word.find('$')) != std::string::npos;) {
            size_t end = start + 1;
            while (end < word.size() && std::isalpha(word[end])) ++end;
            const std::string name = word.substr(start + 1, end - start - 1);
            const auto value = variables.find(name);
            if (value == variables.end()) Fail(fmt::format("${} has no value", name));
            word.replace(start, end - start, value->second);
        }
    }
    return result;
}

bool RecipeLine::AtNumber() const {
    // Looks at the word without consuming it.
    return !AtEnd() && Evaluate(words[next]).has_value();
}

std::string RecipeLine::Word() {
    if (AtEnd()) Fail("the line ends too early");
    return words[next++];
}

float RecipeLine::Number() {
    const std::string word = Word();
    const std::optional<float> value = Evaluate(word);
    if (!value) Fail(fmt::format("expected a number, found \"{}\"", word));
    return *value;
}

std::vector<float> RecipeLine::Numbers() {
    std::vector<float> numbers;
    while (AtNumber()) numbers.push_back(Number());
    return numbers;
}

std::vector<float> RecipeLine::Numbers(size_t count) {
    std::vector<float> numbers(count);
    for (float& number : numbers) number = Number();
    return numbers;
}

void RecipeLine::Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {}", origin, problem));
}

std::vector<RecipeLine> Recipe::Lines(const Variables& overrides) const {
    Variables values = overrides;
    // insert does not replace existing keys, so the overrides, already in place, win over the
    // block's own values.
    values.insert(variables.begin(), variables.end());
    std::vector<RecipeLine> result;
    for (const RecipeLine& line : lines) result.push_back(line.With(values));
    return result;
}

void RecipeBook::Read(std::string_view text, std::string_view fileName) {
    std::istringstream stream{std::string(text)};
    int number = 0;
    for (std::string source; std::getline(stream, source);) {
        // Counted before empty lines are skipped, so that messages give the real line number.
        RecipeLine line(SplitWords(source), fmt::format("{}:{}", fileName, ++number));
        if (line.AtEnd()) continue;
        // The line has at least one word by now, so front() has a character to look at.
        if (!std::isspace(source.front())) {
            Open(std::move(line));
        } else if (recipes.empty()) {
            line.Fail("an indented line needs a heading above it");
        } else {
            recipes.back().lines.push_back(std::move(line));
        }
    }
}

void RecipeBook::Open(RecipeLine heading) {
    // Braces evaluate in order, so the first word is the kind and the second the name.
    Recipe recipe{.kind = heading.Word(), .name = heading.Word()};
    while (!heading.AtEnd()) {
        const std::string word = heading.Word();
        // Each colon takes one parent; a further name without its own colon would become a flag.
        if (word == ":") {
            const auto index = indexByName.find(heading.Word());
            if (index == indexByName.end()) heading.Fail("the parent is not defined above");
            const Recipe& parent = recipes[index->second];
            recipe.lines.insert(recipe.lines.end(), parent.lines.begin(), parent.lines.end());
            recipe.flags.insert(parent.flags.begin(), parent.flags.end());
            // Replaces what is already there, so a later parent wins over an earlier one, and the
            // block's own values have to follow the colon. After a parent with w=1, "w=2" gives 2.
            for (const auto& [name, value] : parent.variables) recipe.variables[name] = value;
        } else if (const size_t equals = word.find('='); equals != std::string::npos) {
            recipe.variables[word.substr(0, equals)] = word.substr(equals + 1);
        } else {
            recipe.flags.insert(word);
        }
    }
    // The size is the index the recipe gets from push_back below. Indices stay right when the
    // vector grows; pointers and references from Find and OfKind do not, so reading has to be
    // finished before they are kept.
    if (!indexByName.emplace(recipe.name, recipes.size()).second) {
        heading.Fail(fmt::format("\"{}\" is defined twice", recipe.name));
    }
    recipes.push_back(std::move(recipe));
}

const Recipe& RecipeBook::Find(std::string_view name) const {
    const auto index = indexByName.find(name);
    if (index == indexByName.end()) {
        throw std::runtime_error(fmt::format("no recipe is called \"{}\"", name));
    }
    return recipes[index->second];
}

std::vector<const Recipe*> RecipeBook::OfKind(std::string_view kind) const {
    std::vector<const Recipe*> found;
    for (const Recipe& recipe : recipes) {
        if (recipe.kind == kind) found.push_back(&recipe);
    }
    return found;
}

}  // namespace builder
