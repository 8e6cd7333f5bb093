#include <gmock/gmock.h>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "bake/Process.h"
#include "drive/LiveLevel.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixVoice.h"
#include "engine/core/Input.h"
#include "engine/data/Files.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/scene/Transform.h"
#include "game/GameEngine.h"
#include "game/player/Player.h"
#include "main/Launch.h"
#include "main/ProgramIcon.h"
#include "support/Child.h"
#include "support/Environment.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using Bake::RunProgram;

constexpr const char* kTitle = "PelmoUnderTest";
constexpr const char* kHasDisplay = "PELMO_TEST_HAS_DISPLAY";

std::string Program(const char* name) {
    return Device::DataFolder("pelmo") / "../../bin" / name;
}

void Xdotool(std::vector<std::string> words) {
    words.insert(words.begin(), {"xdotool", "search", "--name", kTitle});
    RunProgram(words);
}

/// The number of the display that an X server started with `-displayfd 1` wrote among its messages, or none yet.
std::optional<std::string> DisplayNumberIn(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && std::ranges::all_of(line, [](char c) { return c >= '0' && c <= '9'; })) return line;
    }
    return std::nullopt;
}

/// Runs the current test again on an X server of its own, unless this is that run. Answers whether it has. The server
/// picks a display number that no other server holds: one chosen for it beforehand could be taken by a test beside it
/// before the server had started.
bool RanOnADisplayOfItsOwn() {
    if (std::getenv(kHasDisplay)) return false;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const TempFolder folder;
    // It stays up between clients: a server that resets as the last one leaves turns away whoever connects meanwhile,
    // such as the test that looks for the game's dialog.
    Child server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-nolisten", "tcp", "-noreset"},
                 folder / "server");
    std::optional<std::string> number;
    if (!Eventually([&] { return (number = DisplayNumberIn(server.output())).has_value(); }))
        throw std::runtime_error("The X server did not start: " + server.output());
    RunProgram({"env", "-u", "WAYLAND_DISPLAY", "DISPLAY=:" + *number, "SDL_VIDEODRIVER=x11",
                fmt::format("{}=1", kHasDisplay), Program("pelmo-tests"),
                fmt::format("--gtest_filter={}.{}", test->test_suite_name(), test->name())});
    return true;
}

/// Starts a level in a window of the size that the visitors expect, and with sound as the game opens it.
struct LevelWindow {
    explicit LevelWindow(const std::string& level, bool withSound = false) {
        Screen::FitWindow(window.pixelSize());
        Graphics::AttachDevice();
        if (withSound) AudioSystem::Get().OpenDevice();
        const LaunchOptions options{.level = level};
        PrepareWorld(options);
        StartGame(options);
    }

    Window window{{.title = kTitle, .size = {180, 320}}};
    World world;
};

/// Works the window from outside while the game runs in it. Each wait ends only when the game has noticed.
class Visitor final : public Component {
public:
    std::string doing = "starting";

private:
    static constexpr double kPatience = 120.0;

    void OnStart() override { StartRoutine(Visit()); }
    void OnUpdate() override {
        if (Time::realTime() > kPatience) Application::instance().Quit();
    }

    Routine Visit() {
        co_await Until([] { return Drive::FindRunningLevel() != nullptr; });
        const Game::Player& player = *Drive::FindRunningLevel()->player();

        doing = "touching";
        Xdotool({"mousemove", "--window", "%1", "90", "200", "mousedown", "1"});
        co_await Until([] { return Input::instance().IsHeld(); });
        EXPECT_NEAR(Input::instance().position().y, 120.0f, 1.0f);

        doing = "dragging down, and letting go outside the window";
        Xdotool({"mousemove", "--window", "%1", "90", "350", "mouseup", "1"});
        co_await Until([&] { return player.position().y > 1.0f; });

        doing = "widening";
        Xdotool({"windowsize", "%1", "500", "400"});
        co_await Until([] { return Screen::size() == Vec2(300.0f, 400.0f); });

        doing = "clicking between the side bars";
        Xdotool({"mousemove", "--window", "%1", "130", "100", "click", "1"});
        co_await Until([] { return Input::instance().WasPressed(); });
        EXPECT_LT(glm::distance(Input::instance().position(), Vec2(30.0f, 300.0f)), 1.5f);

        doing = "pressing Escape";
        RunProgram({"xdotool", "key", "Escape"});
        co_await Until([] { return Input::instance().WasBackPressed(); });

        doing = "done";
        Application::instance().Quit();
    }
};

