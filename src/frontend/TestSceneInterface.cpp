// TestSceneInterface
//   Start    canvas scale, console, notification row, button bar, survivor window; the
//            first lines and notifications; the window opens with its animation
//   Update   input -> widgets; gestures -> camera (not when they start over a widget);
//            keys and bounds; following; routines; tweens; widgets; a line every 2.5 s
//   Draw     the text measure from the renderer (once), the draw list, DrawUi
#include "frontend/TestSceneInterface.h"

#include "records/Language.h"

#include "interface/ConsoleMessages.h"
#include "interface/DragWindow.h"
#include "interface/MouseOver.h"
#include "interface/OnlyButton.h"
#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/UiButton.h"
#include "platform/UiDropdown.h"
#include "platform/UiImage.h"
#include "platform/UiInputBridge.h"
#include "platform/UiInputField.h"
#include "platform/UiSlider.h"
#include "platform/UiText.h"
#include "platform/UiToggle.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Colours are red, green, blue and alpha from 0 to 1. kFrame and kAccent also serve as the toggle
// knob's off and on colours, so changing either one changes the knob too.
constexpr Color kPanel{0.07f, 0.08f, 0.07f, 0.9f};
constexpr Color kFrame{0.5f, 0.48f, 0.4f, 1.0f};
constexpr Color kButton{0.2f, 0.22f, 0.2f, 0.95f};
constexpr Color kInk{0.92f, 0.9f, 0.82f, 1.0f};
constexpr Color kAccent{0.88f, 0.72f, 0.3f, 1.0f};

// Each language's own name, by language index (records/Language.h holds the codes).
constexpr const char* kLanguageNames[] = {"English", "Español", "Português", "Čeština",
                                          "日本語", "Français", "Deutsch", "Русский"};
// The dropdown passes its option index straight on as the language index, so this list must have
// one name per language. The check covers only the count; the order has to be kept by hand.
static_assert(std::size(kLanguageNames) == kLanguageCount);

// The demonstration lines, in turn: one of each family of console line.
constexpr ConsoleMessage kDemoLines[] = {
    ConsoleMessage::survivorsSeatchForLoot, ConsoleMessage::lowHealth,   ConsoleMessage::notEnoughActionPoints,
    ConsoleMessage::characterGotMutation,   ConsoleMessage::equippedWeaponBroke, ConsoleMessage::alreadyChoppingWood,
    ConsoleMessage::farmProducedFood,       ConsoleMessage::characterKilled,
};
constexpr const char* kNames[] = {"Ann", "Viktor", "Keiko", "Luis"};

// The text fills its parent and stays on one line. The returned reference lets a caller change
// either afterwards, as the help text does with wrap.
UiText& Label(UiNode& parent, std::string text, float size, UiAlign align = UiAlign::middleLeft, Color color = kInk)
{
    UiNode& n = parent.AddChild("label");
    n.Stretch();
    auto& t = n.Add<UiText>(std::move(text), size, color);
    t.alignment = align;
    t.wrap = false;
    return t;
}

UiImage& Frame(UiNode& node, Color fill)
{
    auto& image = node.Add<UiImage>(kNoSprite, fill);
    image.outlineThickness = 1.5f;
    image.outlineColor = kFrame;
    return image;
}

// `text` serves first as the node's name and is moved into the label only at the end, so any new
// use of it must come before that last Label call. The node is returned so that a caller can
// anchor it differently.
UiNode& Button(UiNode& parent, std::string text, Vec2 size, Vec2 at, std::function<void()> onClick)
{
    UiNode& n = parent.AddChild(text);
    n.sizeDelta = size;
    n.SetAnchoredPosition(at);
    Frame(n, kButton);
    // The wrapper drops the PointerButton argument, so the handler runs the same way whichever
    // button the click reports.
    n.Add<UiButton>().onClick = [onClick = std::move(onClick)](PointerButton) { onClick(); };
    n.Add<OnlyButton>();
    // A thin bar under the label while hovered.
    UiNode& glow = n.AddChild("hover");
    glow.SetAnchors({0, 0}, {1, 0});
    glow.pivot = {0.5f, 0};
    // Stretched across the bottom edge less 8 units: a button 120 wide gets a bar 112 wide, 4 in
    // from each side.
    glow.sizeDelta = {-8, 3};
    glow.SetAnchoredPosition({0, 3});
    // The bar lies over the button, so it must not catch the pointer itself.
    glow.Add<UiImage>(kNoSprite, kAccent).SetRaycastTarget(false);
    glow.SetActive(false);
    n.Add<MouseOver>().mouseOverObject = &glow;
    Label(n, std::move(text), 16, UiAlign::middleCenter);
    return n;
}

} // namespace

