#pragma once

#include <string>

#include "framework/Singleton.h"

namespace Pelmo::Model {

/// The player's options. Each change is stored at once, on this device only, and pushed to whoever acts on it.
class OptionsController final : public Kavu::Singleton<OptionsController> {
public:
    static constexpr const char* kKeyVolumeSFX = "keyVolumeSFX";
    static constexpr const char* kKeyVolumeMusic = "keyVolumeMusic";
    static constexpr const char* kKeyCurrentLanguage = "keyCurrentLanguage";
    static constexpr const char* kKeyLowerPowerMode = "keyLowPowerMode";
    static constexpr const char* kKeyColourBlindMode = "keyColourBlindMode";

    /// Volumes are linear, from 0 to 1.
    float volumeSFX() const { return _volumeSFX; }
    void setVolumeSFX(float volume);
    float volumeMusic() const { return _volumeMusic; }
    void setVolumeMusic(float volume);

    /// Empty until the player chooses. Setting it only stores it; the caller switches the texts.
    const std::string& currentLanguage() const { return _currentLanguage; }
    void setCurrentLanguage(const std::string& code);

    bool IsLowerPowerMode() const { return _isLowPowerMode; }
    void SetIsLowerPowerMode(bool on);
    bool IsColourBlindMode() const { return _isColourBlindMode; }
    void SetIsColourBlindMode(bool on);

    void UpdateLowPowerMode() const;
    /// Switches the texts to the chosen language; with none chosen they stay as they are.
    void ApplyLanguage() const;
    /// Pushes every option, as start-up does.
    void Apply() const;

    Engine::Event<> EventLowPowerModeChanged;
    Engine::Event<> EventColourBlindModeChanged;

private:
    void OnWake() override;
    void OnApplicationFocus(bool focused) override;
    void ApplyMusicVolume() const;

    float _volumeSFX = 1.0f;
    float _volumeMusic = 1.0f;
    bool _isLowPowerMode = false;
    bool _isColourBlindMode = false;
    std::string _currentLanguage;

    BOOST_DESCRIBE_CLASS(OptionsController, (Singleton<OptionsController>), (), (), ())
};

}