TEST(Window, PlaysByMouseFollowsAResizeAndTakesEscape) {
    if (RanOnADisplayOfItsOwn()) return;
    LevelWindow game("intro");
    const auto& visitor = SceneObject::Create("Visitor").AddComponent<Visitor>();
    WindowLoop(game.window, game.world).Run();

    EXPECT_EQ(visitor.doing, "done");
    EXPECT_EQ(Log::errorCount(), 0);
}

/// Launches the creature, hides the window from outside while it flies, and shows it again some seconds later. It reads
/// the game's clocks and the creature's place at every frame.
class Hider final : public Component {
public:
    static constexpr double kHiddenSeconds = 3.0;
    /// Long enough for the game to notice and come to rest.
    static constexpr double kSettleSeconds = 1.0;

    enum class Moment { Hiding, Resting, Showing };

    struct Reading {
        std::chrono::steady_clock::time_point when;
        float delta = 0.0f;
        double time = 0.0;
        float levelTime = 0.0f;
        float worldTime = 0.0f;
        Vec2 position;
    };
    std::string doing = "starting";
    /// The last frame before the window was hidden, and the first after it was shown again.
    Reading lastSeen;
    std::optional<Reading> firstBack;
    /// The two frames round the longest wait between frames.
    Reading beforeGap;
    Reading afterGap;
    /// Called from outside the game: as it hides the window, once the game has had time to rest, and as it shows it.
    std::function<void(Moment)> atMoment = [](Moment) {};

private:
    enum Stage { Shown, Hidden, ShownAgain };

    void OnStart() override { StartRoutine(Visit()); }

    void OnUpdate() override {
        const Game::GameEngine* level = Drive::FindRunningLevel();
        if (!level) return;
        const Reading now{std::chrono::steady_clock::now(),
                          Time::unscaledDeltaTime(),
                          Time::time(),
                          level->time(),
                          level->worldTime(),
                          level->player()->position()};
        if (_stage == Shown) lastSeen = now;
        if (_stage == ShownAgain && !firstBack) firstBack = now;
        if (_last && now.when - _last->when > afterGap.when - beforeGap.when) beforeGap = *_last, afterGap = now;
        _last = now;
        if (Time::unscaledTime() > kPatience) Application::instance().Quit();
    }

    Routine Visit() {
        co_await Until([] { return Drive::FindRunningLevel() != nullptr; });
        const Game::Player& player = *Drive::FindRunningLevel()->player();

        doing = "launching";
        Xdotool({"mousemove", "--window", "%1", "90", "200", "mousedown", "1", "mousemove", "--window", "%1", "90",
                 "350", "mouseup", "1"});
        co_await Until([&] { return player.position().y > 1.0f; });

        doing = "hiding";
        _outside = std::jthread([this] {
            atMoment(Moment::Hiding);
            Xdotool({"windowunmap", "--sync", "%1"});
            _stage = Hidden;
            std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
            atMoment(Moment::Resting);
            std::this_thread::sleep_for(std::chrono::duration<double>(kHiddenSeconds - kSettleSeconds));
            atMoment(Moment::Showing);
            Xdotool({"windowmap", "--sync", "%1"});
            _stage = ShownAgain;
        });
        co_await Until([this] { return firstBack.has_value(); });
        for (int frame = 0; frame < kFramesAfter; ++frame) co_await NextFrame();
        doing = "done";
        Application::instance().Quit();
    }

