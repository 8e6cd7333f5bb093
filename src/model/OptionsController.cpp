/*
 * Holds the player's options in memory, backed by the device's preference store. OnWake reads them
 * and pushes nothing; Apply later hands them to the language, frame rate and audio controls. The
 * setters update the field, store it and, where something acts on the option, pass it on or raise
 * an event. Volumes are brought into the range 0 to 1 both on reading and on setting.
 */
#include "model/OptionsController.h"

#include "audio/BackgroundAudioDetector.h"
#include "audio/MusicController.h"
#include "audio/SFXController.h"
#include "engine/data/Register.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "framework/localisation/LocalisationController.h"

namespace Pelmo::Model {

ENGINE_REGISTER(OptionsController, "Pelmo.Model.OptionsController");

namespace {

// Stored modes are read with a test for above 0, so 0 counts as off just as -1 does.
constexpr int kOn = 1;
constexpr int kOff = -1;

struct FrameSettings {
    int framesPerSecond;
    int vSyncCount;
};
constexpr FrameSettings kFullPower{60, 1};
constexpr FrameSettings kLowPower{30, 2};

Engine::PreferenceStore& Store() {
    return Engine::DeviceServices::instance().preferences();
}

/// Not a number counts as silence.
float ToVolume(float value) {
    // A comparison with NaN is false, so NaN falls to 0; std::min alone would let it through. 1.5
    // becomes 1 and -0.2 becomes 0.
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

float ReadVolume(const char* key) {
    const float stored = Store().GetFloat(key, 1.0f);
    // NaN differs from every number, so it is reported as well. The stored value is left alone;
    // just the reading is corrected.
    if (stored != ToVolume(stored)) Engine::Log::Error("[OptionsController] \"{}\" is out of range: {}", key, stored);
    return ToVolume(stored);
}

void SaveVolume(const char* key, float volume) {
    Store().SetFloat(key, volume);
    Store().Save();
}

void SaveMode(const char* key, bool on) {
    Store().SetInt(key, on ? kOn : kOff);
    Store().Save();
}

}

void OptionsController::OnWake() {
    Singleton::OnWake();
    _volumeMusic = ReadVolume(kKeyVolumeMusic);
    _volumeSFX = ReadVolume(kKeyVolumeSFX);
    _isLowPowerMode = Store().GetInt(kKeyLowerPowerMode, kOff) > 0;
    _isColourBlindMode = Store().GetInt(kKeyColourBlindMode, kOff) > 0;
    _currentLanguage = Store().GetString(kKeyCurrentLanguage);
}

void OptionsController::OnApplicationFocus(bool focused) {
    // Other audio may have started or stopped while the game was out of focus, so the volume is
    // decided again.
    if (focused) ApplyMusicVolume();
}

void OptionsController::setVolumeSFX(float volume) {
    _volumeSFX = ToVolume(volume);
    SaveVolume(kKeyVolumeSFX, _volumeSFX);
    Audio::SFXController::instance()->setSFXVolume(_volumeSFX);
}

void OptionsController::setVolumeMusic(float volume) {
    _volumeMusic = ToVolume(volume);
    SaveVolume(kKeyVolumeMusic, _volumeMusic);
    Audio::MusicController::instance()->setMusicVolume(_volumeMusic);
}

void OptionsController::setCurrentLanguage(const std::string& code) {
    if (code == _currentLanguage) return;
    _currentLanguage = code;
    Store().SetString(kKeyCurrentLanguage, code);
    Store().Save();
}

void OptionsController::SetIsLowerPowerMode(bool on) {
    // Returning for an unchanged value avoids a needless write and an event without a change.
    if (on == _isLowPowerMode) return;
    _isLowPowerMode = on;
    SaveMode(kKeyLowerPowerMode, on);
    UpdateLowPowerMode();
    // Raised last, so listeners find the new mode stored and the frame rate already set.
    EventLowPowerModeChanged();
}

void OptionsController::SetIsColourBlindMode(bool on) {
    if (on == _isColourBlindMode) return;
    _isColourBlindMode = on;
    SaveMode(kKeyColourBlindMode, on);
    EventColourBlindModeChanged();
}

void OptionsController::UpdateLowPowerMode() const {
    const FrameSettings& settings = _isLowPowerMode ? kLowPower : kFullPower;
    Engine::Application::instance().setTargetFrameRate(settings.framesPerSecond);
    Engine::Application::instance().setVSyncCount(settings.vSyncCount);
}

void OptionsController::ApplyLanguage() const {
    if (!_currentLanguage.empty())
        Kavu::Localisation::LocalisationController::instance()->setCurrentLanguage(_currentLanguage);
}

void OptionsController::Apply() const {
    ApplyLanguage();
    UpdateLowPowerMode();
    Audio::SFXController::instance()->setSFXVolume(_volumeSFX);
    ApplyMusicVolume();
}

void OptionsController::ApplyMusicVolume() const {
    // Silence for other audio leaves _volumeMusic untouched, so the player's choice returns at the
    // next call after that audio has stopped.
    Audio::MusicController::instance()->setMusicVolume(BackgroundAudioDetector::IsOtherAudioPlaying() ? 0.0f
                                                                                                      : _volumeMusic);
}

}
