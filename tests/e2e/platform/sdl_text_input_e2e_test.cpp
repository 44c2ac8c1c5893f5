// The real window's text entry on SDL's offscreen driver: off from the start, typed text and the
// backspace key reach the game only while a field wants them, and SDL's text input follows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace {

// Puts the text straight on SDL's event queue as one event, with no keyboard involved. The event
// starts zeroed and the copy stops one byte short of the buffer, so the text stays null-terminated
// and a longer string is cut.
void PushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
    SDL_PushEvent(&e);
}

void PushBackspace() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&e);
}

// Keeps only text and backspace events, in arrival order, so other events the window raises cannot
// upset the tests' counts and indexes.
std::vector<engine::PlatformEvent> Poll(engine::IPlatform& platform) {
    std::vector<engine::PlatformEvent> out;
    platform.PollEvents(out);
    std::erase_if(out, [](const engine::PlatformEvent& e) {
        return e.type != engine::PlatformEvent::Type::TextInput && e.type != engine::PlatformEvent::Type::Backspace;
    });
    return out;
}

TEST(SdlTextInput, TypedTextReachesTheGameOnlyWhileAFieldWantsIt) {
    engine::PlatformConfig config;
    config.videoDriver = "offscreen";
    std::string error;
    std::unique_ptr<engine::IPlatform> platform = engine::CreatePlatform(config, &error);
    ASSERT_TRUE(platform) << error;
    EXPECT_FALSE(SDL_IsTextInputActive()) << "off until a field is focused";
    PushText("lost");
    PushBackspace();
    // This poll must come before text input is switched on, so that both events are judged while
    // no field wants them.
    EXPECT_TRUE(Poll(*platform).empty());

    platform->SetTextInput(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    PushText("中a");
    PushBackspace();
    const auto typed = Poll(*platform);
    // The two characters, four bytes in UTF-8, arrive as one event, and the backspace is the
    // second.
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0].type, engine::PlatformEvent::Type::TextInput);
    EXPECT_EQ(typed[0].text, "中a");
    EXPECT_EQ(typed[1].type, engine::PlatformEvent::Type::Backspace);

    platform->SetTextInput(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
    PushText("late");
    EXPECT_TRUE(Poll(*platform).empty());
}

}  // namespace
