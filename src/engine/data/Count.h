#pragma once

namespace Engine {

class Reader;

/// A stored number of things to make. Content that asks for fewer than none, or for so many that making them would
/// freeze the game, is refused.
class Count {
public:
    static constexpr int kLimit = 4096;

    constexpr Count(int value) : _value(value) {}
    constexpr operator int() const { return _value; }

    void Read(const Reader& reader);

private:
    int _value;
};

}