    static constexpr double kPatience = 60.0;
    static constexpr int kFramesAfter = 10;
    std::atomic<Stage> _stage = Shown;
    std::optional<Reading> _last;
    std::jthread _outside;
};

TEST(Window, StandsStillWhileHiddenAndGoesOnWithoutAJump) {
    if (RanOnADisplayOfItsOwn()) return;
    LevelWindow game("intro");
    const auto& hider = SceneObject::Create("Hider").AddComponent<Hider>();
    WindowLoop(game.window, game.world).Run();
    ASSERT_EQ(hider.doing, "done");

    // Across the spell the clocks moved by a few frames at most, and the creature is still in the air.
    const Hider::Reading& seen = hider.lastSeen;
    const Hider::Reading& back = *hider.firstBack;
    constexpr float kFewFrames = 0.5f;
    EXPECT_GT(seen.levelTime, 0.0f);
    EXPECT_LT(back.time - seen.time, kFewFrames);
    EXPECT_LT(back.levelTime - seen.levelTime, kFewFrames);
    EXPECT_LT(back.worldTime - seen.worldTime, kFewFrames);
    EXPECT_GT(back.position.y, 1.0f);

    // No frame ran while it was hidden, and the first frame back took as long on every clock as an ordinary one.
    const Hider::Reading& before = hider.beforeGap;
    const Hider::Reading& after = hider.afterGap;
    EXPECT_GT(std::chrono::duration<double>(after.when - before.when).count(), Hider::kHiddenSeconds - 0.5);
    constexpr float kOrdinaryFrame = 1.0f / 50.0f;
    EXPECT_GT(after.delta, 0.0f);
    EXPECT_LT(after.delta, kOrdinaryFrame);
    EXPECT_NEAR(after.time - before.time, after.delta, 1e-6);
    EXPECT_NEAR(after.levelTime - before.levelTime, after.delta, 1e-4f);
    EXPECT_NEAR(after.worldTime - before.worldTime, after.delta, 1e-4f);
    EXPECT_LT(glm::distance(after.position, before.position), 0.5f);
    EXPECT_EQ(Log::errorCount(), 0);
}

