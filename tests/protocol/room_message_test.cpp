/*
 * Decodes a message holding one number and checks that it is taken only when single precision can
 * hold it.
 */
#include "protocol/room_message.h"

namespace protocol {
namespace {

TEST(RoomMessage, AFloatOutsideTheRangeOfOneIsRefused) {
    const auto value = [](std::string_view number) -> std::optional<RoomValue> {
        const auto message =
            RoomMessage::Decode(fmt::format(R"({{"kind":"Event","values":[[{}]]}})", number));
        if (!message) return std::nullopt;
        return message->values.at(0);
    };
    EXPECT_EQ(value("2.5"), RoomValue(2.5f));
    EXPECT_EQ(value("-3.4e38"), RoomValue(-3.4e38f));
    // The largest float is about 3.403e38, so the first of these is just past it.
    for (const char* number : {"3.5e38", "-1e39", "1e300"}) {
        EXPECT_EQ(value(number), std::nullopt) << number;
    }
}

}  // namespace
}  // namespace protocol
