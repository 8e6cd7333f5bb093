#pragma once

namespace Pelmo {

/// Switches for development builds. In this build each is off and cannot be turned on.
class DebugOptions {
public:
    static constexpr const char* kGodMode = "GodMode";
    static constexpr const char* kUnlockAll = "UnlockAll";
    static constexpr const char* kCaptureMode = "CaptureMode";

    static bool GodMode() { return false; }
    static void SetGodMode(bool /*on*/) {}
    static bool UnlockAll() { return false; }
    static void SetUnlockAll(bool /*on*/) {}
};

}