/// Plays through SDL's driver that writes the mix to a file, in real time: the loudspeaker of a test.
class DiskSpeaker {
public:
    /// How many frames it has played so far.
    std::size_t played() const {
        return std::filesystem::exists(file()) ? std::filesystem::file_size(file()) / kFrame : 0;
    }
    /// The loudest sample among the frames it played from `first` up to `end`.
    float Peak(std::size_t first, std::size_t end) const {
        const std::string bytes = ReadFile(file());
        std::vector<float> samples(std::min(end, bytes.size() / kFrame) * 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        float peak = 0.0f;
        for (std::size_t i = 2 * first; i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
        return peak;
    }

private:
    static constexpr std::size_t kFrame = 2 * sizeof(float);  ///< The mix's own format: two floats.

    std::filesystem::path file() const { return _folder / "mix.raw"; }

    TempFolder _folder;
    AudioDriver _driver{"disk"};
    Variable _output{"SDL_DISKAUDIOFILE", file().string()};
};

TEST(Window, IsSilentWhileHiddenAndHeardAgainAfter) {
    if (RanOnADisplayOfItsOwn()) return;
    const DiskSpeaker speaker;
    LevelWindow game("intro", /*withSound=*/true);
    auto& hider = SceneObject::Create("Hider").AddComponent<Hider>();
    std::map<Hider::Moment, std::size_t> playedAt;
    hider.atMoment = [&](Hider::Moment moment) { playedAt[moment] = speaker.played(); };
    WindowLoop(game.window, game.world).Run();
    ASSERT_EQ(hider.doing, "done");
    const std::size_t end = speaker.played();

    constexpr std::size_t kQuarterSecond = kMixRate / 4;
    constexpr float kAudible = 1e-3f;
    ASSERT_GT(playedAt[Hider::Moment::Hiding], kQuarterSecond);
    EXPECT_GT(speaker.Peak(playedAt[Hider::Moment::Hiding] - kQuarterSecond, playedAt[Hider::Moment::Hiding]),
              kAudible);
    EXPECT_GT(playedAt[Hider::Moment::Showing], playedAt[Hider::Moment::Resting] + kQuarterSecond);
    EXPECT_EQ(speaker.Peak(playedAt[Hider::Moment::Resting], playedAt[Hider::Moment::Showing]), 0.0f);
    EXPECT_GT(speaker.Peak(playedAt[Hider::Moment::Showing], end), kAudible);
    EXPECT_EQ(Log::errorCount(), 0);
}

/// The window's icon as the desktop reads it: the width, the height, then each pixel from the top left as 0xAARRGGBB.
std::vector<std::uint32_t> DesktopIcon() {
    std::string window = RunProgram({"xdotool", "search", "--name", kTitle});
    window.erase(window.find_last_not_of('\n') + 1);
    const std::string answer =
        RunProgram({"xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32x", "=$0+", "_NET_WM_ICON"});
    std::vector<std::uint32_t> values;
    for (size_t at = answer.find('='); at != std::string::npos; at = answer.find(',', at + 1))
        values.push_back(static_cast<std::uint32_t>(std::stoul(answer.substr(at + 1), nullptr, 16)));
    return values;
}

TEST(Window, WearsTheGamesIcon) {
    if (RanOnADisplayOfItsOwn()) return;
    Window window({.title = kTitle, .size = {180, 320}});
    const World world;
    PrepareWorld({});
    const auto file = Application::instance().folders().data / ProgramIcon::kFile;
    window.SetIcon(file);

    const Bitmap baked = Bitmap::FromPng(ReadFile(file));
    const std::vector<std::uint32_t> icon = DesktopIcon();
    ASSERT_EQ(icon.size(), 2U + static_cast<size_t>(baked.width() * baked.height()));
    EXPECT_EQ(icon[0], ProgramIcon::kSide);
    EXPECT_EQ(icon[1], ProgramIcon::kSide);
    int differ = 0;
    for (int y = 0; y < baked.height(); ++y) {
        for (int x = 0; x < baked.width(); ++x) {
            const Pixel pixel = baked.At(x, baked.height() - 1 - y);
            const std::uint32_t argb = (pixel.a << 24U) | (pixel.r << 16U) | (pixel.g << 8U) | pixel.b;
            differ += icon[2 + static_cast<size_t>(y * baked.width() + x)] != argb;
        }
    }
    EXPECT_EQ(differ, 0);
}

TEST(Window, GoesWithoutAnIconWhenItsFileIsMissingOrBad) {
    const TempFolder folder;
    WriteFile(folder / "bad.png", "\x89PNG and then nothing");
    std::vector<std::string> warnings;
    const Log::Redirect listen([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning) warnings.emplace_back(message);
    });
    Window window({.title = kTitle, .headless = true});
    for (const char* name : {"missing.png", "bad.png"}) window.SetIcon(folder / name);
    EXPECT_THAT(warnings, testing::Each(testing::HasSubstr("without an icon")));
    EXPECT_EQ(warnings.size(), 2U);
}

TEST(Window, TheGameSaysWhyItCannotStart) {
    const TempFolder empty;
    const auto start = [&](const std::string& videoDriver) {
        RunProgram({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=" + videoDriver,
                    "SDL_AUDIODRIVER=dummy", Program("pelmo"), "--save-dir", empty.path(), "--data-dir", empty.path()});
    };
    const std::pair<std::string, std::string> cases[] = {
        {"x11", "no display"}, {"dummy", "OpenGL ES 3.0"}, {"offscreen", "ContentBundles/builtin"}};
    for (const auto& reason : cases) {
        EXPECT_THAT([&] { start(reason.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason.second)));
    }
}

/// The windows of that title that ask the desktop to treat them as dialogs. SDL names its dialogs in a type of text
/// that xdotool cannot read, so they are found among the root's children.
std::vector<std::string> Dialogs(const std::string& title) {
    std::vector<std::string> dialogs;
    std::istringstream lines(RunProgram({"xwininfo", "-root", "-children"}));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string window;
        if (line.find(fmt::format("\"{}\"", title)) == std::string::npos || !(words >> window)) continue;
        try {
            if (RunProgram({"xprop", "-id", window, "_NET_WM_WINDOW_TYPE"}).find("_NET_WM_WINDOW_TYPE_DIALOG") !=
                std::string::npos)
                dialogs.push_back(window);
        } catch (const std::runtime_error&) {
            // The game's own window of that title, gone since it was listed.
        }
    }
    return dialogs;
}