// rts and follow share one cameraTarget, and the notification hook set in Start writes to it as
// well. Panning, following and jumping to a place therefore all work on the same goal.
TestSceneInterface::TestSceneInterface(Camera& camera_, const ArtSprites& art_, int mapSide_)
    : camera(camera_), art(art_), mapSide(mapSide_), resources(AssetFolder() / "text"), texts(resources),
      panels(tweens, &runner), rts(camera, cameraTarget), follow(camera, cameraTarget)
{
    // Language 0 has to be loaded before Start, which composes its first lines and notifications
    // from these texts.
    for (const std::string& name : LocalizationResourceNames(0)) texts.LoadLocalizedText(name);
    // The test map's cells are one unit across, 0.87 up.
    rts.boundUnitsPerCellX = 1.0f;
    rts.boundUnitsPerCellY = 0.85f;
    rts.cameraOrthoValue = 2;
    rts.minZoom = 2.0f;
    rts.maxZoom = 12.0f;
    rts.zoomFactor = 0.05f;   // a wheel notch (20 pixels of pinch) is one unit of size
    rts.speed = 0.9f;
}

// The console routines hold a pointer to the console. Members are destroyed only after this body,
// so the routines stop while the console still exists.
TestSceneInterface::~TestSceneInterface() { runner.StopAll(); }

// The camera must already have its position and size, as both are read here. The console, the
// notifications and the window must exist before the posts and the opening animation at the end.
void TestSceneInterface::Start(Vec2 screen)
{
    ui.SetScreenSize(screen);
    // A screen 720 high gives scale 1 and 1080 gives 1.5. A height of 480 would give 0.67 and is
    // held at 0.75; 1600 would give 2.22 and is held at 2.
    ui.SetScaleFactor(std::clamp(screen.y / 720.0f, 0.75f, 2.0f));
    UiNode& root = ui.AddCanvas("hud").Root();
    // The target and zoom start from what the camera shows now, so the controls begin from the
    // current view and not from their defaults.
    cameraTarget.position = camera.Position();
    rts.targetZoom = camera.OrthographicSize();

    console = std::make_unique<ConsolePanel>(root, 44.0f);

    NotificationSprites sprites;
    sprites.typeOfLootSprites = {art.tree, art.zombie, art.fogCloud, art.grass[1], art.grass[0], art.tree};
    sprites.SupplieSprite = {art.grass[2], art.hexOutline};
    sprites.portrait = [this](int id) { return id % 2 ? art.zombie : art.survivor; };
    sprites.neutral = art.particle;
    NotificationPool::Hooks hooks;
    // The hook sets the shared target and leaves the camera itself alone.
    hooks.moveCameraTarget = [this](Vec2 place) { cameraTarget.position = place; };
    notifications = std::make_unique<NotificationPool>(root, std::move(sprites), std::move(hooks), Vec2{16, -84});

    BuildButtonBar(root);
    BuildSurvivorWindow(root);

    // Five of the eight demonstration lines appear at once, and the next post goes on with the
    // sixth. The notifications leave nextNotification at 5, so the first press of Notify posts
    // isFullyExplored with "Viktor" at the first place.
    for (int i = 0; i < 5; ++i) PostDemoLine();
    for (int i = 0; i < 5; ++i) PostDemoNotification(i);
    panels.OpenPanelWithAnimationScale(*window);
}

void TestSceneInterface::BuildButtonBar(UiNode& root)
{
    UiNode& bar = root.AddChild("buttons");
    bar.SetAnchors({1, 0}, {1, 0});
    bar.pivot = {1, 0};
    // Three buttons 120 wide, 128 apart, span 376 units, which leaves 7 at each end of the bar.
    bar.sizeDelta = {390, 44};
    bar.SetAnchoredPosition({-12, 44});
    Frame(bar, kPanel);
    Button(bar, "Window", {120, 32}, {-128, 0}, [this] {
        // The window is built after this bar, so the handler reads the member when clicked; a copy
        // captured here would be too early. Asking the window for its state also keeps the button
        // right after the cross has closed it.
        if (window->IsActiveSelf())
            panels.ClosePanelWithAnimationScale(*window);
        else
            panels.OpenPanelWithAnimationScale(*window);
    });
    Button(bar, "Message", {120, 32}, {0, 0}, [this] { PostDemoLine(); });
    Button(bar, "Notify", {120, 32}, {128, 0}, [this] { PostDemoNotification(nextNotification); });
}

