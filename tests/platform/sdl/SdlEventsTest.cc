/*
 * Feeds made-up SDL events through the backend and checks what the game sees of them. Small
 * builders fill in the events, push puts them on SDL's own queue, and pollEvents turns them into
 * Input and AppEvents. The backend remembers between polls whether its window is minimised, hidden
 * or focused, so the order of events matters. The tests that depend on this first poll once to
 * clear what starting up left in the queue.
 */
#include <functional>

#include "OffscreenBackendTest.h"
#include "platform/input/Input.h"

using platform::AppEvents;
using platform::Input;
using platform::Vector2;

namespace {

// SDL marks a mouse event it made from a touch by the value of which; the default 0 stands for a
// real mouse.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the key code is filled in, so the cases rest on that and not on the place of the key on the
// keyboard.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Typed text and composition text lie in different members of the event union, so the type picks
// where to write. The copy is cut to fit the event's fixed buffer and always ends in a zero.
SDL_Event textEvent(Uint32 type, const char* value) {
    SDL_Event e{};
    e.type = type;
    char* out = type == SDL_TEXTINPUT ? e.text.text : e.edit.text;
    SDL_strlcpy(out, value, SDL_TEXTINPUTEVENT_TEXT_SIZE);
    return e;
}

// One row of the table: the events arrive together in a single poll, and holds judges the state
// after it.
struct EventCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::function<bool(const Input&, const AppEvents&)> holds;
};

std::vector<EventCase> eventCases() {
    return {
        {"left button press is a pointer down where it happened",
         {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)},
         [](const Input& in, const AppEvents&) {
             return in.pointerDown() && in.pointerPosition() == Vector2(10, 20);
         }},
        {"the right button is not the pointer",
         {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20)},
         [](const Input& in, const AppEvents&) { return !in.pointerDown(); }},
        {"mouse copies of touches are ignored",
         {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID)},
         [](const Input& in, const AppEvents&) { return !in.pointerDown(); }},
        {"a finger is the pointer, in screen pixels",
         {fingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.25f)},
         [](const Input& in, const AppEvents&) {
             // On the 540 by 960 screen, 0.5 * 540 = 270 and 0.25 * 960 = 240.
             return in.pointerDown() && in.pointerPosition() == Vector2(270, 240);
         }},
        {"only the first finger counts",
         {fingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.25f), fingerEvent(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
          fingerEvent(SDL_FINGERMOTION, 8, 0.2f, 0.2f), fingerEvent(SDL_FINGERUP, 8, 0.2f, 0.2f)},
         [](const Input& in, const AppEvents&) {
             // Finger 8 goes down, moves and lifts while finger 7 stays, so neither the position
             // nor the press may change.
             return in.pointerHeld() && !in.pointerUp() && in.pointerPosition() == Vector2(270, 240);
         }},
        {"lifting the first finger ends the press",
         {fingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.25f), fingerEvent(SDL_FINGERUP, 7, 0.5f, 0.5f)},
         [](const Input& in, const AppEvents&) { return in.pointerUp() && !in.pointerHeld(); }},
        {"escape is also the back key",
         {keyEvent(SDL_KEYDOWN, SDLK_ESCAPE)},
         [](const Input& in, const AppEvents&) { return in.keyDown("escape") && in.backKeyDown(); }},
        {"the Android back key is the back key",
         {keyEvent(SDL_KEYDOWN, SDLK_AC_BACK)},
         [](const Input& in, const AppEvents&) { return in.backKeyDown(); }},
        {"keys go by lower-case SDL name",
         {keyEvent(SDL_KEYDOWN, SDLK_f), keyEvent(SDL_KEYDOWN, SDLK_LSHIFT)},
         [](const Input& in, const AppEvents&) {
             // SDL calls the key "Left Shift"; the input knows it in lower case.
             return in.keyDown("f") && in.keyDown("left shift") && !in.backKeyDown();
         }},
        {"a released key is no longer held",
         {keyEvent(SDL_KEYDOWN, SDLK_f), keyEvent(SDL_KEYUP, SDLK_f)},
         [](const Input& in, const AppEvents&) { return !in.keyHeld("f"); }},
        {"typed text and the composition reach the input",
         {textEvent(SDL_TEXTINPUT, "あ"), textEvent(SDL_TEXTINPUT, "い"), textEvent(SDL_TEXTEDITING, "う")},
         [](const Input& in, const AppEvents&) {
             // Two pieces of typed text in one poll are joined in order, while the unfinished
             // composition is kept apart.
             return in.textInput() == "あい" && in.composition() == "う";
         }},
        {"losing focus keeps the tank playing",
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
         [](const Input&, const AppEvents& app) { return !app.paused && !app.resumed; }},
        {"minimising pauses",
         {windowEvent(SDL_WINDOWEVENT_MINIMIZED)},
         [](const Input&, const AppEvents& app) { return app.paused && !app.resumed; }},
        {"hiding pauses",
         {windowEvent(SDL_WINDOWEVENT_HIDDEN)},
         [](const Input&, const AppEvents& app) { return app.paused && !app.resumed; }},
        {"the system sending the app away pauses",
         {plain(SDL_APP_WILLENTERBACKGROUND)},
         [](const Input&, const AppEvents& app) { return app.paused; }},
        {"quitting",
         {plain(SDL_QUIT)},
         [](const Input&, const AppEvents& app) { return app.quit && !app.paused; }},
    };
}

