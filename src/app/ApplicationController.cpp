/*
 * Brings the game up in one coroutine, in which each step waits for what the next one needs. An
 * error thrown while loading travels up through the awaited routines to `RoutineBootstrap`, which
 * reports it to the application and stops, leaving `_loaded` false and the completion event
 * unsent. The platform service is the exception: its connection is not awaited, and a failure
 * there is only logged.
 */
#include "app/ApplicationController.h"

#include <atomic>

#include "engine/data/Register.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "framework/localisation/LocalisationController.h"
#include "framework/view/ViewController.h"
#include "model/AnalyticsController.h"
#include "model/AssetController.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "model/OptionsController.h"
#include "model/SocialController.h"
#include "model/services/NativePluginPlatformService.h"

namespace Pelmo {

using namespace Model;
using Kavu::Localisation::LocalisationController;
using Services::NativePluginPlatformService;

ENGINE_REGISTER(ApplicationController, "Pelmo.ApplicationController");

namespace {

/// Waits for a service to load, and throws once it never will.
template <class Service>
Engine::Routine RoutineWaitFor() {
    // Success is tested first, so a failure text does not matter once the service has loaded. An
    // empty text means that it is still trying.
    while (!Service::instance()->IsLoaded()) {
        if (const std::string& failure = Service::instance()->failure(); !failure.empty())
            throw Engine::Error("{}", failure);
        co_await Engine::NextFrame();
    }
}

/// Starts both loads and waits for the first to succeed. Throws once neither will.
Engine::Routine RoutineLoadTextsAndAnalytics() {
    // The analytics service answers on a thread of its own.
    const auto analyticsAnswered = std::make_shared<std::atomic<bool>>(false);
    const auto analytics = AnalyticsController::instance();
    const auto texts = LocalisationController::instance();
    // The callback shares ownership of the flag, so an answer that comes after this routine has
    // ended still writes to live memory. The flag is atomic because of the other thread.
    analytics->Load([analyticsAnswered] { *analyticsAnswered = true; });
    texts->Load();
    co_await Engine::Until([&] {
        // If the texts fail while analytics has yet to answer, the wait goes on, since analytics
        // may still succeed. It ends without success only when both are settled.
        return texts->IsLoaded() || analytics->IsLoaded() || (*analyticsAnswered && !texts->failure().empty());
    });
    if (!texts->IsLoaded() && !analytics->IsLoaded()) throw Engine::Error("{}", texts->failure());
}

}

void ApplicationController::OnWake() {
    Singleton::OnWake();
    if (_autoBootstrap) StartBootstrap();
}

void ApplicationController::StartBootstrap() {
    // The exchange marks the start and tells whether it had already happened, so a later call
    // starts no second routine.
    if (!std::exchange(_started, true)) StartRoutine(RoutineBootstrap());
}

Engine::Routine ApplicationController::RoutineBootstrap() {
    co_await Engine::NextFrame();
    try {
        co_await RoutineLoadServices();
    } catch (const std::exception& error) {
        Engine::Application::instance().Fail(error.what());
        co_return;
    }
    if (_cameraFill) _cameraFill->object().SetActive(false);
    // Set before the event, so that listeners already see `IsLoaded` as true.
    _loaded = true;
    EventBootstrapComplete(*this);
}

Engine::Routine ApplicationController::RoutineLoadServices() {
    OptionsController::instance()->Apply();
    co_await RoutineLoadTextsAndAnalytics();
    co_await RoutineWaitFor<DataController>();
    AssetController::instance()->Load();
    co_await RoutineWaitFor<AssetController>();

    const auto service = std::make_shared<NativePluginPlatformService>();
    // Published before connecting, so the callback and other code can find the service while it is
    // still connecting.
    _platformService = service;
    service->Connect(false, HandlePlatformServiceComplete);
    // Loading the progress begins without waiting for the connection to answer.
    GameProgressController::instance()->Load(service);
    co_await Engine::Until([] { return GameProgressController::instance()->IsLoaded(); });
    SocialController::instance()->Load(service, service);
}

void ApplicationController::HandlePlatformServiceComplete(bool success) {
    if (success) return;
    // Playing on a device that has no game services is nobody's mistake.
    const bool expected = !Engine::DeviceServices::instance().gameServices().IsAvailable();
    Engine::Log::Write(
        expected ? Engine::Log::Level::Info : Engine::Log::Level::Error,
        fmt::format("[ApplicationController] Failed to load {}", NativePluginPlatformService::kFullName));
}

}