void TestSceneInterface::BuildSurvivorWindow(UiNode& root)
{
    window = &root.AddChild("SurvivorWindow");
    window->sizeDelta = {360, 290};
    window->SetAnchoredPosition({380, 90});
    Frame(*window, kPanel);

    // The drag keeps the handle's centre under the pointer, measured from the window's
    // centre: so the handle is anchored there too.
    UiNode& title = window->AddChild("title");
    title.sizeDelta = {360, 34};
    // The window is 290 high, so its top edge is 145 above the centre; half of the 34-high strip
    // comes off that, which gives 128.
    title.SetAnchoredPosition({0, 145 - 17});
    title.Add<UiImage>(kNoSprite, Color{0.16f, 0.15f, 0.12f, 1});
    title.Add<DragWindow>().thisWindow = window;
    Label(title, "  Survivor", 18, UiAlign::middleLeft, kAccent);
    UiNode& close = Button(title, "\xC3\x97", {28, 28}, {0, 0}, [this] { panels.ClosePanelWithAnimationScale(*window); });
    // Button placed the cross relative to the centre of the title; these lines move it to 4 units
    // inside the right edge.
    close.SetAnchors({1, 0.5f}, {1, 0.5f});
    close.pivot = {1, 0.5f};
    close.SetAnchoredPosition({-4, 0});

    // A row hangs from the window's top edge with 12 units free on each side, and `y` is its
    // negative distance from that edge. Rows are 32 high and start 44 apart (-48, -92, -136,
    // -180), so 12 units lie between them.
    auto row = [this](const char* caption, float y) -> UiNode& {
        UiNode& r = window->AddChild(caption);
        r.SetAnchors({0, 1}, {1, 1});
        r.pivot = {0.5f, 1};
        r.sizeDelta = {-24, 32};
        r.SetAnchoredPosition({0, y});
        UiNode& left = r.AddChild("caption");
        left.SetAnchors({0, 0}, {0.38f, 1});
        left.sizeDelta = {0, 0};
        Label(left, caption, 16);
        return r;
    };
    // The field takes the right 60% of the row. The caption ends at 38%, which leaves a gap of 2%.
    auto field = [](UiNode& r) -> UiNode& {
        UiNode& f = r.AddChild("field");
        f.SetAnchors({0.4f, 0}, {1, 1});
        f.sizeDelta = {0, 0};
        return f;
    };

    // Name: an input field with a placeholder.
    UiNode& name = field(row("Name", -48));
    Frame(name, Color{0.03f, 0.03f, 0.03f, 1});
    auto& input = name.Add<UiInputField>();
    input.characterLimit = 16;
    UiNode& typed = name.AddChild("text");
    typed.Stretch();
    typed.sizeDelta = {-12, 0};
    input.textComponent = &typed.Add<UiText>(std::string(), 16.0f, kInk);
    input.textComponent->alignment = UiAlign::middleLeft;
    input.textComponent->wrap = false;
    UiNode& hint = name.AddChild("placeholder");
    hint.Stretch();
    hint.sizeDelta = {-12, 0};
    Label(hint, "type a name", 16, UiAlign::middleLeft, Color{0.6f, 0.6f, 0.55f, 1});
    input.placeholder = &hint;
    // An edit that ends empty adds nothing. The name goes straight to the console, without the
    // routine that PostDemoLine uses.
    input.onEndEdit = [this](const std::string& text) {
        if (!text.empty()) console->Console().Append("<color=#FFFFFF>" + text + "</color>");
    };

    // Follow: a toggle whose knob sits at -30 when on and +30 when off.
    UiNode& follow = field(row("Follow", -92));
    UiNode& track = follow.AddChild("track");
    track.SetAnchors({0, 0.5f}, {0, 0.5f});
    track.pivot = {0, 0.5f};
    track.sizeDelta = {90, 26};
    Frame(track, Color{0.03f, 0.03f, 0.03f, 1});
    auto& toggle = track.Add<UiToggle>();
    UiNode& knob = track.AddChild("knob");
    knob.sizeDelta = {28, 22};
    // The starting place must match the off state, because the handler below moves the knob only
    // on a change. The track reaches 45 units from its centre and the knob 30 + 14 = 44, so it
    // stays just inside.
    knob.SetAnchoredPosition({30, 0});
    knob.Add<UiImage>(kNoSprite, kFrame).SetRaycastTarget(false);
    // Capturing `knob` by reference refers to the node itself and not to the local name, so it
    // stays valid after this function returns, as long as the node lives.
    toggle.onValueChanged = [&knob](bool on) {
        knob.SetAnchoredPosition({on ? -30.0f : 30.0f, 0});
        knob.Get<UiImage>()->color = on ? kAccent : kFrame;
    };

    // Volume: a slider with its value beside it.
    UiNode& volume = field(row("Volume", -136));
    UiNode& groove = volume.AddChild("slider");
    groove.SetAnchors({0, 0.5f}, {0.75f, 0.5f});
    groove.sizeDelta = {0, 10};
    groove.Add<UiImage>(kNoSprite, Color{0.03f, 0.03f, 0.03f, 1});
    auto& slider = groove.Add<UiSlider>();
    slider.SetRange(0, 100);
    slider.SetWholeNumbers(true);
    UiNode& fill = groove.AddChild("fill");
    fill.Add<UiImage>(kNoSprite, kAccent).SetRaycastTarget(false);
    UiNode& handle = groove.AddChild("handle");
    handle.sizeDelta = {12, 12};
    handle.Add<UiImage>(kNoSprite, kInk).SetRaycastTarget(false);
    slider.fill = &fill;
    slider.handle = &handle;
    UiNode& number = volume.AddChild("value");
    number.SetAnchors({0.8f, 0}, {1, 1});
    number.sizeDelta = {0, 0};
    // SetValueWithoutNotify does not call the handler that writes this number, so the text here
    // and the value set below must be changed together.
    UiText& numberText = Label(number, "70", 16);
    slider.onValueChanged = [&numberText](float v) { numberText.text = std::to_string(static_cast<int>(v)); };
    slider.SetValueWithoutNotify(70);

    // Language: a dropdown that switches the console's texts.
    UiNode& language = field(row("Language", -180));
    Frame(language, kButton);
    auto& dropdown = language.Add<UiDropdown>();
    UiNode& caption = language.AddChild("caption");
    caption.Stretch();
    caption.sizeDelta = {-12, 0};
    dropdown.captionText = &caption.Add<UiText>(std::string(), 16.0f, kInk);
    dropdown.captionText->alignment = UiAlign::middleLeft;
    dropdown.captionText->wrap = false;
    dropdown.itemHeight = 28;
    dropdown.fontSize = 16;
    dropdown.SetOptions({std::begin(kLanguageNames), std::end(kLanguageNames)});
    // Lines composed earlier keep their language; only texts looked up after the load use the new
    // one. The line posted at the end shows the switch at once, so it must come after the loading
    // loop.
    dropdown.onValueChanged = [this](int index) {
        texts.SetToLoadNewLanguage();
        for (const std::string& name : LocalizationResourceNames(index)) texts.LoadLocalizedText(name);
        PostDemoLine();
    };

    UiNode& hintRow = window->AddChild("help");
    hintRow.SetAnchors({0, 0}, {1, 0});
    hintRow.pivot = {0.5f, 0};
    // The last row ends 212 units below the window's top and this block begins at 220. A further
    // row would need a taller window.
    hintRow.sizeDelta = {-24, 60};
    hintRow.SetAnchoredPosition({0, 10});
    UiText& help = Label(hintRow, "Drag the map with the mouse, wheel to zoom, WASD or arrows to move. "
                                  "Left-click a notification to go there, right-click to dismiss.",
                         13, UiAlign::upperLeft, Color{0.7f, 0.7f, 0.64f, 1});
    // Label turns wrapping off, and this text is too long for one line of the window.
    help.wrap = true;
}