// SDL_PushEvent copies the event into the queue but takes a pointer that is not const, hence the
// copy in the loop. A pushed window event only reports a change; the window itself stays as it
// was.
void push(const std::vector<SDL_Event>& events) {
    for (SDL_Event e : events)
        SDL_PushEvent(&e);
}

}  // namespace

TEST_F(OffscreenBackendTest, TranslatesEvents) {
    Input settle;
    AppEvents ignored;
    backend->pollEvents(settle, ignored);
    for (const EventCase& c : eventCases()) {
        // New for each case, so that no key or press is carried over from the one before.
        Input input;
        AppEvents app;
        push(c.events);
        backend->pollEvents(input, app);
        EXPECT_TRUE(c.holds(input, app)) << c.name;
        // Back in the foreground for the next case.
        push({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), windowEvent(SDL_WINDOWEVENT_RESTORED),
              windowEvent(SDL_WINDOWEVENT_SHOWN), plain(SDL_APP_DIDENTERFOREGROUND)});
        // Empties the queue and lets the backend take in the return; what it reports here is not
        // checked.
        backend->pollEvents(input, app);
    }
}

// Minimised and hidden are two separate reasons to be away, and the app resumes only once both are
// gone.
TEST_F(OffscreenBackendTest, PausesOnTheWayOutAndResumesOnlyWhenFullyBack) {
    Input input;
    AppEvents start;
    backend->pollEvents(input, start);

    // Each step polls into its own AppEvents, so a flag seen there was raised by that poll.
    AppEvents out;
    push({windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_HIDDEN)});
    backend->pollEvents(input, out);
    EXPECT_TRUE(out.paused);

    // Restored but still hidden: not back yet; focus alone changes nothing.
    AppEvents halfway;
    push({windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    backend->pollEvents(input, halfway);
    EXPECT_FALSE(halfway.resumed);
    EXPECT_FALSE(halfway.paused);

    AppEvents back;
    // Minimised was lifted a step earlier, so this takes away the last reason and brings the
    // resume.
    push({windowEvent(SDL_WINDOWEVENT_SHOWN)});
    backend->pollEvents(input, back);
    EXPECT_TRUE(back.resumed);
    EXPECT_FALSE(back.paused);
}

TEST_F(OffscreenBackendTest, TextInputFollowsTheSwitch) {
    backend->setTextInput(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    backend->setTextInput(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

// The pixel positions expected of fingers in the event table depend on this size.
TEST_F(OffscreenBackendTest, ScreenIsThePortraitTarget) {
    EXPECT_EQ(backend->screenSize(), Vector2(540, 960));
    EXPECT_TRUE(backend->offscreen());
}

// Hidden or minimised, nothing is seen; out of focus, the window still shows.
TEST_F(OffscreenBackendTest, VisibilityFollowsTheWindow) {
    using V = platform::Backend::Visibility;
    Input input;
    AppEvents app;
    backend->pollEvents(input, app);
    struct Case {
        Uint8 event;
        V seen;
    } cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, V::Unfocused}, {SDL_WINDOWEVENT_MINIMIZED, V::Hidden},
        {SDL_WINDOWEVENT_RESTORED, V::Unfocused},   {SDL_WINDOWEVENT_FOCUS_GAINED, V::Shown},
        {SDL_WINDOWEVENT_HIDDEN, V::Hidden},        {SDL_WINDOWEVENT_SHOWN, V::Shown},
    };
    // The rows build on each other and must stay in order. Restoring gives Unfocused because the
    // focus lost in the first row is still away; showing after hiding gives Shown because the
    // focus had come back by then.
    for (const Case& c : cases) {
        push({windowEvent(c.event)});
        backend->pollEvents(input, app);
        // The event is a Uint8, which would print as a character without the cast.
        EXPECT_EQ(backend->visibility(), c.seen) << int(c.event);
    }
}