/// A game that waits in its dialog takes a request to stop as a quit event that it cannot read there.
struct KillUnlessEnded {
    Child& child;
    ~KillUnlessEnded() {
        if (!child.HasEnded()) child.Signal(SIGKILL);
    }
};

TEST(Window, TheGameTellsAPlayerInADialogWhyItCannotGoOn) {
    if (RanOnADisplayOfItsOwn()) return;
    const TempFolder folder;
    // Started from a menu, the game has a display and no terminal, so the dialog is all that a player sees of why. SDL
    // starts the first driver of a list that it can, in any case: here one that shows a window.
    Child game(
        {"env", "SDL_VIDEODRIVER=X11,offscreen", Program("pelmo"), "--save-dir", folder / "saves", "--level", "none"},
        folder / "log");
    const KillUnlessEnded guard{game};
    std::vector<std::string> dialogs;
    ASSERT_TRUE(Eventually([&] { return !(dialogs = Dialogs("Pelmo")).empty(); })) << game.output();
    EXPECT_FALSE(game.HasEnded()) << "it waits for the player";
    // The dialog may show before it listens for keys, so the key is pressed again until it is taken.
    for (int press = 0; press < 20 && !game.HasEnded(); ++press) {
        try {
            RunProgram({"xdotool", "key", "--window", dialogs.front(), "Return"});
        } catch (const std::runtime_error&) {
            // The dialog closed between the question and the press.
        }
        for (int wait = 0; wait < 50 && !game.HasEnded(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(game.HasEnded()) << "a press of the key closes it";
    EXPECT_THAT(game.output(), testing::HasSubstr("There is no level named \"none\""));
}

TEST(Window, TheGameShowsNoDialogWhereItsVideoDriverShowsNothing) {
    if (RanOnADisplayOfItsOwn()) return;
    const TempFolder empty;
    // Each is a way of naming a driver that shows nothing, as SDL reads its variable, beside a live display that a
    // dialog would open on and wait.
    int run = 0;
    for (const char* named : {"offscreen", "Offscreen", "OFFSCREEN", "offscreen, dummy", "dummy,offscreen", "dummy",
                              "evdev", "wayland,offscreen"}) {
        Child game({"env", fmt::format("SDL_VIDEODRIVER={}", named), Program("pelmo"), "--save-dir", empty / "saves",
                    "--data-dir", empty.path()},
                   empty / fmt::format("{}.log", ++run));
        const KillUnlessEnded guard{game};
        EXPECT_TRUE(Eventually([&] { return game.HasEnded(); })) << named << " waits in a dialog: " << game.output();
    }
}

TEST(Application, OpensOnlyWebAddresses) {
    const World world;
    const Log::Redirect quiet([](Log::Level, std::string_view) {});
    Application& application = Application::instance();
    EXPECT_TRUE(application.OpenURL("https://example.org/a?b=c"));
    for (const char* other : {"file:///etc/passwd", "--help", "", "https://example.org/\n-x", "javascript:0"})
        EXPECT_FALSE(application.OpenURL(other)) << other;
    EXPECT_EQ(application.requests().lastUrl, "https://example.org/a?b=c");
}

}
}