// The text is looked up and composed here, and the finished string goes to a routine that advances
// when Update ticks the runner.
void TestSceneInterface::PostDemoLine()
{
    const LocalizedLookup lookup = [this](std::string_view key) { return L(key); };
    // With eight lines and four names, a line meets the same name on every round: counter 9 gives
    // lowHealth and "Viktor", as 1 did.
    const ConsoleMessage message = kDemoLines[nextLine % std::size(kDemoLines)];
    const char* who = kNames[nextLine % std::size(kNames)];
    ++nextLine;
    runner.Start(ConsoleLineRoutine(&console->Console(), ComposeConsoleMessage(message, lookup, who).text), this,
                 "console");
}

// Post, name and place wrap separately at 6, 4 and 5. For 7 that gives foundNewItem, "Luis" and
// the place {-3.5, 2.6}; a full combination returns after 60 posts.
void TestSceneInterface::PostDemoNotification(int which)
{
    const LocalizedLookup lookup = [this](std::string_view key) { return L(key); };
    // Places on the test map: figures, a wood, a far corner.
    constexpr Vec2 kPlaces[] = {{2.5f, -0.87f}, {-0.5f, 0.87f}, {-3.5f, 2.6f}, {8.0f, 6.0f}, {-12.0f, -8.0f}};
    constexpr NotificationPost kPosts[] = {
        NotificationPost::characterHasDied, NotificationPost::foundNewItem, NotificationPost::survivorIsStarving,
        NotificationPost::newLocationFound, NotificationPost::militarySuppliesFound, NotificationPost::isFullyExplored,
    };
    const NotificationPost post = kPosts[static_cast<std::size_t>(which) % std::size(kPosts)];
    const char* who = kNames[static_cast<std::size_t>(which) % std::size(kNames)];
    notifications->Post(ComposeNotification(post, lookup, who), kPlaces[static_cast<std::size_t>(which) % std::size(kPlaces)],
                        which);
    // The count follows the number just posted, so the Notify button continues from there.
    nextNotification = which + 1;
}

