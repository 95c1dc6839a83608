// Names, messages and notices come from the server and from other players, and end up in labels.

#include "engine/ui/text/rich_text.h"

#include "fuzzer.h"

using engine::ui::RichText;

std::vector<std::string> fuzz::Examples() {
    return {"<b>Six</b> <i><u>runs</u></i><br><color=#ff8000aa>é漢</color> <color=red>out",
            "<size=150%>A</size><size=+4>B<size=12><sprite=2><link=\"terms\">read</link>"};
}

void fuzz::Try(std::string_view input) {
    for (const bool readTags : {true, false}) {
        const RichText text = RichText::Parse(input, 32, readTags);
        for (const RichText::Character& character : text.characters) {
            Expect(character.link >= -1 && character.link < std::ssize(text.links), "links exist");
            Expect(character.size >= 0 && character.size < 1000, "a size can be drawn");
        }
    }
}