void TestSceneInterface::Update(FrameContext& ctx)
{
    // Unscaled time keeps the gestures, camera, widgets and line timer going when game time is
    // slowed or stopped. The runner and tweens are given the clock itself.
    const float dt = ctx.clock.UnscaledDeltaTime();
    // Widgets take the input first, because the gesture step asks whether the pointer is over one
    // of them.
    FeedUiSystem(ui, ctx.input);
    gestures.Update(ctx.input, dt);
    rts.HandleGestures(gestures.Events(), dt, ui.IsPointerOverAnyWidget());
    // '=' (the '+' key) zooms in and '-' out, like a slow pinch.
    const float keyZoom = float(ctx.input.GetKey(Key::equals)) - float(ctx.input.GetKey(Key::minus));
    // While a widget has the focus, '-' and '=' belong to the text being typed.
    if (keyZoom != 0 && !ui.HasFocus()) rts.HandleZoom(keyZoom, dt);

    CameraFrame frame;
    frame.deltaSeconds = dt;
    // Focus on any widget counts as name editing here, not just focus on the name field.
    frame.isNameEditing = ui.HasFocus();
    frame.horizontal = ctx.input.GetAxis("Horizontal");
    frame.vertical = ctx.input.GetAxis("Vertical");
    frame.mapWidth = mapSide;
    rts.Update(frame);
    follow.Update(frame);

    // Routines and tweens step before the widgets, so ui.Update works with the positions and
    // states they set in this frame.
    runner.Tick(ctx.clock);
    tweens.Tick(ctx.clock);
    ui.Update(dt);

    untilNextLine -= dt;
    if (untilNextLine <= 0) {
        // Adding the interval keeps the overshoot: at -0.01 the next wait is 2.49 s, so the rhythm
        // does not drift. After a very long frame the timer may stay below zero, and the following
        // frames then post one line each until it has caught up.
        untilNextLine += kLineEverySeconds;
        PostDemoLine();
    }
}

void TestSceneInterface::Draw(Renderer& renderer, const SpriteAtlas& atlas)
{
    // Measuring needs the renderer, which Start does not receive, so this waits for the first
    // Draw. The width function keeps a reference to that renderer, which must therefore outlive
    // its use by the interface.
    if (!metricsInstalled) {
        UiTextMetrics metrics;
        metrics.width = [&renderer](std::string_view text, float size) {
            // MeasureText takes whole sizes, so 19.5 is measured as 20, and a size that would
            // round to 0 is measured as 1.
            return renderer.MeasureText(text, std::max(1, static_cast<int>(std::lround(size)))).x;
        };
        // Measuring at size 100 keeps rounding small in the ratio: a height of 118 gives 1.18. If
        // the renderer reports no height, 1.2 is used so that lines do not collapse onto each
        // other.
        metrics.lineHeightEm = renderer.MeasureText("Ag", 100).y / 100.0f;
        if (metrics.lineHeightEm <= 0) metrics.lineHeightEm = 1.2f;
        ui.SetTextMetrics(std::move(metrics));
        metricsInstalled = true;
    }
    const Vec2 screen{static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())};
    // This is where the interface learns of a resized window, before the draw list is built for
    // the new size.
    if (screen != ui.ScreenSize()) ui.SetScreenSize(screen);
    UiDrawList list;
    ui.BuildDrawList(list);
    renderer.DrawUi(list, atlas);
}
